/*
 * Plays the hand and the box as a chain: PlayOpenBoxHandAnim starts the strike, and the event in
 * that clip calls OpenBoxEventListener, which sounds the hit and opens the box. Opening and
 * resetting both act on the box that BoxOnShow finds, so ShowBox has to come first.
 */
#include "game/ui/MySteryModel3DCtrl.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"

void MySteryModel3DCtrl::Awake() {
    RegisterMethod(kStrikeEvent, [this] { OpenBoxEventListener(); });
}

void MySteryModel3DCtrl::OnEnable() {
    if (atr) atr->CrossFadeInFixedTime(kIdleState, kIdleFade);
}

void MySteryModel3DCtrl::ShowBox(bool weapon) {
    if (weaponBox) weaponBox->SetActive(weapon);
    if (equipmentBox) equipmentBox->SetActive(!weapon);
}

void MySteryModel3DCtrl::PlayOpenBoxHandAnim() {
    if (atr) atr->CrossFadeInFixedTime(kStrikeState, kStrikeFade);
}

void MySteryModel3DCtrl::OpenBoxEventListener() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundName::atkBox, 1);
    if (engine::Animator* box = BoxOnShow()) box->CrossFadeInFixedTime(kOpenState, 0);
}

void MySteryModel3DCtrl::ResetBox() {
    if (engine::Animator* box = BoxOnShow()) box->CrossFadeInFixedTime(kRestState, 0);
}

engine::Animator* MySteryModel3DCtrl::BoxOnShow() const {
    // Reads the choice back from the active flags that ShowBox set, and gives null when neither
    // box is active.
    for (const auto& box : {weaponBox, equipmentBox})
        if (box && box->ActiveSelf()) return box->GetComponent<engine::Animator>();
    return nullptr;
}
