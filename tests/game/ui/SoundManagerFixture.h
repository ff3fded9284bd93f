/*
 * Gives sound tests a data manager created anew before each test, sound managers holding seven
 * synthesised clips, and access to what the backend recorded. SetUp clears the captured log last,
 * so lines logged while the data manager was created can't disturb a test that expects an empty
 * log.
 */
#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/DataManagerFixture.h"
#include "game/core/SoundManager.h"

#include <string>
#include <vector>

// A data manager over a fresh save, and sound managers holding synthesised clips, on the recording
// backend.
class SoundManagerTest : public DataManagerFixture {
protected:
    void SetUp() override {
        DataManagerFixture::SetUp();
        dataManager = Create();
        engine::Log::ClearCapture();
    }

    // A reference into the live data manager, so a test can flip a switch between two calls. It
    // needs dataManager to be alive.
    SaveSystemData& SavedSettings() { return dataManager->saveSystemData; }
    static engine::NullAudioBackend& Recorder() { return *engine::Audio::Null(); }

    static std::vector<engine::AudioClipPtr> Clips(const std::vector<std::string>& names) {
        std::vector<engine::AudioClipPtr> clips;
        for (const std::string& name : names)
            clips.push_back(engine::ClipSynth::Make(name, engine::ClipKind::Effect));
        return clips;
    }

    static SoundManager* MakeManager(const std::string& objectName = "SoundManager") {
        return engine::GameObject::Create(objectName)
            ->AddComponent<SoundManager>(
                Clips({"button", "get", "eat", "trex_atk", "menuScene", "music_gameScene", "bigSceneMusic"}));
    }

    DataManager* dataManager = nullptr;
};
