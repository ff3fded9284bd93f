#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class TerrainCollider;
class Transform;
} // namespace engine

namespace castaway {

// Leans a creature's figure to the ground under it: every few frames it reads the ground's height under
// the front and back feet (and the flanks of a wide body), and eases the figure's pitch and roll toward
// that slope, at most kMaxTilt degrees, with the figure's feet on the ground. The terrain is found by a
// cast down on "Terrain"; its height field then serves the footholds without casting again while the
// creature stays over it. On other ground (the arena's flat floor), or with no ground close under its
// feet (flying, swimming), the figure eases back level. Only the figure and the ride point
// lean; the creature's root, agent and colliders stay upright.
class GroundTilt : public engine::Behaviour {
public:
    static constexpr float kMaxTilt = 30;
    // Frames between two samplings of the ground.
    static constexpr int kSampleEvery = 8;

    // From the centre to the front and back feet, and to the flanks (0: pitch only), before scale.
    float halfLength = 0.5f;
    float halfWidth = 0;
    // The figure; the ride point of a mount, carried with the saddle.
    engine::Handle<engine::Transform> model;
    engine::Handle<engine::Transform> ridePoint;

    // The figure's own pose this frame, over its rest pose: raised by `lift`, turned by `turn`.
    void SetPose(engine::Vector3 lift, engine::Quaternion turn);
    void LateUpdate() override;

private:
    void Rest();
    // Finds the terrain under the centre; false when there is none in reach.
    bool FindTerrain(engine::Vector3 centre, float reach);
    void Sample();
    // Samples when due and eases toward the slope, once a frame; whether the lean moved.
    bool Ease();
    void Apply();

    engine::Handle<engine::TerrainCollider> terrain;
    bool rested = false;
    int phase = 0;
    int easedFrame = -1;
    engine::Vector3 modelRest;
    engine::Quaternion modelRestRotation;
    engine::Vector3 rideRest;
    engine::Quaternion rideRestRotation;
    engine::Vector3 poseLift = engine::Vector3::zero();
    engine::Quaternion poseTurn = engine::Quaternion::identity();
    engine::Quaternion targetTilt = engine::Quaternion::identity();
    engine::Quaternion tilt = engine::Quaternion::identity();
    float targetRise = 0;
    float rise = 0;
};

} // namespace castaway
