/*
 * Common groundwork for creature behaviour: facing and distance tests, the choice of the nearest
 * target, the attack cool-down, and wrappers that tolerate a missing animator, sound manager or
 * navmesh agent. Turning and cool-down are reckoned in physics steps, so the turning test suits
 * callers that run once per fixed step.
 */
#include "game/creatures/BaseAI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/core/SoundManager.h"
#include "game/mounts/MountAI.h"
#include "game/mounts/MountCtrl.h"
#include "game/player/PlayerCtrl.h"

#include <cmath>

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Cosine of about 11.5 degrees, the widest horizontal angle that still counts as facing the
// target.
constexpr float kFacingDot = 0.98f;
constexpr float kTurnStep = 0.1f;
constexpr float kFlierAim = 1.2f;
constexpr float kCentimetres = 100;

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

} // namespace

// The answer describes the facing before any turn made here, so a creature that turns into line
// gets true on the next call.
bool BaseAI::CheckTargetIsForword(Vector3 target, bool isLookAt) {
    engine::Transform* own = GetTransform();
    const Vector3 toTarget = Flat(target - own->Position()).Normalized();
    if (Vector3::Dot(toTarget, Flat(own->Forward()).Normalized()) > kFacingDot) return true;
    if (isLookAt) {
        Vector3 aim = target - own->Position();
        if (canFly) aim.y += kFlierAim;
        const Quaternion current = own->LocalRotation();
        Quaternion look = Quaternion::LookRotation(aim);
        // Keeping the current x component leaves the quaternion off unit length, hence the
        // Normalized call before it is blended.
        look.x = current.x;
        own->SetLocalRotation(Quaternion::Slerp(current, look.Normalized(), StepShare(kTurnStep)));
    }
    return false;
}

float BaseAI::StepShare(float share) {
    // Scales a per-step share to the actual step length: with share 0.1 and a step twice the
    // standard one, 1 - 0.9^2 = 0.19, the same as two standard steps.
    return 1 - std::pow(1 - share, engine::Time::fixedDeltaTime / kStandardStep);
}

float BaseAI::GetDistanceWithTarget(DisUnit disUnit, const GameObject* target, bool isFly) const {
    // Infinity makes a missing target lose each "nearer than" comparison.
    if (!target) return engine::Mathf::Infinity;
    Vector3 offset = target->GetTransform()->Position() - GetTransform()->Position();
    if (isFly) offset = Flat(offset);
    const float distance = offset.Magnitude();
    return disUnit == DisUnit::CM ? distance * kCentimetres : distance;
}

GameObject* BaseAI::GetNearTarget() const {
    GameObject* nearest = player.Get();
    const auto* ctrl = nearest ? nearest->GetComponent<PlayerCtrl>() : nullptr;
    if (!ctrl) return nearest;
    float best = GetDistanceWithTarget(DisUnit::M, nearest, false);
    for (const auto& mount : ctrl->followList) {
        if (!mount || mount->mountAIState == MountAIState::Die || mount->canFly) continue;
        const float d = GetDistanceWithTarget(DisUnit::M, mount->GetGameObject(), false);
        if (d < best) {
            best = d;
            nearest = mount->GetGameObject();
        }
    }
    // Checked after the loop so that a ridden mount wins whatever its distance, even one the loop
    // skipped for flying.
    if (ctrl->currentMount && ctrl->currentMount->isRide) return ctrl->currentMount->GetGameObject();
    return nearest;
}

GameObject* BaseAI::GetNearTarget(const std::vector<engine::Collider*>& colliders) const {
    GameObject* nearest = nullptr;
    float best = engine::Mathf::Infinity;
    for (engine::Collider* collider : colliders) {
        if (!collider) continue;
        const float d = GetDistanceWithTarget(DisUnit::M, collider->GetGameObject(), false);
        if (d < best) {
            best = d;
            nearest = collider->GetGameObject();
        }
    }
    return nearest;
}

bool BaseAI::CheckClipName(std::string_view clipName) const {
    return anim && anim->Controller() && anim->Controller()->HasClip(clipName);
}

engine::Routine BaseAI::AttackTime() {
    isAttack = true;
    // Counted on the physics clock that attacks run on: it ends after the step before the one that is
    // due, so the next attack comes on time whatever the frame and step lengths.
    const float due = engine::Time::fixedTime + atkTime * kAttackCoolDownFactor;
    // With 0.02 steps and due at 1.00, the wait ends at 0.98, leaving the step at 1.00 free to
    // attack. The tolerance keeps float rounding from costing one more step.
    while (engine::Time::fixedTime + engine::Time::fixedDeltaTime < due - kStepTolerance)
        co_await engine::NextFixedStep();
    isAttack = false;
}

void BaseAI::PlayAnim(std::string_view state) {
    if (anim) anim->Play(state);
}

void BaseAI::PlayIdle() {
    // Idle_1 is the fallback and is played without checking that the clip exists.
    PlayAnim(CheckClipName("Idle_02") ? "Idle_02" : "Idle_1");
}

void BaseAI::PlayCreatureSound(const std::string& clip, float volume) const {
    if (SoundManager::instance) SoundManager::instance->PlayAnimalSound(clip, volume);
}

bool BaseAI::AgentReady() const {
    return navMeshAgent && navMeshAgent->IsActiveAndEnabled() && navMeshAgent->IsOnNavMesh();
}

void BaseAI::StopAgent() {
    // A stop or resume asked for while the agent is not ready is dropped, not remembered for
    // later.
    if (!AgentReady()) return;
    navMeshAgent->SetVelocity(Vector3::zero());
    navMeshAgent->SetStopped(true);
}

void BaseAI::ResumeAgent() {
    if (AgentReady()) navMeshAgent->SetStopped(false);
}

void BaseAI::SetAgentSpeed(float speed) {
    // Speed needs only an existing agent, so it can be set while the agent is disabled or off the
    // navmesh.
    if (navMeshAgent) navMeshAgent->speed = speed;
}
