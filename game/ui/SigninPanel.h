#pragma once

#include "engine/core/Handle.h"
#include "game/ui/UI_Ctrl.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine

// The seven-day sign-in screen: one cell per day ("dayText", "icon", "msg", "yet" for claimed), today's
// claim once ("signinButton") or doubled after a rewarded video ("doubleButton"). The day is checked
// each time the screen is shown, so a day that turns over during play offers its claim.
class SigninPanel : public UI_Ctrl {
public:
    static constexpr const char* kSigninButton = "signinButton";
    static constexpr const char* kDoubleButton = "doubleButton";
    static constexpr const char* kCloseButton = "close_bt";

    std::vector<engine::Handle<engine::Image>> items;
    std::string currentDay;
    std::string siginDoneSprite;
    std::string commonSprite;
    engine::Handle<engine::Image> panel;
    engine::Handle<engine::Image> scaleImg;
    engine::Handle<engine::GameObject> signinButton;
    engine::Handle<engine::GameObject> doubleButton;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitDay();
    void InitView();
    void OnSiginClick();
    void OnDoubleClick();
    void OnCloseClick();
};
