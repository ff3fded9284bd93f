#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class Transform;
} // namespace engine

class PlayerCtrl;

// Poses the castaway figure (the player's first child, see CastawayFigure) from what the animator
// plays: legs and arms swing with the walking speed, the weapon arm winds up and strikes, gathering
// bends to the work, a hit flinches, a ride sits astride and death lays the body on its back. The held
// weapon and the worn pieces follow the hand and the body parts they are named after.
class CastawayPose : public engine::Behaviour {
public:
    // The joints it turns, in the figure's names.
    enum Joint { Hips, Spine, Head, ShoulderL, ShoulderR, ElbowL, ElbowR, LegL, LegR, KneeL, KneeR, kJoints };

    engine::Handle<engine::Transform> weaponParent;
    engine::Handle<engine::Transform> equipmentParent;

    void LateUpdate() override;

    // Joint angles (degrees about x, y, z) and the hips' lift for a state at a normalized time.
    struct Pose {
        std::array<engine::Vector3, kJoints> angles{};
        float hipsDrop = 0;
        // Sitting: the hips rest just above the figure's feet level (the seat), whatever hipsDrop says.
        bool seated = false;
    };
    // Standing, walking (speed 0.5) or running (1) at a stride phase in [0, 1).
    static Pose Locomotion(float speed, float phase);
    // The action a state of the full-body or upper-body layer plays, over the base pose; false for
    // a state it has no pose for.
    static bool Action(std::string_view state, float time, Pose& pose);

private:
    void FindJoints();
    void Apply(const Pose& pose);
    void Follow(engine::Transform* holder);

    bool found = false;
    float stride = 0;
    float hipsHeight = 0;
    engine::Handle<engine::Animator> animator;
    engine::Handle<PlayerCtrl> player;
    engine::Handle<engine::Transform> figure;
    std::array<engine::Handle<engine::Transform>, kJoints> joints;
    // The parts worn and held things follow, by name.
    std::map<std::string, engine::Handle<engine::Transform>, std::less<>> bones;
};
