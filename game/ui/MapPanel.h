#pragma once

#include "engine/core/Handle.h"
#include "game/ui/UI_Ctrl.h"

#include <string>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

// The full map of the island, opened from the small map: the island's picture with the player's
// marker, opening and closing with the panel animation.
class MapPanel : public UI_Ctrl {
public:
    static constexpr const char* kCloseButton = "close_bt";

    engine::Handle<engine::Image> panel;
    engine::Handle<engine::Image> scaleImg;
    // The picture root; its first child holds the marker "playerPos".
    engine::Handle<engine::RectTransform> mapZooImg;

    void Awake() override;
    void OnEnable() override;
    void OnClose();
};
