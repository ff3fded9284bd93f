#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
} // namespace engine

// A pointer at the small map's rim toward a map flag too far from the player marker to matter.
class NavMark : public engine::Behaviour {
public:
    // Units from the map centre the pointer sits at.
    static constexpr float kRimRadius = 110;

    engine::Handle<engine::RectTransform> player_img;
    engine::Handle<engine::RectTransform> target;
    engine::Vector2 pos;
    engine::Handle<engine::Image> markImg;
    float showDistance = 100;
    engine::Handle<engine::Transform> player;

    void Awake() override;
    void LateUpdate() override;
};
