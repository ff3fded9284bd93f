#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace castaway {

// Moves a creature figure built from primitives with the state its animator plays: legs swing while
// it walks or runs, wings beat in flight, the body lunges to bite and flinches when hurt, and a dead
// creature rolls onto its side. The figure is the creature's second child; its parts keep their built
// pose as the rest pose.
class CreaturePose : public engine::Behaviour {
public:
    // How far the body lies off its feet when rolled over (half its width).
    float lyingLift = 0.3f;

    void LateUpdate() override;

private:
    struct Limb {
        engine::Handle<engine::Transform> part;
        engine::Quaternion rest;
        float sign = 1; // which way it swings first
    };
    void FindParts();
    // Sets the figure: legs swung and wings beaten by the angles (0: at rest), the body where given.
    void Place(float legSwing, float wingBeat, engine::Vector3 position, engine::Quaternion rotation);

    bool found = false;
    // The figure is off its rest pose.
    bool posed = false;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Transform> model;
    engine::Vector3 modelPosition;
    engine::Quaternion modelRotation;
    std::vector<Limb> legs;
    std::vector<Limb> wings;
};

} // namespace castaway
