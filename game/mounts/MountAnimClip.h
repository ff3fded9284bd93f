#pragma once

#include "engine/anim/StateMachineBehaviour.h"

// On the attack states of the creature animator: while one plays on a ridden mount, that mount's
// riding controller knows an attack runs.
class MountAnimClip : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};
