#pragma once

#include "engine/core/Handle.h"
#include "game/ui/UI_Ctrl.h"

#include <string>

namespace engine {
class Text;
}

// Opens five seconds after the player's death: shows how long the player survived and offers three
// ways on: pay the revival price in gold, watch a video, or give up (back at the island's start with
// low values and an empty pocket).
class ResurgencePanel : public UI_Ctrl {
public:
    static constexpr const char* kPanelName = "ResurgencePanel";
    static constexpr const char* kCoinButton = "coin_bt";
    static constexpr const char* kVideoButton = "video_bt";
    static constexpr const char* kCloseButton = "close_bt";

    engine::Handle<engine::Text> time_text;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnButtonClick(const std::string& buttonName);
    void OnCoinResurgence();
    void OnVideoResurgence();
    void onClose();
    void DelayShowInsert();

    // The survival line for that many seconds, in whole minutes.
    static std::string SurvivalText(int seconds);
};
