#pragma once

#include "engine/platform/NativeCall.h"
#include "engine/platform/NativeToast.h"
#include "engine/platform/desktop/DesktopNativeSide.h"
#include "game/ads/ADManager.h"
#include "game/ui/InventoryFixture.h"

#include <memory>
#include <string>
#include <vector>

// The inventory fixture with the ad service on the desktop native side: rewarded videos are watched
// to the end at once (`videoWatched`, the video's own toast, counts them) unless a test makes them fail.
class RewardsFixture : public InventoryFixture {
protected:
    using VideoResult = engine::DesktopNativeSide::VideoResult;

    void SetUp() override {
        InventoryFixture::SetUp();
        engine::NativeToast::SetHandler([this](const std::string& text) { videoToasts.push_back(text); });
        StartAds(0, VideoResult::Complete);
    }
    void TearDown() override {
        engine::NativeToast::SetHandler(nullptr);
        engine::NativeCall::SetSide(nullptr);
        InventoryFixture::TearDown();
    }

    // adType 0 grants at once; other types answer a frame or so later with the result.
    void StartAds(int adType, VideoResult result) {
        if (ADManager::instance) engine::Object::DestroyImmediate(ADManager::instance->GetGameObject());
        engine::DesktopNativeSide::Options options;
        options.adType = adType;
        options.videoResult = result;
        options.receiver = "ADManager";
        engine::NativeCall::SetSide(std::make_unique<engine::DesktopNativeSide>(options));
        ADManager::RegisterResource();
        engine::GameObject* ads = engine::Resources::Instantiate("ADManager");
        ads->name = "ADManager";
        Frames(1);
    }

    int VideosWatched() const {
        int watched = 0;
        for (const auto& text : videoToasts)
            watched += text == "成功获得奖励";
        return watched;
    }

    std::vector<std::string> videoToasts;
};
