/*
 * Drives a projectile from launch to removal. Start plays the flash, sets the lifetime limit and
 * starts a routine that cuts the projectile loose from its parent at the end of the frame.
 * FixedUpdate then renews the velocity until a collision or the range check sets speed to 0, which
 * marks the flight as over. Effects are separate objects with their own timed destruction, so they
 * outlast the projectile.
 */
#include "game/player/ProjectileMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/ProjectileRange.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// How long an effect plays: its own first particle system's cycle, else its first child's.
float ParticleDuration(GameObject* effect) {
    auto* particles = effect->GetComponent<engine::ParticleSystem>();
    if (!particles && effect->GetTransform()->ChildCount() > 0)
        particles = effect->GetTransform()->GetChild(0)->GetComponent<engine::ParticleSystem>();
    // Without a particle system the duration is 0, so PlayOnce schedules the effect's destruction
    // with no delay.
    return particles ? particles->main.duration : 0;
}

// Creates the effect and destroys it once it has played.
GameObject* PlayOnce(const std::string& path, Vector3 position, Quaternion rotation) {
    GameObject* effect = engine::Resources::Instantiate(path, position, rotation);
    if (effect) engine::Object::Destroy(effect, ParticleDuration(effect));
    return effect;
}

} // namespace

void ProjectileMover::Start() {
    rb = GetComponent<engine::Rigidbody>();
    if (!flash.empty())
        PlayOnce(flash, GetTransform()->Position(), Quaternion::LookRotation(GetTransform()->Forward()));
    // Scheduled up front, so the limit also holds for a projectile that never moves or hits
    // anything.
    engine::Object::Destroy(GetGameObject(), kLifeSeconds);
    StartRoutine(DetachRoutine());
}

engine::Routine ProjectileMover::DetachRoutine() {
    co_await engine::EndOfFrame();
    // Keeps the world pose while leaving the parent, so the shooter's later movements no longer
    // drag the projectile along.
    GetTransform()->SetParent(nullptr, true);
    engine::Log::Info("======脱离======");
}

void ProjectileMover::FixedUpdate() {
    if (speed == 0) return;
    // Set anew each physics step, which overrides gravity and drag and keeps the path straight.
    if (rb) rb->SetVelocity(GetTransform()->Forward() * speed);
    if (ProjectileRange::IsBeyond(*GetTransform())) {
        speed = 0;
        engine::Object::Destroy(GetGameObject());
    }
}

void ProjectileMover::OnCollisionEnter(const engine::Collision& collision) {
    if (rb) {
        rb->constraints = engine::RigidbodyConstraints::FreezeAll;
        rb->SetVelocity(Vector3::zero());
    }
    speed = 0;
    // Destruction is deferred, so another collision can still arrive before the object goes;
    // struck keeps the hit effect to one.
    if (!struck && collision.ContactCount() > 0) {
        struck = true;
        const engine::ContactPoint& contact = collision.GetContact(0);
        // Lifts the effect off the surface along its normal: with a contact at height 2, an upward
        // normal and hitOffset 0.1 it appears at 2.1.
        const Vector3 position = contact.point + contact.normal * hitOffset;
        if (!hit.empty()) {
            if (GameObject* effect =
                    PlayOnce(hit, position, Quaternion::FromToRotation(Vector3::up(), contact.normal))) {
                engine::Transform* t = effect->GetTransform();
                // The fire point's rotation, turned half round to face back, wins over a nonzero
                // rotationOffset; with neither, the effect looks along the surface normal.
                if (UseFirePointRotation)
                    t->SetRotation(GetTransform()->Rotation() * Quaternion::Euler(0, 180, 0));
                else if (!Vector3::Exact(rotationOffset, Vector3::zero()))
                    t->SetRotation(Quaternion::Euler(rotationOffset));
                else
                    t->LookAt(contact.point + contact.normal);
            }
        }
    }
    // Must come before Destroy, which takes along whatever is still a child.
    for (auto& detached : Detached)
        if (detached) detached->GetTransform()->SetParent(nullptr, true);
    engine::Object::Destroy(GetGameObject());
}
