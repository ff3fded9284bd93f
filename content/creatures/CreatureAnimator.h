#pragma once

#include "engine/anim/AnimatorController.h"

#include <memory>

namespace castaway {

// Which of the optional clips a creature's controller has.
struct CreatureClips {
    bool flier = false;
    bool run = false;
    bool secondAttack = false;
    bool secondIdle = false;
    // An area boss: "Skill", "Bellow" and "Dizzy" too, walking by "isWalk".
    bool boss = false;
    // A boss that takes off and lands: "TakeOff", "Fly_01" and "Land" by "takeOff" and "land".
    bool takesOff = false;
};

// The creature state machine: "Idle_1", "Walk_1", "Atk_1", "Hurt", "Die" and the optional "Idle_02",
// "Run_1", "Atk_2", "Fly_01"; the bools "isDying" and "isDizzy"; the attack clips call AttackEvent at the
// bite and AttackOverEvent near their end, the hurt clip HurtAnimEvent at its start and
// HurtAnimOverEvent near its end. A boss's "Skill" clip calls ShotBall and ThrowProp, "Bellow" calls
// Bellow at its end, "TakeOff" Rise and "Land" Land and LandOver. One shared controller per set of clips.
std::shared_ptr<const engine::AnimatorController> CreatureAnimatorController(const CreatureClips& clips);

} // namespace castaway
