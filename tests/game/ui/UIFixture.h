#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystems.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <string_view>

// A fresh engine at time zero with a 1920 x 1080 "Canvas" and a panel manager on "GameManager".
class UIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // Only the prefabs a test registers itself: earlier tests in this process leave theirs.
        engine::Resources::ClearBuilders();
        engine::InstallUI();
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
        engine::Log::ClearCapture();
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        manager = engine::GameObject::Create("GameManager")->AddComponent<UIManager>();
    }
    void TearDown() override { engine::Engine::Reset(); }

    // Runs whole frames until the game clock reaches `seconds` (within a frame).
    static void RunUntil(float seconds) {
        while (engine::Time::time < seconds - 1e-4f)
            engine::Engine::Frame();
    }

    static int CountLines(std::string_view fragment) {
        int count = 0;
        for (const auto& line : engine::Log::Captured())
            if (line.text.find(fragment) != std::string::npos) ++count;
        return count;
    }

    engine::GameObject* canvas = nullptr;
    UIManager* manager = nullptr;
};
