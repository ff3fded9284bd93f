/*
 * Clears the player's isWaitAnimFinish when a state carrying this behaviour ends; animators on
 * objects without a PlayerCtrl are ignored.
 */
#include "game/player/AnimtorClipState.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/player/PlayerCtrl.h"

void AnimtorClipState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/,
                                   int /*layer*/) {
    if (auto* player = animator.GetGameObject()->GetComponent<PlayerCtrl>()) player->isWaitAnimFinish = false;
}
