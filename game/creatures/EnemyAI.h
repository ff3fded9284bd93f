#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/core/records/KnapsackData.h"
#include "game/creatures/BaseAI.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class BoxCollider;
} // namespace engine

namespace JsonDataModule {
struct MapAssetsZooData;
} // namespace JsonDataModule

class Dissolve;
class EnemyBorn;
class HeadHPPanel;
class PlayerCtrl;

// A wild creature: patrols its territory, flees or chases and bites by temperament, reacts to hits,
// can be stunned, frozen and set burning, falls downed with loot at zero health and is handed back to
// its spawn area to be born again after its reset time. Stepped every physics step; its clips call
// AttackEvent, AttackOverEvent, HurtAnimEvent, HurtAnimOverEvent and PlayRunSound.
//
// Reached by messages too: "SetHp" (int change) and "EnterDizzyState".
class EnemyAI : public BaseAI {
public:
    static constexpr float kChaseLimitFactor = 1.2f;
    static constexpr float kHomeReturnFactor = 0.8f;
    static constexpr float kFlightHeight = 10;
    static constexpr float kStunSeconds = 1.5f;

    // From the creature table: 0 flees, 1 fights back when hurt, 2 attacks on sight.
    int atkType = 0;
    int tamePoint = 0;
    int resetTime = 0;
    int territorialLimits = 0;
    int safeDistance = 0;
    std::vector<KnapsackModule::PropID> propArr;
    std::vector<int> countArr;
    std::vector<KnapsackModule::PropID> likeFoods;
    std::string message;
    float tamePercent = 0;
    engine::Vector3 point = engine::Vector3::zero();
    engine::Vector3 startPoint = engine::Vector3::zero();
    bool isWalking = false;
    engine::Handle<engine::GameObject> dieEnemys;
    bool isEscapeBack = false;
    bool canShowHurt = true;
    bool isCanTrun = false;
    bool isChaseOver = false;
    bool isHurtting = false;
    // Lies downed and can be tamed.
    bool isDying = false;
    // Is burning.
    bool isBorn = false;
    engine::Handle<engine::BoxCollider> AICollider;
    engine::Handle<engine::BoxCollider> AITrigger;
    engine::Handle<Dissolve> dissolve;
    int maxHp = 0;
    engine::Handle<engine::GameObject> attackTarget;
    engine::Vector3 colliderPos = engine::Vector3::zero();
    // Its loot; an id below 0 means not rolled yet.
    std::shared_ptr<KnapsackModule::KnapsackData> assetsKnapsackData =
        std::make_shared<KnapsackModule::KnapsackData>();
    engine::Handle<HeadHPPanel> hpPanel;
    engine::Handle<EnemyBorn> enemyBornCtr;
    // Seconds left until rebirth, counted down by the head bar.
    int dieTime = 0;
    float boundSizeY = 0;
    float scale = 1;
    engine::Handle<engine::GameObject> fireEffectObj;
    // The second-to-last child as built; effects attached later do not move it.
    engine::Handle<engine::Transform> bloodPoint;

    void Awake() override;
    void FixedUpdate() override;

    // (Re)initialises from the table; a non-zero pos moves it there and fades it in.
    virtual void InitData(engine::Vector3 pos);
    void Reborn();
    void SetEnemyState(AIState state);
    virtual void UpdateStateInfo();
    bool IsChaseOver() const;
    void Attack();
    engine::Vector3 GetRandomPos() const;
    virtual void SetHp(int value);
    virtual void EnterDizzyState();
    virtual void Die();
    bool CheckZooKnapsack() const;
    void PlayHurtAnim();
    void DizzyLifeTime();

    // Animation events.
    void AttackEvent();
    void AttackOverEvent();
    void HurtAnimEvent();
    void HurtAnimOverEvent();
    void PlayRunSound() {}

    // Stops every routine; the flags they keep are cleared with them.
    void StopAllActions();
    // The player's controller, none outside the game scene.
    PlayerCtrl* Player() const;
    bool IsBoss() const;
    static bool IsBossKind(KnapsackModule::PropID id);

protected:
    // Takes the creature's table row (all but the attack time) and its size; none without a row.
    const JsonDataModule::MapAssetsZooData* ApplyTableRow();
    // Moves it to a non-zero pos (fading in) and puts it on the mesh.
    void PlaceAtBirth(engine::Vector3 pos);
    void StartBurning();
    void EndTamingWindow();
    KnapsackModule::PropID WeaponInHand() const;
    void SpawnBlood(engine::Transform* parent, engine::Vector3 localPos, float startSize) const;

    engine::Routine ReadyToChaseRoutine();
    engine::Routine ChaseOverRoutine();
    engine::Routine ReadyToEscapeRoutine();
    engine::Routine EscapeOverRoutine();
    engine::Routine BurnRoutine();
    engine::Routine RebornRoutine();

private:
    void EnterState(AIState state);
    // The timed wait of the state being entered; it ends when the creature leaves that state.
    void StartPhase(engine::Routine routine);
    void UpdatePatrol();
    void UpdateChase();
    void UpdateEscape();
    void UpdateDie();
    void PlayMoveAnim();
    void HeadTo(engine::Vector3 target);
    void FightBackOrFlee();
    void RemoveFromOptionalEnemys();
    void DetachFireEffect();

    engine::RoutineHandle phaseRoutine;
};
