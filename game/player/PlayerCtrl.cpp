/*
 * Drives the player through one state machine, fed by the joystick, the attack and pickup buttons,
 * damage and the mount. SwitchState leaves the old state, enters the new one and picks its clip; a
 * clip that must finish blocks further changes except death. Pressing a button mostly just starts
 * an animation: the damage or the gathered goods come later, when the registered event methods are
 * called by name. These find the weapon, tool slot and target again through shared fields, since
 * those can change while the clip plays. Weapon wear goes to the saved equipment slot or to the
 * slot of the gathering tool.
 */
#include "game/player/PlayerCtrl.h"
#include "game/building/BuildMananger.h"

#include "engine/anim/AimIK.h"
#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/ads/ADManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/GameWorld.h"
#include "game/core/JsonDataModule/MapAssetsGoData.h"
#include "game/core/PathData.h"
#include "game/core/Screens.h"
#include "game/core/SoundManager.h"
#include "game/core/Variable.h"
#include "game/creatures/AssetsManager.h"
#include "game/creatures/BossAI.h"
#include "game/creatures/EnemyAI.h"
#include "game/creatures/HeadHPPanel.h"
#include "game/items/EquipmentProp.h"
#include "game/items/KnapsackManager.h"
#include "game/items/MainBoxAssets.h"
#include "game/items/Prop3D.h"
#include "game/mounts/MountCtrl.h"
#include "game/mounts/MountManager.h"
#include "game/player/AnimLayer.h"
#include "game/player/CameraControls.h"
#include "game/player/WeaponCtrl.h"

#include <algorithm>
#include <cmath>

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using KnapsackModule::ItemGridData;
using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

// Stick deflection at which walking becomes running; below it a melee attack also stops the player
// to strike.
constexpr float kRunDeflection = 0.5f;
constexpr float kGravity = 9.81f;
constexpr float kFade = 0.1f;
constexpr float kGatherFade = 0.03f;
constexpr float kDieFade = 0.06f;
// An attack distance above this is fired as a ray through the crosshair; 300 itself is still a
// melee strike.
constexpr int kFlameReach = 300;
// Compared with both the attack and the movement animation id, so a weapon with either id at 5 is
// treated specially in EnterState.
constexpr int kRpgAttack = 5;
constexpr float kAimDistance = 100;
constexpr float kBossBloodSize = 10;
// Child indices under the player of the two foot targets used while riding; reordering the
// player's children breaks them.
constexpr int kFootLeft = 3;
constexpr int kFootRight = 4;

bool IsAxe(PropID id) {
    return id == PropID::W_Rock_Axe || id == PropID::W_Iron_Axe;
}

bool IsPickaxe(PropID id) {
    return id == PropID::W_Rock_PickAxe || id == PropID::W_Iron_PickAxe;
}

bool IsTree(PropID id) {
    // The range test relies on the order of the PropID values: each id between the two trees
    // counts as a tree.
    return (id >= PropID::D_Coconut_Tree && id <= PropID::D_JunJun_Tree) || id == PropID::D_Bucket;
}

bool Contains(const std::vector<PropID>& ids, PropID id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The equipment column's slot holding the weapon that attacks wear.
ItemGridData* SavedWeaponSlot() {
    // The main weapon index is not checked against the column's size, so a column must already
    // hold that slot. Null means there is no column, and callers then skip the wear.
    const auto& column = KnapsackManager::Knapsack_EquipmentColumn;
    return column ? &column->propDataList[Variable::mainWeaponIndex] : nullptr;
}

} // namespace

void PlayerCtrl::Awake() {
    animator = GetComponent<engine::Animator>();
    weaponCtrl = GetComponent<WeaponCtrl>();
    aimIK = GetComponent<engine::AimIK>();
    // The methods here use currentWeaponProp without a null check, so a fist stands in until
    // InitPlayerState loads the saved weapon.
    currentWeaponProp = std::make_unique<KnapsackModule::WeaponProp>(PropID::W_Fist);
    // The names must match the strings by which the methods are called, as with
    // Invoke("RenewHoldGunCall") in EnterState.
    RegisterMethod("RenewHoldGunCall", [this] { RenewHoldGunCall(); });
    RegisterMethod("DelayShowResurgencePanel", [this] { DelayShowResurgencePanel(); });
    RegisterMethod("AtkTakeEvent", [this] { AtkTakeEvent(); });
    RegisterMethod("PickupTakeAnimEvent", [this] { PickupTakeAnimEvent(); });
    RegisterMethod("PlayRunSound", [this] { PlayRunSound(); });
    RegisterMethod("OnAnimatorIK", engine::MessageHandler([this](const engine::MessageArg& arg) {
                       // A message whose argument is not an int is ignored.
                       if (const int* layer = std::get_if<int>(&arg)) OnAnimatorIK(*layer);
                   }));
}

void PlayerCtrl::Start() {
    if (!Character) Character = GetComponent<engine::CharacterController>();
    if (!joystick) joystick = GameObject::FindObjectOfType<engine::Joystick>();
    if (joystick) joystick->SetControlled(GetTransform(), Character.Get());
    if (!cameraContrlos) cameraContrlos = GameObject::FindObjectOfType<CameraControls>();
    // Runs last because it equips the saved weapon and may put the player through death, which
    // need the components found above.
    InitPlayerState();
}

void PlayerCtrl::Update() {
    // While a clip must finish, or after death, the stick changes neither the state nor the
    // animator's movement values; falling and aim tracking below go on.
    if (!isWaitAnimFinish && currentState != PlayerState::Die) {
        const float deflection = Deflection();
        // Walking off with a melee weapon in the overall view ends the attack stance that
        // EnterState began with idle = false.
        if (animator && !animator->GetBool("idle") && deflection > 0 && IsMeleeWeapon() &&
            currentViewState == ViewState::Overall)
            SetIdle(true);
        // Deflection 0.7 runs, 0.3 walks and 0 idles. SwitchState does not filter out an unchanged
        // state, so the exit, enter and animation steps of these states are repeated every frame
        // and must bear it.
        if (deflection >= kRunDeflection)
            SwitchState(PlayerState::Run);
        else if (deflection > 0)
            SwitchState(PlayerState::Walk);
        else
            SwitchState(PlayerState::Idle);
        MoveAnimCtrl();
    }
    HandleKeyboard();
    AimTargetTracking();
    if (GameWorld::instance) GameWorld::instance->HideEnemy();
    contacts.Prune();
    // The joystick moves the body sideways; falling is ours.
    if (Character && Character->IsActiveAndEnabled() && currentState != PlayerState::Ride) {
        // On the ground the speed is zeroed, and the extra 0.1 below still presses the body down
        // so that it keeps touching. In the air, a first frame of 0.02 s gives fallSpeed 0.1962
        // and a drop of (0.1962 + 0.1) * 0.02, about 0.006.
        if (Character->IsGrounded())
            fallSpeed = 0;
        else
            fallSpeed += kGravity * engine::Time::deltaTime;
        Character->Move(Vector3(0, -(fallSpeed + 0.1f) * engine::Time::deltaTime, 0));
    }
}

float PlayerCtrl::Deflection() const {
    return joystick ? joystick->Deflection() : 0;
}

void PlayerCtrl::MoveAnimCtrl() {
    const int moveID = currentWeaponProp->animMoveID;
    // The hand layers are reweighted just when the weapon's movement id changes, not each frame.
    // An id outside 1 to 5 leaves the previous weights in place.
    if (moveID != currentAnimIndex) {
        currentAnimIndex = moveID;
        if (moveID == 1) {
            SetLayerWeight(Anim_RHand, 0);
            SetLayerWeight(Anim_BothHands, 0);
        } else if (moveID == 2 || moveID == 3) {
            SetLayerWeight(Anim_RHand, 0.8f);
            SetLayerWeight(Anim_BothHands, 0);
        } else if (moveID == 4 || moveID == 5) {
            SetLayerWeight(Anim_RHand, 0);
            SetLayerWeight(Anim_BothHands, 1);
        }
    }
    if (!animator) return;
    if (currentViewState != ViewState::Overall) {
        // The body follows the camera's yaw; the stick strafes.
        if (cameraContrlos && cameraContrlos->GetTransform()->Parent()) {
            // Pitch and roll stay the player's own; the yaw alone is copied from the camera's
            // pivot.
            const Vector3 own = GetTransform()->LocalEulerAngles();
            const float yaw = cameraContrlos->GetTransform()->Parent()->LocalEulerAngles().y;
            GetTransform()->SetLocalEulerAngles(Vector3(own.x, yaw, own.z));
        }
        animator->SetFloat("moveX", joystick ? joystick->Horizontal() : 0);
        animator->SetFloat("moveY", joystick ? joystick->Vertical() : 0);
    } else {
        // The overall view blends on one speed value, since the body already faces where the stick
        // points; the other views need both axes for strafing.
        animator->SetFloat("speed", joystick && joystick->IsMoving() ? std::fabs(Deflection()) : 0);
    }
}

void PlayerCtrl::SwitchState(PlayerState playerState) {
    // Death interrupts a clip that must finish, anything else is dropped rather than queued. Once
    // dead, no state gets through here, not even a second death.
    if ((playerState != PlayerState::Die && isWaitAnimFinish) || currentState == PlayerState::Die) return;
    // The old state is left before the new one is entered because both touch the movement switch:
    // from Pickup to Hit, leaving turns movement on and entering turns it off again. The other
    // order would let the player walk during the hit.
    ExitState(currentState);
    currentState = playerState;
    EnterState(playerState);
    SelectAnimation(playerState);
}

void PlayerCtrl::ExitState(PlayerState state) {
    if (state == PlayerState::Atk) {
        // Gives back the movement that a standing attack took away in PlayAttackAnimation; after a
        // running attack this changes nothing.
        SetMoveSwitch(true);
        // After an upper-body melee attack with the stick now at rest, the stance ends here; with
        // the stick still pushed, the check in Update ends it.
        if (animator && !animator->GetBool("idle") && IsMeleeWeapon() && Deflection() == 0 &&
            LayerWeight(Anim_UpperBody) > 0)
            SetIdle(true);
    } else if (state == PlayerState::Pickup || state == PlayerState::Hit) {
        SetMoveSwitch(true);
    }
}

void PlayerCtrl::EnterState(PlayerState state) {
    if (state == PlayerState::Atk) {
        const GameObject* model = currentWeaponProp->node3D.Get();
        // The model's first child serves as the muzzle that is aimed, so a model without children
        // gets no aim correction.
        if (currentWeaponProp->animAtkID != kRpgAttack && model && model->GetTransform()->ChildCount() > 0)
            SetAimIK();
        SetIdle(false);
        if (!IsMeleeWeapon() && currentWeaponProp->animMoveID != kRpgAttack) {
            // Each shot restarts the countdown, so during steady fire the gun stays raised until
            // renewHoldGunTime after the last shot. Without the cancel, the timer of an earlier
            // shot would lower it midway.
            CancelInvoke("RenewHoldGunCall");
            Invoke("RenewHoldGunCall", renewHoldGunTime);
        }
    } else if (state == PlayerState::Pickup || state == PlayerState::Hit) {
        SetMoveSwitch(false);
    }
}

void PlayerCtrl::SelectAnimation(PlayerState state) {
    // From here SwitchState refuses everything but death until the flag is cleared. It is set
    // after the guard there has run, so it does not block the state being entered.
    if (std::find(waitAnimFinishArr.begin(), waitAnimFinishArr.end(), state) != waitAnimFinishArr.end())
        isWaitAnimFinish = true;
    switch (state) {
    case PlayerState::Idle:
        // Movement id 1 needs no hand pose: MoveAnimCtrl has set both hand layers to weight 0 for
        // it.
        switch (currentWeaponProp->animMoveID) {
        case 2:
            CrossFade("Idle_02", kFade, Anim_RHand);
            break;
        case 3:
            CrossFade("Idle_03", kFade, Anim_RHand);
            break;
        case 4:
            CrossFade("Idle_04", kFade, Anim_BothHands);
            break;
        case 5:
            CrossFade("Rpg_Idle01", kFade, Anim_BothHands);
            break;
        default:
            break;
        }
        break;
    case PlayerState::Atk:
        PlayAttackAnimation();
        break;
    case PlayerState::Pickup:
        PlayPickupAnimation();
        break;
    case PlayerState::Hit:
        SetLayerWeight(Anim_AllBody, 1);
        CrossFade("Hit", kFade, Anim_AllBody);
        break;
    case PlayerState::Die:
        SetLayerWeight(Anim_AllBody, 1);
        CrossFade("Die", kDieFade, Anim_AllBody);
        break;
    default:
        break; // locomotion and riding play from their blend trees and the mount
    }
}

// Alternates the two swings of a weapon by looking at the last clip: after Atk_01_A comes
// Atk_01_B, and after anything else, including another weapon's clip, Atk_01_A. An unknown attack
// id repeats the last clip, or gives an empty name if there was none.
std::string PlayerCtrl::NextAttackClip() const {
    switch (currentWeaponProp->animAtkID) {
    case 0:
        return atkFistType == "Atk_01_A" ? "Atk_01_B" : "Atk_01_A";
    case 1:
        return atkFistType == "Atk_02_A" ? "Atk_02_B" : "Atk_02_A";
    case 2:
        return "Atk_03_A";
    case 3:
        return "Atk_04_A";
    case 4:
        return atkFistType == "Atk_05_A" ? "Atk_05_B" : "Atk_05_A";
    case 5:
        return "Rpg_Atk_01";
    default:
        engine::Log::Error("未知攻击状态：Atk");
        return atkFistType;
    }
}

void PlayerCtrl::PlayAttackAnimation() {
    atkFistType = NextAttackClip();
    if (atkFistType.empty()) return;
    // An axe swung at deflection 0.3 uses the whole body and holds the player still; at 0.8, or
    // with a gun at any deflection, only the upper body attacks. ExitState returns the movement
    // afterwards.
    if (std::fabs(Deflection()) < kRunDeflection && IsMeleeWeapon()) {
        // A standing attack roots the player.
        SetLayerWeight(Anim_AllBody, 1);
        SetLayerWeight(Anim_UpperBody, 0);
        CrossFade(atkFistType.c_str(), kFade, Anim_AllBody);
        SetMoveSwitch(false);
    } else {
        // The legs keep running.
        SetLayerWeight(Anim_AllBody, 0);
        SetLayerWeight(Anim_UpperBody, 1);
        // The gun layer is taken to 0 so that it does not weigh in on the upper-body clip started
        // next.
        SetLayerWeight(Anim_UpperBody_Gun, 0);
        CrossFade(atkFistType.c_str(), kFade, Anim_UpperBody);
    }
}

void PlayerCtrl::PlayPickupAnimation() {
    SetLayerWeight(Anim_AllBody, 1);
    SetLayerWeight(Anim_UpperBody, 0);
    if (!animator || !currentProp3D || !currentProp3D->mapAssetsGoData) return;
    const auto& tools = currentProp3D->mapAssetsGoData->getTool;
    // The first accepted tool decides the movement, whichever tool is really in hand; an empty
    // list counts as bare hands.
    const PropID tool = tools.empty() ? PropID::W_Fist : tools[0];
    if (IsAxe(tool))
        animator->Play("Gether_3", Anim_AllBody);
    else if (tool == PropID::W_Fist)
        CrossFade("Gether_1", kGatherFade, Anim_AllBody);
    else
        CrossFade("Gether_2", kGatherFade, Anim_AllBody);
}

void PlayerCtrl::SwitchView(ViewState viewState) {
    currentViewState = viewState;
    // Hands the turning of the body between the joystick and the camera. In the overall view the
    // stick turns it; in the others MoveAnimCtrl writes the yaw each frame, and a stick that still
    // turned the body would work against that.
    if (viewState == ViewState::Overall) {
        CrossFade("ActionkitTree_1", kFade, Anim_Move);
        if (joystick) joystick->SetTurnEnabled(true);
        if (animator && !animator->GetBool("idle")) SetIdle(true);
    } else {
        // The body follows the camera's yaw instead of the stick.
        CrossFade("ActionkitTree_2", kFade, Anim_Move);
        if (joystick) joystick->SetTurnEnabled(false);
    }
}

void PlayerCtrl::SwitchWeapon(const ItemGridData& itemGridData, bool isSave) {
    if (weaponCtrl) weaponCtrl->SwitchWeapon(itemGridData, isSave);
    // Drops the attack stance, so the new weapon starts out at rest even when it is swapped in
    // mid-fight.
    SetIdle(true);
}

void PlayerCtrl::SetAimIK() {
    const GameObject* model = currentWeaponProp->node3D.Get();
    if (!aimIK || !model || model->GetTransform()->ChildCount() == 0) return;
    aimIK->SetEnabled(true);
    aimIK->SetAimTransform(model->GetTransform()->GetChild(0));
    if (const engine::Camera* camera = engine::Camera::main()) {
        const Transform* view = camera->GetTransform();
        // The aim goal is a point 100 units ahead of the camera, computed once per call and not
        // followed as the camera turns. Without a main camera the previous goal stays.
        aimIK->SetTargetPosition(view->Position() + view->Forward() * kAimDistance);
    }
}

void PlayerCtrl::RenewHoldGunCall() {
    // Ends the raised-gun pose that EnterState set up: the stance flag and the aim correction are
    // undone together.
    SetIdle(true);
    if (aimIK) aimIK->SetEnabled(false);
}

void PlayerCtrl::Atk() {
    if (currentState == PlayerState::Ride) {
        if (currentMount) currentMount->Attack();
        return;
    }
    // In the building view the button places the carried building.
    if (currentViewState == ViewState::BulidingHalf) {
        if (BuildMananger::instance) BuildMananger::instance->PutDownBuilding();
        return;
    }
    // With a gun outside the aiming view, the first press just raises it and fires nothing; the
    // next press, once the view is AtkHalf, attacks. Melee weapons strike at once.
    if (currentViewState == ViewState::AtkHalf || IsMeleeWeapon())
        SwitchState(PlayerState::Atk);
    else if (cameraContrlos)
        cameraContrlos->SwitchCameraView(ViewState::AtkHalf); // raise the gun first
}

void PlayerCtrl::AtkTakeEvent() {
    // On a mount, its own attack distance chooses between shot and melee, and the target list
    // stays empty, so MeleeHit searches its sphere instead.
    const bool riding = currentState == PlayerState::Ride && currentMount;
    const int dis = riding ? currentMount->atkDis : currentWeaponProp->atkDis;
    // The melee target list is refilled on every hit.
    optionalEnemys.clear();
    if (weaponCtrl && !riding) {
        weaponCtrl->SpecialWeaponCheck();
        weaponCtrl->GetOptionalEnamy(static_cast<float>(dis));
    }
    ItemGridData* saved = SavedWeaponSlot();
    // Tested before the distance, so the flamethrower neither casts a ray nor strikes here,
    // whatever its atkDis; it wears the weapon and restarts its flame.
    if (currentWeaponProp->propID == PropID::W_Flamethrower) {
        if (weaponCtrl && saved) weaponCtrl->SetCurrentWeaponHp(*saved, WeaponCtrl::kWearPerUse);
        if (weaponCtrl && weaponCtrl->flamethrowerEffect) {
            // Switching off first makes the effect start over; activating an object that is
            // already active would do nothing.
            weaponCtrl->flamethrowerEffect->SetActive(false);
            weaponCtrl->flamethrowerEffect->SetActive(true);
        }
        PlaySound(currentWeaponProp->sound.c_str(), 1);
    } else if (dis > kFlameReach) {
        PlaySound(currentWeaponProp->sound.c_str(), 1);
        if (GameObject* model = currentWeaponProp->node3D.Get();
            model && model->GetTransform()->ChildCount() > 0) {
            GameObject* flash = model->GetTransform()->GetChild(0)->GetGameObject();
            flash->SetActive(false);
            flash->SetActive(true);
        }
        GunRayMonitor();
        // A shot wears the weapon whether or not it hits, while MeleeHit wears it once for each
        // listed creature in reach.
        if (weaponCtrl && saved) weaponCtrl->SetCurrentWeaponHp(*saved, WeaponCtrl::kWearPerUse);
    } else {
        PlaySound("atk_fist", 1);
        MeleeHit();
    }
}

void PlayerCtrl::MeleeHit() {
    const int atkDis = currentWeaponProp->atkDis;
    // Whole-number division: an atkDis of 250 gives a reach of 2, one of 80 gives 0.
    const float reach = static_cast<float>(atkDis / 100);
    // Health messages carry a change, not a total, so an atkValue of 20 is sent as -20.
    const int damage = -currentWeaponProp->atkValue;
    Transform* own = GetTransform();
    if (optionalEnemys.empty()) {
        // Nothing pre-selected: whatever creature collider is in the sphere, without wear.
        const auto colliders =
            engine::Physics::OverlapSphere(own->Position() + Vector3(0, 1.5f, 0), reach,
                                           engine::LayerMask::GetMask({"Enemy", "BossWeapon"}));
        // The first collider found decides the strike; if its object is inactive, the others are
        // not tried.
        if (colliders.empty() || !colliders[0]->GetGameObject()->ActiveInHierarchy()) return;
        GameObject* creature = AssetsManager::GetParentNode(colliders[0]->GetTransform())->GetGameObject();
        if (AssetsManager::instance) {
            const Vector3 at =
                own->Position() + own->Forward() * (static_cast<float>(atkDis) / 100) + Vector3(0, 1, 0);
            if (GameObject* blood =
                    AssetsManager::instance->GetEffect(PathData::Blood, nullptr, Vector3::zero())) {
                blood->GetTransform()->SetPosition(at);
                // A boss bleeds at its own size.
                if (creature->GetComponent<BossAI>())
                    if (auto* drops = blood->GetComponentInChildren<engine::ParticleSystem>(true))
                        drops->main.startSize = kBossBloodSize;
            }
        }
        // The struck creature stays in the list after the hit, until the next AtkTakeEvent clears
        // it.
        optionalEnemys.emplace_back(creature);
        creature->SendMessage(kCreatureSetHp, damage);
        return;
    }
    ItemGridData* saved = SavedWeaponSlot();
    // The loop walks a copy, because a handler run by SendMessage may change optionalEnemys and
    // would otherwise invalidate the iteration.
    const auto targets = optionalEnemys;
    for (const auto& enemy : targets) {
        // Targets are measured again here, since the list may hold creatures beyond the reach, and
        // a handle can be empty by now.
        if (!enemy || Vector3::Distance(enemy->GetTransform()->Position(), own->Position()) > reach) continue;
        if (weaponCtrl && saved) weaponCtrl->SetCurrentWeaponHp(*saved, WeaponCtrl::kWearPerUse);
        enemy->SendMessage(kCreatureSetHp, damage);
    }
}

bool PlayerCtrl::CrosshairRay(float length, std::uint32_t mask, engine::RaycastHit& hit) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    // The centre of the screen in pixels: (960, 540) at 1920 by 1080. A false result means either
    // no main camera or no hit, and the caller must not read the hit then.
    const Vector3 crosshair(static_cast<float>(engine::Screen::width) / 2,
                            static_cast<float>(engine::Screen::height) / 2, 0);
    return engine::Physics::Raycast(camera->ScreenPointToRay(crosshair), hit, length, mask);
}

void PlayerCtrl::GunRayMonitor() {
    engine::RaycastHit hit;
    // Whole-number division again, here by 1000: an atkDis of 50900 gives a ray of 50.
    const auto length = static_cast<float>(currentWeaponProp->atkDis / 1000);
    if (!CrosshairRay(length, ~engine::LayerMask::GetMask({"notTerrain", "Ignore Raycast"}), hit)) return;
    GameObject* other = hit.gameObject();
    if (other->CompareTag("Enemy")) {
        // The ray meets a collider somewhere in the creature's hierarchy; health and AI are looked
        // up on the node that GetParentNode returns.
        GameObject* owner = AssetsManager::GetParentNode(other->GetTransform())->GetGameObject();
        auto* creature = owner->GetComponent<EnemyAI>();
        if (auto* boss = owner->GetComponent<BossAI>()) boss->SetEffect(hit.point);
        // A corpse no longer lying downed takes no shots: it would only bleed.
        if (creature && creature->aiState == AIState::Die && !creature->isDying) return;
        owner->SendMessage(kCreatureSetHp, -currentWeaponProp->atkValue);
        // A target without EnemyAI still takes the damage above, but has no dizzy state and no aim
        // point to refresh.
        if (!creature) return;
        creature->EnterDizzyState();
        if (creature->aiState == AIState::Die) ChangeAimPoint(hasTarget);
        return;
    }
    const PropID weapon = currentWeaponProp->propID;
    // These two weapons leave no marks on the scenery.
    if (weapon == PropID::W_Stun_Gun || weapon == PropID::W_Flamethrower || !AssetsManager::instance) return;
    const engine::Quaternion facing = engine::Quaternion::LookRotation(hit.normal);
    auto place = [&](const char* effect, Vector3 at, engine::Quaternion rotation) {
        if (GameObject* object = AssetsManager::instance->GetEffect(effect, nullptr, Vector3::zero()))
            object->GetTransform()->SetPositionAndRotation(at, rotation);
    };
    if (other->name == "Water") {
        place("Ripple", hit.point, facing);
        return;
    }
    // Raised by 0.01 so that on level ground the crater does not lie in the same plane as the
    // surface. The half turn points its forward axis into the surface, while the dust keeps facing
    // out along the normal.
    place("Crater", hit.point + Vector3(0, 0.01f, 0), facing * engine::Quaternion::Euler(180, 0, 0));
    place("Dust", hit.point, facing);
}

// Works on changes: hasTarget remembers whether the last hit was a creature, so the panels and the
// aim point get events when that flips and not on each frame.
void PlayerCtrl::AimTargetTracking() {
    if (currentViewState != ViewState::AtkHalf) {
        HideTargetHead();
        return;
    }
    engine::RaycastHit hit;
    const auto length = static_cast<float>(currentWeaponProp->atkDis / 1000);
    if (CrosshairRay(length, engine::Physics::kDefault, hit)) {
        const bool creature = hit.gameObject()->CompareTag("Enemy");
        if (creature == hasTarget) return;
        hasTarget = creature;
        if (creature) {
            targetObj = AssetsManager::GetParentNode(hit.transform())->GetGameObject();
            auto* ai = targetObj->GetComponent<EnemyAI>();
            EventListener::Dispatch(PathData::Event_ShowZooHpProgress, ai);
            if (ai && ai->hpPanel) ai->hpPanel->UpdateHeadPanel(ai, false);
            const auto* boss = targetObj->GetComponent<BossAI>();
            // A corpse no longer lying downed, or a dead boss, still shows its health, but the aim
            // point is not switched to the target look.
            if (ai && ai->aiState == AIState::Die && !ai->isDying) return;
            if (boss && boss->bossState == AIState::Die) return;
        } else {
            HideTargetHead();
            EventListener::Dispatch(PathData::Event_HideZooHpProgress);
        }
        ChangeAimPoint(hasTarget);
    } else if (hasTarget) {
        // The ray met nothing at all, so the target is let go in the same way as when it moves on
        // to scenery.
        HideTargetHead();
        ChangeAimPoint(false);
        EventListener::Dispatch(PathData::Event_HideZooHpProgress);
        hasTarget = false;
    }
}

void PlayerCtrl::HideTargetHead() {
    if (!targetObj) return;
    if (auto* ai = targetObj->GetComponent<EnemyAI>(); ai && ai->hpPanel) ai->hpPanel->DeleyHide();
    // With the handle cleared, further calls return at once; AimTargetTracking calls this every
    // frame outside the aiming view.
    targetObj.Reset();
}

void PlayerCtrl::ChangeAimPoint(bool target) {
    EventListener::Dispatch(PathData::Event_ChangeAimPoint, target);
}

void PlayerCtrl::Pickup() {
    // No resource in reach: the button opens the loot of the creature the player is at.
    if (!currentProp3D) {
        const auto* creature = currentEnemy ? currentEnemy->GetComponent<EnemyAI>() : nullptr;
        if (creature) Screens::Get().ShowPickupAssetsPanel(creature->prop);
        return;
    }
    if (!currentProp3D->mapAssetsGoData) return;
    const auto& tools = currentProp3D->mapAssetsGoData->getTool;
    // Bare-handed goods are not given here: the pickup clip starts, and PickupTakeAnimEvent hands
    // them over.
    if (currentProp3D->IsPickedByHand()) {
        SwitchState(PlayerState::Pickup);
        PlaySound("get", 1);
        return;
    }
    // Forgets the tool of the last gathering, so that PickupDipose cannot wear it if the search
    // below finds nothing.
    gatherWeapon.reset();
    const auto& column = KnapsackManager::Knapsack_EquipmentColumn;
    const auto& pocket = KnapsackManager::Knapsack_Pocket;
    // The first match wins: main weapon, then second weapon, then the pocket.
    for (int index : {Variable::mainWeaponIndex, Variable::viceWeaponIndex}) {
        if (column && Contains(tools, column->propDataList[static_cast<size_t>(index)].propID)) {
            gatherWeapon = GridSlotRef{column, index};
            break;
        }
    }
    if (!gatherWeapon && pocket)
        if (const ItemGridData* slot = KnapsackManager::GetPropArrFirstProp(*pocket, tools))
            gatherWeapon = GridSlotRef{pocket, static_cast<int>(slot - pocket->propDataList.data())};
    if (gatherWeapon) {
        const ItemGridData& tool = *gatherWeapon->Slot();
        // A tool of the kind already in hand is not equipped again. The swap passes isSave as
        // false, unlike the saved weapon equipped in InitPlayerState.
        if (tool.propID != currentWeaponProp->propID) SwitchWeapon(tool, false);
        SwitchState(PlayerState::Pickup);
        return;
    }
    // The first accepted tool picks the hint; when it is neither an axe nor a pickaxe, or the list
    // is empty, the press ends without a message.
    if (IsAxe(tools.empty() ? PropID::Null : tools[0]))
        Screens::Get().ShowToast("需要石斧或者铁斧", true);
    else if (IsPickaxe(tools.empty() ? PropID::Null : tools[0]))
        Screens::Get().ShowToast("需要石镐或者铁镐", true);
}

void PlayerCtrl::PickupTakeAnimEvent() {
    DataManager::SaveScope saveOnce;
    // The resource may have gone out of reach or been destroyed since the clip began, so it is
    // checked again.
    if (!currentProp3D || !currentProp3D->mapAssetsGoData) return;
    Prop3D& prop = *currentProp3D;
    // Resources that need a tool are worked strike by strike: each event gives one strike's yield
    // and the object stays until it breaks.
    if (!prop.IsPickedByHand()) {
        PickupDipose();
        return;
    }
    const auto& row = *prop.mapAssetsGoData;
    const bool chest = row.prop == PropID::D_MainBox;
    if (row.prop == PropID::D_Package) {
        if (DataManager::instance) DataManager::instance->UpdateGold(20);
        Screens::Get().ShowToast("金币 x20", false);
    } else if (!chest && !row.propArr.empty() && KnapsackManager::Knapsack_Pocket) {
        std::vector<KnapsackModule::PropTable> lines;
        // Stops at the shorter of the two lists: three goods with two counts give two lines.
        for (size_t i = 0; i < row.propArr.size() && i < row.countArr.size(); ++i)
            lines.emplace_back(row.propArr[i], row.countArr[i]);
        const auto taken = KnapsackManager::AddPropArr(*KnapsackManager::Knapsack_Pocket, lines,
                                                       KnapsackModule::PropGetType::Gether);
        // With nothing taken, the method returns before the object is hidden, so it can be picked
        // up again once there is room.
        if (taken.empty()) {
            Screens::Get().ShowToast("背包已满", true);
            return;
        }
        ShowTaken(taken);
    }
    // A chest stays where it is; it is filled the first time it is opened.
    if (chest) {
        if (auto* box = prop.GetComponent<MainBoxAssets>()) {
            if (!box->knapsackData) box->InitMainBoxData();
            Screens::Get().ShowPickupAssetsPanel(prop.propID);
        }
        return;
    }
    prop.HideProp();
    // Clearing the target and its button keeps the next press from acting on the hidden object;
    // Pickup then falls through to the loot of a nearby creature.
    currentProp3D.Reset();
    ShowPickButton(false);
}

void PlayerCtrl::PickupDipose() {
    DataManager::SaveScope saveOnce;
    // The slot is looked up anew on each strike, because the tool may have been moved or used up
    // since Pickup chose it; an empty slot ends the strike.
    ItemGridData* tool = gatherWeapon ? gatherWeapon->Slot() : nullptr;
    if (!tool || tool->propID == PropID::Null || !currentProp3D) return;
    Prop3D& prop = *currentProp3D;
    Transform* at = prop.GetTransform();
    const bool wood = IsTree(prop.propID);
    // The chips appear at a child of the resource: the last one for a tree, so index 3 of 4, and
    // the first one otherwise. Without children they appear at the resource itself.
    if (at->ChildCount() > 0) at = at->GetChild(wood ? at->ChildCount() - 1 : 0);
    if (AssetsManager::instance)
        AssetsManager::instance->GetEffect(wood ? "Wood" : "Stone", at, Vector3::zero());
    PlaySound(wood ? "tree" : "mine", 1);
    // The tool wears even if the pocket turns out to be full. This is also the last use of the raw
    // slot pointer, before the extraction, which may add goods to the container it points into.
    if (weaponCtrl) weaponCtrl->SetCurrentWeaponHp(*tool, WeaponCtrl::kWearPerUse);
    const Prop3D::Strike strike = prop.ExtractPickUpProp();
    if (strike.isPocketFull) Screens::Get().ShowToast("背包已满!!!", true);
    ShowTaken(strike.taken);
    // Cleared just when it still points at this object, so that a target chosen meanwhile is kept.
    if (strike.isBroken && currentProp3D.Get() == &prop) currentProp3D.Reset();
    EventListener::Dispatch(PathData::Event_UpdateGoodsTabs);
}

void PlayerCtrl::ShowTaken(const std::vector<KnapsackManager::AddResult>& taken) {
    for (const auto& result : taken)
        Screens::Get().ShowToast(KnapsackManager::AddedText(result), false);
}

int PlayerCtrl::ArmouredDamage(int value, int defence) {
    if (value >= 0) return value;
    // The reduction never exceeds the hit itself, however strong the armour.
    const int reduction = std::max(value * defence / 200, value);
    return value - reduction;
}

void PlayerCtrl::SetHp(int value, bool hitAnim) {
    // In debug mode a hit costs nothing, but the flag is kept so that the sound and the hit
    // animation still play.
    const bool zeroed = ADManager::instance && ADManager::instance->isDebug && value < 0;
    if (zeroed) value = 0;
    // A dead player takes no more damage, while a positive change still gets through.
    if (currentState == PlayerState::Die && value < 0) return;
    int change = value;
    if (value < 0) {
        change = ArmouredDamage(value, weaponCtrl ? weaponCtrl->GetEquipmentDefensValue() : 0);
        EventListener::Dispatch(PathData::Event_ShowHintImageAnim);
        if (engine::Random::Range(0, 3) == 1) Screens::Get().ShowRamdonDialog({"受伤了", "真痛啊", "该死的"});
    }
    if (!DataManager::instance) return;
    DataManager::instance->UpdatePlayerHp(change);
    // Tested after the health is updated, and returns, so that a deadly hit does not also start
    // the hit animation. The state check keeps death from being started twice.
    if (DataManager::instance->saveModuleData.hpValue <= 0 && currentState != PlayerState::Die) {
        Die();
        return;
    }
    // Damage fully absorbed by armour leaves a change of 0, and then there is no sound and no hit
    // state.
    if (change < 0 || zeroed) {
        PlaySound("playerHit", 1);
        if (hitAnim) SwitchState(PlayerState::Hit);
    }
}

void PlayerCtrl::InitPlayerState() {
    if (!DataManager::instance) return;
    SaveModuleData& save = DataManager::instance->saveModuleData;
    const ItemGridData* main = SavedWeaponSlot();
    // An empty or absent main slot is saved as a fist, so saveWeapon holds a value when it is read
    // below.
    save.saveWeapon = main && main->propID != PropID::Null ? *main : ItemGridData(PropID::W_Fist, 1, 0, 0, 0);
    currentWeaponProp = std::make_unique<KnapsackModule::WeaponProp>(save.saveWeapon->propID);
    EventListener::Dispatch(PathData::Event_UpdateGameCtrlMainButton);
    if (weaponCtrl) {
        weaponCtrl->SwitchWeapon(*save.saveWeapon, true);
        weaponCtrl->UpdateEquipments();
    }
    MountManager::Instance().InitMountList();
    // A player saved dead goes through death again.
    if (save.hpValue <= 0) SetHp(-1, true);
}

void PlayerCtrl::UpdatePlayerBodyStrengthProperty() {
    if (!DataManager::instance) return;
    int defence = 0;
    int move = 0;
    if (const auto& column = KnapsackManager::Knapsack_EquipmentColumn)
        for (const ItemGridData& slot : column->propDataList) {
            if (!KnapsackModule::IsEquipment(slot.propID)) continue;
            const KnapsackModule::EquipmentProp piece(slot.propID);
            // Penalties are left out: a piece with negative defence or speed adds nothing to the
            // sums.
            if (piece.defense >= 1) defence += piece.defense;
            if (piece.moveSpeed >= 0) move += piece.moveSpeed;
        }
    SaveModuleData& save = DataManager::instance->saveModuleData;
    // Each value starts from a base of 10: pieces with defence 5 and 8 give 23, and with no
    // equipment it is 10.
    save.defentValue = defence + 10;
    save.moveValue = move + 10;
    save.atkValue = currentWeaponProp->atkValue + 10;
    DataManager::instance->SaveGameData(SaveType::SaveModuleData);
}

void PlayerCtrl::SetJoystickEnable(bool isEnable) {
    if (joystick) {
        joystick->SetEnabled(isEnable);
        joystick->SetMoveEnabled(isEnable);
    }
    // Stops a walk or run at once; during a clip that must finish, or after death, SwitchState
    // ignores it.
    if (!isEnable) SwitchState(PlayerState::Idle);
}

void PlayerCtrl::SetPlayerPosition(Vector3 pos, Vector3 angles) {
    // The camera rig is off while the body jumps to its new place, and is switched on again at the
    // end even if it was off before.
    if (cameraContrlos) cameraContrlos->SetEnabled(false);
    GetTransform()->SetPosition(pos);
    GetTransform()->SetEulerAngles(angles);
    // Speed gathered in a fall before the move must not carry on at the new place.
    fallSpeed = 0;
    if (cameraContrlos) cameraContrlos->SetEnabled(true);
}

void PlayerCtrl::OnAnimatorIK(int /*layer*/) {
    // Both foot targets must exist: the higher index is 4, so the player needs at least five
    // children.
    if (currentState != PlayerState::Ride || !currentMount || !animator ||
        GetTransform()->ChildCount() <= kFootRight)
        return;
    const MountCtrl& mount = *currentMount;
    Transform* left = GetTransform()->GetChild(kFootLeft);
    Transform* right = GetTransform()->GetChild(kFootRight);
    // The mount gives the foot poses in the player's local space. They are written to the foot
    // targets first, so that the loop below can read the world pose the animator is given.
    left->SetLocalPosition(mount.lPos);
    left->SetLocalEulerAngles(mount.lRot);
    right->SetLocalPosition(mount.rPos);
    right->SetLocalEulerAngles(mount.rRot);
    for (auto [goal, foot] : {std::pair{engine::AvatarIKGoal::LeftFoot, left},
                              std::pair{engine::AvatarIKGoal::RightFoot, right}}) {
        animator->SetIKPosition(goal, foot->Position());
        animator->SetIKRotation(goal, foot->Rotation());
        // Weight 1 puts the feet fully on the targets, overriding the riding clip.
        animator->SetIKPositionWeight(goal, 1);
        animator->SetIKRotationWeight(goal, 1);
    }
}

void PlayerCtrl::PlayRunSound() {
    PlaySound("run", 0.3f);
}

void PlayerCtrl::HandleKeyboard() {
    if (engine::Input::GetKeyDown(engine::KeyCode::J)) Atk();
    // H deals the player a hit of 20 through the normal path, so armour applies: with defence 50
    // it costs 15.
    if (engine::Input::GetKeyDown(engine::KeyCode::H)) SetHp(-20, true);
}

void PlayerCtrl::SetMoveSwitch(bool on) {
    // Stops or allows the movement alone; the joystick itself stays enabled, unlike in
    // SetJoystickEnable.
    if (joystick) joystick->SetMoveEnabled(on);
}

void PlayerCtrl::SetIdle(bool idle) {
    // The animator's flag for being out of the attack stance, which is separate from
    // PlayerState::Idle: a running player can have it set.
    if (animator) animator->SetBool("idle", idle);
}

void PlayerCtrl::CrossFade(const char* state, float seconds, int layer) {
    if (animator) animator->CrossFadeInFixedTime(state, seconds, layer);
}

void PlayerCtrl::SetLayerWeight(int layer, float weight) {
    // Layers the animator does not have are skipped, and LayerWeight reports them as 0, so
    // ExitState takes them as not playing.
    if (animator && layer < animator->LayerCount()) animator->SetLayerWeight(layer, weight);
}

float PlayerCtrl::LayerWeight(int layer) const {
    return animator && layer < animator->LayerCount() ? animator->GetLayerWeight(layer) : 0;
}

void PlayerCtrl::PlaySound(const char* clip, float volume) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(clip, volume);
}

void PlayerCtrl::ShowPickButton(bool show) {
    EventListener::Dispatch(PathData::Event_UpdatePickButtonUpActive, show);
}
