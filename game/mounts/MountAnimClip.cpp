/*
 * Keeps a ridden mount's attack flag in step with its animator: entering a state that carries this
 * behaviour sets isAttack on the MountCtrl, leaving it clears the flag. RiddenMount returns null
 * for an untagged body, a missing controller or a riderless mount, so those stay untouched.
 */
#include "game/mounts/MountAnimClip.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/mounts/MountCtrl.h"

namespace {

MountCtrl* RiddenMount(engine::Animator& animator) {
    engine::GameObject* body = animator.GetGameObject();
    if (!body->CompareTag("Mount")) return nullptr;
    auto* mount = body->GetComponent<MountCtrl>();
    return mount && mount->isRide ? mount : nullptr;
}

} // namespace

void MountAnimClip::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/,
                                 int /*layer*/) {
    if (MountCtrl* mount = RiddenMount(animator)) mount->isAttack = true;
}

void MountAnimClip::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/,
                                int /*layer*/) {
    if (MountCtrl* mount = RiddenMount(animator)) mount->isAttack = false;
}
