#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/core/records/ItemGridData.h"
#include "game/items/KnapsackManager.h"
#include "game/items/WeaponProp.h"
#include "game/player/GridSlotRef.h"
#include "game/player/PlayerState.h"
#include "game/player/TriggerContacts.h"
#include "game/player/ViewState.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AimIK;
class Animator;
class CharacterController;
class Collider;
class GameObject;
class Joystick;
class Transform;
struct RaycastHit;
} // namespace engine

class CameraControls;
class MountAI;
class MountCtrl;
class Prop3D;
class WeaponCtrl;

// The castaway. The joystick moves the body; this component reads it to pick the movement state and
// animation, runs the player's state machine, starts attacks and gathering and applies them on the
// animations' hit events, takes damage, and tracks what the player stands next to through its trigger.
//
// Creatures are reached by the message "SetHp" (int change) on the creature's root object.
class PlayerCtrl : public engine::Behaviour {
public:
    static constexpr const char* kCreatureSetHp = "SetHp";
    // Weapons with this reach or more are guns.
    static constexpr int kGunReach = 400;

    int currentAnimIndex = 0;
    engine::Handle<engine::Transform> weaponParent;
    engine::Handle<engine::Transform> equipmentParent;
    engine::Handle<CameraControls> cameraContrlos;
    engine::Handle<engine::GameObject> knapsasckCamera;
    engine::Handle<engine::CharacterController> Character;
    engine::Handle<engine::Joystick> joystick;
    engine::Handle<engine::Animator> animator;
    engine::Handle<WeaponCtrl> weaponCtrl;
    engine::Handle<engine::AimIK> aimIK;
    PlayerState currentState = PlayerState::Idle;
    ViewState currentViewState = ViewState::Overall;
    // Never null: bare hands until the saved weapon is taken in hand.
    std::unique_ptr<KnapsackModule::WeaponProp> currentWeaponProp;
    // The slot whose tool the current gathering uses.
    std::optional<GridSlotRef> gatherWeapon;
    engine::Handle<Prop3D> currentProp3D;
    bool isWaitAnimFinish = false;
    float renewHoldGunTime = 3;
    bool hasTarget = false;
    // The creature (root object) whose trigger the player entered last; kept on leaving.
    engine::Handle<engine::GameObject> currentEnemy;
    static constexpr std::array<PlayerState, 3> waitAnimFinishArr = {PlayerState::Atk, PlayerState::Pickup,
                                                                     PlayerState::Hit};
    // Targets of the current attack, nearest first.
    std::vector<engine::Handle<engine::GameObject>> optionalEnemys;
    engine::Handle<MountCtrl> currentMount;
    // The live mounts following now.
    std::vector<engine::Handle<MountAI>> followList;
    engine::Handle<engine::GameObject> targetObj;
    std::string atkFistType;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void InitPlayerState();
    void SwitchState(PlayerState playerState);
    void SwitchView(ViewState viewState);
    void SwitchWeapon(const KnapsackModule::ItemGridData& itemGridData, bool isSave);
    void Atk();
    void Pickup();
    void AtkTakeEvent();
    void PickupTakeAnimEvent();
    void PlayRunSound();
    void PickupDipose();
    void SetAimIK();
    void RenewHoldGunCall();
    void SetJoystickEnable(bool isEnable);
    void SetPlayerPosition(engine::Vector3 pos, engine::Vector3 angles);
    void SetHp(int value, bool hitAnim);
    void UpdatePlayerBodyStrengthProperty();
    void GunRayMonitor();
    // Foot goals while riding; the animator calls it after each inverse-kinematics layer step.
    void OnAnimatorIK(int layer);

    // Death and resurrection.
    void Die();
    void DelayShowResurgencePanel();
    void PlayerResurgence(bool isSaveKnapsackData);

    // The health change of a hit of `value` (negative) through armour `defence`: defence 100 halves it,
    // and no defence turns a hit into healing.
    static int ArmouredDamage(int value, int defence);
    bool IsMeleeWeapon() const { return currentWeaponProp->atkDis < kGunReach; }

private:
    // One toast per line that went into the pocket.
    static void ShowTaken(const std::vector<KnapsackModule::KnapsackManager::AddResult>& taken);
    void MoveAnimCtrl();
    void ExitState(PlayerState state);
    void EnterState(PlayerState state);
    void SelectAnimation(PlayerState state);
    void PlayAttackAnimation();
    void PlayPickupAnimation();
    std::string NextAttackClip() const;
    void MeleeHit();
    void HandleKeyboard();
    void AimTargetTracking();
    void HideTargetHead();
    // The HUD's crosshair shows whether a creature is under it.
    static void ChangeAimPoint(bool target);
    void SetMoveSwitch(bool on);
    void SetIdle(bool idle);
    void CrossFade(const char* state, float seconds, int layer);
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;
    float Deflection() const;
    // A ray from the main camera through the HUD's crosshair.
    bool CrosshairRay(float length, std::uint32_t mask, engine::RaycastHit& hit) const;
    static void PlaySound(const char* clip, float volume);
    static void ShowPickButton(bool show);
    static void SetPickButtonLabel(const std::string& label);

    void EnterProp(engine::GameObject* other);
    void ExitProp(engine::GameObject* other);
    void EnterEnemy(engine::GameObject* other);
    void ExitEnemy(engine::GameObject* other);
    void EnterMount(engine::GameObject* other);
    void EnterPortal(engine::GameObject* portal);
    // The building kind of a touched collider's tag; the move and interaction buttons of a building.
    static void TouchBuildingTag(engine::GameObject* other);
    // False while a building is carried: the rest of the contact is not handled.
    bool EnterBuilding(engine::GameObject* other);
    void ExitBuilding(engine::GameObject* other);
    void TravelThroughPortal(engine::Handle<engine::GameObject> portal);

    TriggerContacts contacts;
    float fallSpeed = 0;
};
