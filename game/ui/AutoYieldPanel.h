#pragma once

#include "engine/core/Handle.h"
#include "game/ui/UI_Ctrl.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Transform;
} // namespace engine

struct BuildData;

// The water device's screen: its four production slots, each making one unit every 180 s by itself
// (the countdown runs in the game scene and stops at zero until the unit is collected).
class AutoYieldPanel : public UI_Ctrl {
public:
    static constexpr const char* kCloseButton = "close_bt";
    static constexpr int kSlots = 4;

    engine::Handle<engine::Image> panel;
    engine::Handle<engine::Image> scaleImg;
    // Row i shows slot i: "add", "icon", "time", "progress" (a radial fill) and "get_bt".
    engine::Handle<engine::Transform> items;
    int buildIndex = -1;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnGetButtonClick(int index);
    void OnAddButtonClick(int index);
    void OnCloseClick();
    void UpdateYieldData();

private:
    void InitView();
    engine::GameObject* RowChild(int index, const std::string& name) const;
};
