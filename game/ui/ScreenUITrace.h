#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/ui/TraceType.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

// A marker on the screen that points at a world object: it sits over the target while it is on
// screen, at the screen's inner border otherwise (at the bottom, mirrored, when the target is behind
// the camera), turns its "arrow" toward the target and shows the distance in whole metres.
class ScreenUITrace : public engine::Behaviour {
public:
    static constexpr float screenMinScale = 0.2f;
    float screenMaxScale = 0.8f;
    // Closer than this (pixels) to the target's screen point, the arrow hides.
    static constexpr float kArrowHideDistance = 15;

    engine::Handle<engine::Image> traceImg;
    engine::Handle<engine::Transform> targetSprite3D;
    engine::Handle<engine::Camera> playerCamera;
    engine::Handle<engine::RectTransform> arrow;
    engine::Handle<engine::Text> disText;
    TraceType traceType = TraceType::End;
    int dis = 0;

    void Awake() override;
    void Init(engine::Transform* target, engine::Camera* camera, TraceType type);
    void LateUpdate() override;

    // Where the marker sits for a target at screenPoint on a screen of that size, and whether the
    // target is in front of the camera.
    static engine::Vector2 MarkerPoint(engine::Vector2 screenPoint, engine::Vector2 screen, bool inFront);
    // The arrow's z angle pointing from the marker to the target's screen point.
    static float ArrowAngle(engine::Vector2 marker, engine::Vector2 screenPoint, bool inFront);
};
