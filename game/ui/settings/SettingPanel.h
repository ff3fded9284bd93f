#pragma once

#include "engine/core/Handle.h"
#include "game/ui/UI_Ctrl.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Toggle;
} // namespace engine

class UpdateFrame;

// The settings window: music, sound effects, vibration and shadow toggles, a row of hidden numbered
// buttons under "bts_panel" (1, 2, 3, 4 in order reveal the picture "bts_panel/img"; a tap puts it
// away), the frame-rate meter and, outside the menu, the way back to it. Hiding the window saves the
// settings record.
class SettingPanel : public UI_Ctrl {
public:
    // The usual close button (vivoCloseBtn) and the one the OPPO build shows instead (oppoCloseBtn).
    static constexpr const char* kCloseButton = "close_bt";
    static constexpr const char* kOppoCloseButton = "oppoClose_bt";
    static constexpr const char* kBackHomeButton = "backHome_bt";
    static constexpr const char* kFrameButton = "fps_bt";
    static constexpr const char* kHiddenImage = "bts_panel/img";
    static constexpr const char* kHiddenImageName = "img";
    static constexpr const char* kMenuScene = "MenuScene";

    engine::Handle<engine::Image> panel;
    engine::Handle<engine::Image> scaleImg;
    // Progress of the hidden button sequence.
    int lNum = 0;
    engine::Handle<engine::GameObject> backHome_bt;
    engine::Handle<engine::GameObject> vivoCloseBtn;
    engine::Handle<engine::GameObject> oppoCloseBtn;
    engine::Handle<engine::Toggle> music;
    engine::Handle<engine::Toggle> sound;
    engine::Handle<engine::Toggle> vibrate;
    engine::Handle<engine::Toggle> shadow;
    engine::Handle<UpdateFrame> frame;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void MusicToggleClick(bool isOn);
    void SoundToggleClick(bool isOn);
    void VibrateToggleClick(bool isOn);
    void ShadowToggleClick(bool isOn);
    void OnColseClick();
    // A hidden button's number: the next one in order advances the sequence, any other is ignored.
    void OnButtonClick(int number);
    // Saves the progress, drops every event listener and the pooled objects, and loads the menu.
    void OnBackHomeCLick();

private:
    void OnNamedButton(const std::string& buttonName);
    // The picture under the window.
    void ShowHiddenImage(bool show);
    // The toggles show the settings record.
    void ShowSettings();
};
