#pragma once

#include "engine/core/Handle.h"
#include "game/ui/UI_Ctrl.h"

namespace engine {
class Image;
}

// The bed's screen: a rest after a rewarded video restores up to 100 HP.
class BedRestPanel : public UI_Ctrl {
public:
    static constexpr const char* kRestButton = "rest_bt";
    static constexpr const char* kCloseButton = "close_bt";
    static constexpr int kRestHp = 100;

    engine::Handle<engine::Image> panel;
    engine::Handle<engine::Image> scaleImg;

    void Awake() override;
    void OnEnable() override;

    void OnBedRestClick();
    void OnCloseClick();
};
