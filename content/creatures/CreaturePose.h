#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class Animator;
class NavMeshAgent;
class Transform;
} // namespace engine

namespace castaway {

class GroundTilt;

// Moves a creature figure built from primitives with the state its animator plays: legs swing while
// it walks or runs, wings beat in flight, the body lunges to bite and flinches when hurt, and a dead
// creature rolls onto its side. The bosses add their own: the ape king's arms slam, beat its chest in
// the roar ("Bellow") and heave a rock over its head ("Skill"); the scorpion's tail stings and arches
// to spit; the dragon rears to breathe, beats its wings to take off ("takeOff"), in the air (lifted
// off the mesh) and to land ("land"); a stunned boss ("Dizzy") sways with its head low. The figure
// is the creature's second child; its parts keep their built pose as the rest pose. The body's pose
// goes to the creature's GroundTilt, which leans it to the slope.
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
    // The angles of one frame, in degrees (0: at rest).
    struct Frame {
        float legSwing = 0;
        float wingBeat = 0;
        float wingLift = 0; // both wings raised together
        float armRaise = 0; // both arms forward and up
        float armBeat = 0;  // the arms in turn
        float sting = 0;    // the tail curled forward
        engine::Vector3 lift = engine::Vector3::zero();
        engine::Vector3 turn = engine::Vector3::zero(); // pitch, yaw, roll of the body
    };
    void FindParts();
    bool InTheAir() const;
    Frame FrameFor(float time, bool walking);
    void Place(const Frame& frame);

    bool found = false;
    // The figure is off its rest pose.
    bool posed = false;
    // Seconds of wing beating, whatever the clip.
    float flapTime = 0;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::Transform> model;
    engine::Handle<GroundTilt> ground;
    std::vector<Limb> legs;
    std::vector<Limb> wings;
    std::vector<Limb> arms;
    std::vector<Limb> tails;
};

} // namespace castaway
