#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/creatures/EnemyAI.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class SkillIndicator;
class ThrowProp;

// An area boss (the scorpion, the ape king, the fire dragon): melee against the nearest target, dashes
// circling the player, telegraphed area skills thrown onto a ground marker, phases at half and quarter
// health, a stun after a burst of hits, and for the dragon a take-off, three aerial passes and a
// landing. Driven by a one-second fight clock that runs while the boss is active. Its clips call
// AttackEvent, AttackOverEvent, ShotBall, ThrowProp, Rise, Land, LandOver and Bellow.
class BossAI : public EnemyAI {
public:
    static constexpr float kNoticeDistance = 20;
    static constexpr float kMeleeSpacing = 2;
    static constexpr float kIdleChaseDelay = 3;
    static constexpr float kHitWindow = 15;
    static constexpr int kHitsToStun = 3;
    static constexpr float kStunGap = 20;
    static constexpr float kStunLength = 1.5f;
    static constexpr int kPasses = 3;
    static constexpr float kTakeOffHeight = 9;
    static constexpr float kLandHeight = 3;

    AIState bossState = AIState::Idle;
    AIState lastState = AIState::Idle;
    bool isFirst = true;
    bool isFocusPlayer = false;
    engine::Handle<SkillIndicator> skillIndicator;
    float fightTime = 0;
    float lastAtkTime = 0;
    float randomMoveTime = 0;
    float recordTime = 0;
    float startDizzyTime = -20;
    int normalAtkCount = 0;
    float atkCount = 0;
    bool isSkillTime = false;
    engine::Handle<engine::Transform> hurtPoint;
    int bossStep = 1;
    engine::Handle<::ThrowProp> throwProp;
    engine::Handle<engine::Transform> shotPoint;
    int theNum = -1;
    engine::Handle<engine::Transform> chaseTarget;
    bool isWalk = false;
    int skillCount = 0;
    float ang = 0;
    float startAng = 0;
    engine::Handle<engine::Transform> headEffect;
    engine::Handle<engine::Transform> smokePoint;
    bool isBellow = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    // Born (again): every boss field back to the start of a fight, at pos when it is not zero.
    void InitData(engine::Vector3 pos) override;
    void SetBossState(AIState state);
    void UpdateStateInfo() override;
    void SetHp(int value) override;
    void EnterDizzyState() override;
    void Die() override;
    void CheckDizzyState();
    void Attack();
    void FocusPlayer();
    void StopNaviGation();
    void ResuemNaviGation();
    std::string GetAtkClip() const;
    AIState GetRandomBossState();
    engine::Vector3 GetRandomMovePoint(engine::Vector3 center, float radius);
    engine::Vector3 GetFlyPoint();
    // A gun's hit at `point`: blood there.
    void SetEffect(engine::Vector3 point);

    // Animation events.
    void AttackEvent();
    void AttackOverEvent();
    void ShotBall();
    void ThrowProp();
    void Rise();
    void Land();
    void LandOver();
    void Bellow();

    float HeightOffset() const;

private:
    void EnterBossState(AIState state);
    void UpdateIdle();
    void UpdateChase();
    void UpdateTakeOff();
    void UpdateLand();
    void UpdateMove();
    void UpdateSkill();
    // The next point round the player, starting a new circle when the last one is complete.
    engine::Vector3 NextCirclePoint(float radius);
    void HeadFor(engine::Vector3 target);
    void SetAnimBool(const char* name, bool value);
    void SetHeightOffset(float value);
    float FlatDistanceToPlayer() const;
    void RestartFightClock();
    // Shown again, its animator starts over: what a clip cut short by leaving the area would have
    // ended (a roar, a blow, a cast) ends here.
    void EndClipsCutShort();
    engine::Routine FightClock();

    // The target's model size, measured once per target.
    engine::Vector3 BodySize(engine::GameObject* target);

    engine::RoutineHandle fightClock;
    engine::Handle<engine::GameObject> sizedTarget;
    engine::Vector3 sizedBody = engine::Vector3::zero();
};
