#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/core/records/PropID.h"
#include "game/creatures/AIState.h"
#include "game/creatures/DisUnit.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Collider;
class GameObject;
class NavMeshAgent;
class Transform;
} // namespace engine

// The part every creature shares (wild creatures, bosses and mounts): its combat values, sounds, agent
// and animator, and the geometry tests they all use to pick, face and reach a target.
class BaseAI : public engine::Behaviour {
public:
    // A creature attacks again this many times its attack time after the last attack started.
    static constexpr float kAttackCoolDownFactor = 2;
    // Float slack when comparing physics-clock times.
    static constexpr float kStepTolerance = 1e-4f;
    // The physics step the per-step turn shares are given for.
    static constexpr float kStandardStep = 0.02f;

    AIState aiState = AIState::Patrol;
    std::string aiName;
    KnapsackModule::PropID prop = KnapsackModule::PropID::Null;
    int hp = 0;
    int atkValue = 0;
    // Attack reach in centimetres.
    float atkDis = 0;
    float walkSpeed = 0;
    int runSpeed = 0;
    float atkTime = 1;
    bool canFly = false;
    // An attack is cooling down.
    bool isAttack = false;
    int lv = 0;
    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::NavMeshAgent> navMeshAgent;
    engine::Handle<engine::Animator> anim;
    std::string sound_atk;
    std::string sound_bellow;
    std::string sound_die;
    std::string sound_walk;
    std::string sound_skill;
    // Where hit effects of its attacks appear.
    engine::Handle<engine::Transform> effectPosObj;

    // Whether the flat direction to `target` is within about 11.5 degrees of its forward; when not and
    // `isLookAt`, it turns a little toward it.
    bool CheckTargetIsForword(engine::Vector3 target, bool isLookAt);
    // Flat with `isFly`, else 3-D; centimetres with DisUnit::CM.
    float GetDistanceWithTarget(DisUnit disUnit, const engine::GameObject* target, bool isFly) const;
    // The object to chase: the player or a nearer walking follower; the ridden mount while ridden.
    engine::GameObject* GetNearTarget() const;
    // The object of the nearest collider, or none.
    engine::GameObject* GetNearTarget(const std::vector<engine::Collider*>& colliders) const;
    // The animator's controller has a clip of that name.
    bool CheckClipName(std::string_view clipName) const;
    // Keeps isAttack set for the attack cool-down.
    engine::Routine AttackTime();
    // The share of a turn to take on this physics step for `share` per standard step, so that turning
    // takes the same time at any step length.
    static float StepShare(float share);

protected:
    void PlayAnim(std::string_view state);
    void PlayCreatureSound(const std::string& clip, float volume) const;
    // "Idle_02" when it has one, else "Idle_1".
    void PlayIdle();
    // Agent orders that are ignored while the agent is off or off the mesh.
    bool AgentReady() const;
    void StopAgent();
    void ResumeAgent();
    void SetAgentSpeed(float speed);
};
