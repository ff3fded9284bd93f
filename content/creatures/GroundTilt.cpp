/*
 * Leans a figure and its ride point to the terrain by sampling heights at the footholds and easing
 * toward the slope found. The first SetPose or LateUpdate records the rest poses, and later
 * placements are computed from those, so errors don't build up. Both entry points go through Ease,
 * which samples on its due frames and advances the lean at most once a frame, and Apply then
 * writes the transforms. Sampling only sets targets; the visible tilt and rise follow over several
 * frames.
 */
#include "content/creatures/GroundTilt.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TerrainCollider.h"

#include <cmath>
#include <cstdlib>

using engine::Quaternion;
using engine::Vector3;

namespace castaway {

namespace {

constexpr float kRayAbove = 1;       // metres over the highest foothold a ray starts
constexpr float kOffGround = 0.5f;   // metres of air under the feet that count as off the ground
constexpr float kTiltEase = 10;      // per second, toward the sampled slope
constexpr float kMaxFootRise = 0.5f; // metres the feet move up or down to meet the ground
// Ground this near level, and feet this near it, leave the figure as built.
constexpr float kFlatTilt = 1;
constexpr float kFlatRise = 0.02f;
// Within both of these the lean snaps to its target; easing alone would only creep closer and keep
// the transforms being rewritten.
constexpr float kSettledTilt = 0.05f;
constexpr float kSettledRise = 0.001f;

} // namespace

// Runs once, so model and ridePoint must be set, and still in their built pose, before the first
// update.
void GroundTilt::Rest() {
    rested = true;
    // Spreads the sampling of many creatures over different frames: id 13 gives phase 5, so it
    // samples on frames 3, 11, 19.
    phase = std::abs(GetInstanceID()) % kSampleEvery;
    if (model) {
        modelRest = model->LocalPosition();
        modelRestRotation = model->LocalRotation();
    }
    if (ridePoint) {
        rideRest = ridePoint->LocalPosition();
        rideRestRotation = ridePoint->LocalRotation();
    }
    Sample();
}

bool GroundTilt::FindTerrain(Vector3 centre, float reach) {
    if (terrain) {
        const engine::HeightField& field = terrain->Field();
        const Vector3 local = centre - terrain->GetTransform()->Position();
        if (local.x >= 0 && local.z >= 0 && local.x <= field.Width() && local.z <= field.Length())
            return true;
    }
    // Cleared before the cast so that a miss can't leave the old terrain in use.
    terrain = nullptr;
    engine::RaycastHit hit;
    // With a reach of 2 the ray starts 3 m above the centre and ends 2.5 m below it.
    const float above = reach + kRayAbove;
    if (!engine::Physics::Raycast(centre + Vector3(0, above, 0), Vector3::down(), hit,
                                  above + reach + kOffGround,
                                  1u << engine::LayerMask::NameToLayer("Terrain")))
        return false;
    terrain = dynamic_cast<engine::TerrainCollider*>(hit.collider);
    return terrain.Get() != nullptr;
}

void GroundTilt::Sample() {
    // Level is the default, so each early return below eases the figure back upright.
    targetTilt = Quaternion::identity();
    targetRise = 0;
    const engine::Transform* own = GetTransform();
    const float scale = own->LossyScale().y;
    if (scale <= 0 || halfLength <= 0) return;
    Vector3 forward = own->Forward();
    forward.y = 0;
    forward = forward.SqrMagnitude() > 1e-6f ? forward.Normalized() : Vector3::forward();
    const Vector3 right = Vector3::Cross(Vector3::up(), forward);
    const Vector3 centre = own->Position();
    if (!FindTerrain(centre, (halfLength > halfWidth ? halfLength : halfWidth) * scale)) return;
    // The ground's height under a foothold, over the feet and in the figure's units.
    auto groundAt = [&](Vector3 offset) {
        return (terrain->SampleHeight(centre + offset * scale) - centre.y) / scale;
    };
    const float front = groundAt(forward * halfLength);
    const float back = groundAt(forward * -halfLength);
    const bool wide = halfWidth > 0;
    const float flankR = wide ? groundAt(right * halfWidth) : 0;
    const float flankL = wide ? groundAt(right * -halfWidth) : 0;
    const float middle = wide ? (front + back + flankR + flankL) / 4 : (front + back) / 2;
    // Ground averaging more than half a metre below the feet means the creature is off it, so it
    // stays level.
    if (middle * scale < -kOffGround) return;
    // Both vectors are in the figure's own axes, and this cross order makes the normal point up.
    // With halfLength 0.5, front 0.1 and back -0.1, the narrow case gives (0, 1, -0.2), a nose-up
    // lean of about 11 degrees.
    const Vector3 along(0, front - back, 2 * halfLength);
    const Vector3 across = wide ? Vector3(2 * halfWidth, flankR - flankL, 0) : Vector3::right();
    const Quaternion lean = Quaternion::FromToRotation(Vector3::up(), Vector3::Cross(along, across));
    const float angle = Quaternion::Angle(Quaternion::identity(), lean);
    // Too steep a lean keeps its direction but is cut short: 40 degrees is slerped by 30/40 to 30.
    if (angle >= kFlatTilt)
        targetTilt =
            angle > kMaxTilt ? Quaternion::Slerp(Quaternion::identity(), lean, kMaxTilt / angle) : lean;
    if (std::abs(middle) * scale >= kFlatRise)
        targetRise = engine::Mathf::Clamp(middle, -kMaxFootRise / scale, kMaxFootRise / scale);
}

// Applies even when Ease reports no movement, since the pose itself may have changed.
void GroundTilt::SetPose(Vector3 lift, Quaternion turn) {
    if (!rested) Rest();
    poseLift = lift;
    poseTurn = turn;
    Ease();
    Apply();
}

// The lift is tilted with the body while the rise stays vertical. The ride point takes the lean
// but not the pose's lift or turn.
void GroundTilt::Apply() {
    const Vector3 raised(0, rise, 0);
    if (model)
        model->SetLocalPositionAndRotation(raised + tilt * (modelRest + poseLift),
                                           tilt * modelRestRotation * poseTurn);
    if (ridePoint) ridePoint->SetLocalPositionAndRotation(raised + tilt * rideRest, tilt * rideRestRotation);
}

bool GroundTilt::Ease() {
    if (easedFrame == engine::Time::frameCount) return false;
    easedFrame = engine::Time::frameCount;
    if ((engine::Time::frameCount + phase) % kSampleEvery == 0) Sample();
    if (Quaternion::Exact(tilt, targetTilt) && rise == targetRise) return false;
    if (Quaternion::Angle(tilt, targetTilt) < kSettledTilt && std::abs(rise - targetRise) < kSettledRise) {
        tilt = targetTilt;
        rise = targetRise;
    } else {
        // Exponential easing keeps the speed alike at different frame rates; a 0.02 s frame covers
        // about 18% of the gap.
        const float share = 1 - std::exp(-kTiltEase * engine::Time::deltaTime);
        tilt = Quaternion::Slerp(tilt, targetTilt, share);
        rise += (targetRise - rise) * share;
    }
    return true;
}

// In a frame without SetPose this still moves the lean, keeping the last pose given.
void GroundTilt::LateUpdate() {
    if (!rested) Rest();
    // The figure's pose already brought the lean this frame.
    if (model && Ease()) Apply();
}

} // namespace castaway
