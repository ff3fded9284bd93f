#pragma once

#include "app/scenario/GameHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/NativeCall.h"
#include "engine/platform/SafeFile.h"
#include "game/scene/GameScene.h"
#include "tests/engine/platform/LoopbackServer.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A web clock on the loopback: every answer carries the same Date header.
// With a port it comes up where an earlier one stopped.
inline std::unique_ptr<LoopbackServer> StartTimeServer(int port = 0) {
    return std::make_unique<LoopbackServer>(
        [](httplib::Server& server) {
            server.Get("/", [](const httplib::Request&, httplib::Response& response) {
                response.set_header("Date", "Tue, 05 Mar 2024 01:02:03 GMT");
                response.set_content("ok", "text/plain");
            });
        },
        port);
}

// The game booted headless in a fresh data folder with a reachable web clock, played through the
// harness. Save files prepared before Boot() are read as the game reads its own.
class StartFixture : public ::testing::Test {
protected:
    TempFolder data;
    std::unique_ptr<LoopbackServer> timeServer = StartTimeServer();
    std::unique_ptr<castaway::GameHarness> harness;
    // Frames (and physics steps) of long waits where nothing checked depends on the step.
    static constexpr float kLongWaitStep = 0.25f;

    void TearDown() override { harness.reset(); }

    // Without the web clock's server (withTimeServer false) the game takes the device's clock.
    void Boot(std::vector<std::string> extraArgs = {}, bool withTimeServer = true) {
        if (withTimeServer) extraArgs.insert(extraArgs.begin(), {"--time-server", timeServer->Url("/")});
        // The desktop native side outlives engine resets; each boot gets one with its own ad settings.
        engine::NativeCall::SetSide(nullptr);
        harness = std::make_unique<castaway::GameHarness>(
            castaway::GameHarness::Options{data.Path(), 11u, 60, std::move(extraArgs)});
        ASSERT_EQ(harness->BootError(), "");
        engine::Log::SetEcho(false);
        harness->Frames(2);
    }

    void WriteProgress(const nlohmann::json& record) {
        ASSERT_TRUE(engine::SafeFile::WriteAtomic(data / "json_saveModuleData.json", record.dump()));
    }
    void WriteSystem(const nlohmann::json& record) {
        ASSERT_TRUE(engine::SafeFile::WriteAtomic(data / "json_saveSystemData.json", record.dump()));
    }
    nlohmann::json ReadSave(castaway::SaveKind kind) const {
        const auto text = engine::SafeFile::Read(harness->SavePath(kind));
        return text ? nlohmann::json::parse(*text) : nlohmann::json();
    }

    // Frames until the condition holds; false after `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            harness->Frames(1);
        }
        return done();
    }

    // Taps a menu button and waits until the game scene runs with its HUD.
    void EnterGameWith(const char* button) {
        ASSERT_TRUE(harness->Tap(button)) << button;
        ASSERT_TRUE(RunUntil([this] { return GameScene::instance && harness->Find("GamePanel"); }))
            << "the island never came";
        harness->Frames(1);
    }

    GameScene& Scene() const { return *GameScene::instance; }
};
