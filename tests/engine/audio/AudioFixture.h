/*
 * Gives audio tests a freshly reset engine on the recording backend, plus helpers that make clips
 * and sources. A test plays through a source and then reads the result back from the recorder.
 */
#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// An empty world on the recording backend.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::ClearCapture();
        // Recorder() dereferences this pointer unchecked; a fatal failure here keeps the test body
        // from running.
        ASSERT_NE(engine::Audio::Null(), nullptr);
    }
    void TearDown() override { engine::Engine::Reset(); }

    static engine::NullAudioBackend& Recorder() { return *engine::Audio::Null(); }

    // A silent clip of that length.
    static engine::AudioClipPtr Clip(const std::string& name, float seconds) {
        // The cast cuts off a fraction of a sample, so a clip may be slightly shorter than asked.
        const auto count = static_cast<size_t>(seconds * engine::AudioClip::kDefaultFrequency);
        return std::make_shared<engine::AudioClip>(name, std::vector<float>(count));
    }

    static engine::AudioSource* Source(const std::string& objectName = "Speaker") {
        return engine::GameObject::Create(objectName)->AddComponent<engine::AudioSource>();
    }
};
