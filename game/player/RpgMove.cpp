/*
 * Flies a pooled rocket from launch to its return to the pool. Enabling it lifts the freeze left
 * by an earlier impact and starts the routine that unparents it, then each physics step drives it
 * until it hits something or passes the range limit. Both endings set speed to 0 before Recycle,
 * and SpecialWeaponCheck sets the speed again at the next launch.
 */
#include "game/player/RpgMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/SoundManager.h"
#include "game/creatures/AssetsManager.h"
#include "game/player/ProjectileRange.h"

using engine::Quaternion;
using engine::Vector3;

void RpgMove::Awake() {
    rb = GetComponent<engine::Rigidbody>();
}

void RpgMove::OnEnable() {
    if (rb) rb->constraints = engine::RigidbodyConstraints::None;
    StartRoutine(DetachRoutine());
}

engine::Routine RpgMove::DetachRoutine() {
    // SpecialWeaponCheck places the rocket in the launcher's local space after enabling has begun,
    // so the parent must stay until the frame ends.
    co_await engine::EndOfFrame();
    GetTransform()->SetParent(nullptr, true);
}

void RpgMove::FixedUpdate() {
    // Zero marks a flight that has ended, so no velocity is set and the range check cannot recycle
    // the rocket again.
    if (speed == 0) return;
    if (rb) rb->SetVelocity(-GetTransform()->Up() * speed);
    if (ProjectileRange::IsBeyond(*GetTransform())) {
        speed = 0;
        Recycle();
    }
}

void RpgMove::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || collision.gameObject->CompareTag("Player")) return;
    if (rb) {
        rb->constraints = engine::RigidbodyConstraints::FreezeAll;
        rb->SetVelocity(Vector3::zero());
    }
    speed = 0;
    const Vector3 point =
        collision.ContactCount() > 0 ? collision.GetContact(0).point : GetTransform()->Position();
    // Without contact points the explosion takes the rocket's own position and faces up.
    const Vector3 normal = collision.ContactCount() > 0 ? collision.GetContact(0).normal : Vector3::up();
    if (AssetsManager::instance) {
        if (engine::GameObject* boom = AssetsManager::instance->GetEffect(kBoomEffect, nullptr, point)) {
            boom->GetTransform()->SetPosition(point);
            // On an enemy the explosion faces up whatever the angle of the hit; on other surfaces
            // it follows their normal.
            const Vector3 facing = collision.gameObject->CompareTag("Enemy") ? Vector3::up() : normal;
            boom->GetTransform()->SetRotation(Quaternion::FromToRotation(Vector3::forward(), facing));
        }
    }
    if (SoundManager::instance) SoundManager::instance->PlaySound(kBoomSound, 1);
    Recycle();
}

void RpgMove::Recycle() {
    if (AssetsManager::instance)
        AssetsManager::instance->RecycleEffect(GetGameObject()->name, GetGameObject());
    else
        GetGameObject()->SetActive(false);
}
