#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine

namespace castaway {

// Moves a mystery-box stage figure with the state its animator plays. The figure's parts hang under
// `model`, whose built pose is the rest pose. A hand hovers, winds up and brings its fist down on
// `strikePoint`; a box breathes at rest, rattles as its lock gives way, then throws its `lid` open
// and shows its `glow`.
class StagePose : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> model;
    // A box's parts.
    engine::Handle<engine::Transform> lid;
    engine::Handle<engine::GameObject> glow;
    // A hand's: where its model stands when the fist lands (the model's parent's space).
    engine::Vector3 strikePoint;

    void Start() override;
    void LateUpdate() override;

private:
    void PoseHand(const std::string& state, float t);
    void PoseBox(const std::string& state, float t);

    engine::Handle<engine::Animator> animator;
    engine::Vector3 restPosition;
    engine::Quaternion restRotation;
};

} // namespace castaway
