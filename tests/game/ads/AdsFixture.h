/*
 * Supplies the shared set-up for the ad tests. Calls from the service pass through NativeCall to a
 * recorder, which notes the method name and hands the call on to a real desktop side for the
 * answer. SetUp prepares the engine but makes no service, so a test can also run without one;
 * Start adds the side and the service. Toasts are collected in the fixture.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/NativeCall.h"
#include "engine/platform/NativeToast.h"
#include "engine/platform/desktop/DesktopNativeSide.h"
#include "engine/ui/UISystems.h"
#include "game/ads/ADManager.h"
#include "game/core/PathData.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The desktop native side, with every static call it receives recorded by method name.
class RecordingSide : public engine::NativeSide {
public:
    explicit RecordingSide(engine::DesktopNativeSide::Options options) : desktop(std::move(options)) {}
    engine::NativeValue CallStatic(std::string_view className, std::string_view method,
                                   const engine::NativeArgs& args) override {
        // The name is noted before the call is passed on, so the list keeps the order in which
        // calls arrived.
        calls.emplace_back(method);
        return desktop.CallStatic(className, method, args);
    }
    // Calls on the activity are passed on without being recorded, so Count does not see them.
    engine::NativeValue CallOnActivity(std::string_view method, const engine::NativeArgs& args) override {
        return desktop.CallOnActivity(method, args);
    }
    int Count(std::string_view method) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), method));
    }
    std::vector<std::string> calls;

private:
    engine::DesktopNativeSide desktop;
};

// A fresh engine with the shipped ad positions, a temporary data folder, recorded toasts, and an
// "ADManager" made from its resource on a desktop native side with the given ad type and video result.
class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::InstallUI();
        engine::Log::ClearCapture();
        engine::DataFolder::SetCurrent(folder.Path());
        PathData::LoadAdPositions(engine::Resources::LoadText("settings/ads").value_or(""));
        ADManager::RegisterResource();
        engine::NativeToast::SetHandler([this](const std::string& text) { toasts.push_back(text); });
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture, so it is removed before the fixture goes
        // away.
        engine::NativeToast::SetHandler(nullptr);
        // This gives up the side that the raw pointer refers to. The pointer must not be used
        // again until Start has set it anew.
        engine::NativeCall::SetSide(nullptr);
        engine::Engine::Reset();
    }

    ADManager*
    Start(int adType,
          engine::DesktopNativeSide::VideoResult result = engine::DesktopNativeSide::VideoResult::Complete) {
        engine::DesktopNativeSide::Options options;
        options.adType = adType;
        options.videoResult = result;
        options.receiver = "ADManager";
        options.pictureFolder = std::filesystem::path(engine::Resources::ContentRoot()) / "ads";
        auto recording = std::make_unique<RecordingSide>(options);
        // The address is taken before ownership moves to NativeCall, as the unique pointer is
        // empty afterwards.
        side = recording.get();
        // The side has to be in place before the service is made, because the service reads its ad
        // type while it is being created.
        engine::NativeCall::SetSide(std::move(recording));
        auto* object = engine::Resources::Instantiate("ADManager");
        // Answers are addressed to the receiver by this name, and rewards are only paid while an
        // object bears it.
        object->name = "ADManager";
        engine::Engine::Frame(); // the first frame sets the interval
        // Drops the calls made during start-up, so tests count only what they cause.
        side->calls.clear();
        return object->GetComponent<ADManager>();
    }

    TempFolder folder;
    RecordingSide* side = nullptr; // owned by NativeCall
    std::vector<std::string> toasts;
};
