/*
 * Sets the camera behind and above its target, using only the target's horizontal direction.
 */
#include "content/scenes/FollowCamera.h"

#include "engine/core/Transform.h"

void FollowCamera::LateUpdate() {
    if (!target) return;
    const engine::Vector3 at = target->Position();
    engine::Vector3 back = target->Forward();
    back.y = 0;
    // A target facing straight up or down leaves no direction, so world forward stands in.
    back = back.SqrMagnitude() > 1e-6f ? back.Normalized() : engine::Vector3::forward();
    GetTransform()->SetPosition(at - back * distance + engine::Vector3(0, height, 0));
    GetTransform()->LookAt(at + engine::Vector3(0, lookHeight, 0));
}
