#pragma once

#include "engine/anim/StateMachineBehaviour.h"

// On the player's action states (attacks, gathering, hit, riding): leaving one lets the player act again.
class AnimtorClipState : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};
