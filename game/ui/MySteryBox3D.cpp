/*
 * Lets the box's clip reach its two sounds: Awake registers both handlers under the names that the
 * clip's events call, and without a SoundManager they do nothing.
 */
#include "game/ui/MySteryBox3D.h"

#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"

void MySteryBox3D::Awake() {
    RegisterMethod("OnStartOpenBox", [this] { OnStartOpenBox(); });
    RegisterMethod("OnOpenBoxEventListent", [this] { OnOpenBoxEventListent(); });
}

void MySteryBox3D::OnStartOpenBox() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundName::kejiCutTo, kStartVolume);
}

void MySteryBox3D::OnOpenBoxEventListent() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundName::boxOpen, kOpenVolume);
}
