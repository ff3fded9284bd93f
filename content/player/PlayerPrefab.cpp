/*
 * Assembles the castaway and its follow camera as object trees. BuildPlayer puts physics,
 * animation and control components on the root, hangs the figure, the weapon and armour holders,
 * the foot targets, the preview camera and the flame under it, and then hands those objects to the
 * components that need them. Weapon and armour models are made up front and left inactive. The
 * order of children under the root and under a weapon model carries meaning, so the order of the
 * calls here does too.
 */
#include "content/player/PlayerPrefab.h"

#include "content/effects/EffectPrefabs.h"

#include "content/player/CastawayFade.h"
#include "content/player/CastawayFigure.h"
#include "content/player/CastawayPose.h"
#include "content/player/HeldModels.h"
#include "content/player/PlayerAnimator.h"
#include "engine/anim/AimIK.h"
#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/records/EnumNames.h"
#include "game/core/records/PropID.h"
#include "game/player/CameraControls.h"
#include "game/player/EaseCtrl.h"
#include "game/player/EquipmentModelData.h"
#include "game/player/FixParticlePos.h"
#include "game/player/PlayerCtrl.h"
#include "game/player/WeaponCtrl.h"

#include <string>

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using KnapsackModule::PropID;

namespace {

// The capsule is centred at half of this, 0.9, so it spans 0 to 1.8 and the player's origin lies
// at the feet.
constexpr float kHeight = 1.8f;
// Half the height, so the trigger sphere around the same centre runs from the ground (0.9 - 0.9 =
// 0) to the crown (1.8).
constexpr float kReach = 0.9f;
// Follow rate of the camera: about a second to settle on a new offset.
constexpr float kCameraFollowRate = 5;

// Copies the parent's layer at the moment of creation, so the parent must not be null and needs
// its layer set first.
GameObject* Child(const std::string& name, Transform* parent, Vector3 position = Vector3::zero()) {
    GameObject* child = GameObject::Create(name, parent);
    child->GetTransform()->SetLocalPosition(position);
    child->layer = parent->GetGameObject()->layer;
    return child;
}

// Decides which weapons get a second marker child in AddWeaponModels; a new launcher id has to be
// added here to receive one.
bool IsRocketLauncher(PropID id) {
    return id == PropID::W_Small_RPG || id == PropID::W_Big_RPG;
}

// One model per weapon, named after it, in the right hand: its first child aims (the muzzle), a rocket
// launcher's second child launches.
void AddWeaponModels(Transform* weaponParent) {
    // Walks the enum by number with both ends included: the ids in this range must stay
    // contiguous, and one inserted between the ends gets a model too.
    for (int id = static_cast<int>(PropID::W_Fist); id <= static_cast<int>(PropID::W_HeavyShot_Gun); ++id) {
        const auto weapon = static_cast<PropID>(id);
        GameObject* model = Child(std::string(KnapsackModule::EnumName(weapon)), weaponParent);
        // Made before anything else under the model, so that it stays child 0 and the launch point
        // becomes child 1.
        Child("muzzle", model->GetTransform(), Vector3(0, 0, 0.6f));
        // Rockets fly along their -up axis: turned so that it points forward.
        if (IsRocketLauncher(weapon))
            Child("launchPoint", model->GetTransform(), Vector3(0, 0.05f, 0.8f))
                ->GetTransform()
                ->SetLocalEulerAngles(Vector3(-90, 0, 0));
        // Added after the markers, so that the shape's own children cannot take their places.
        HeldModels::AddWeaponShape(model->GetTransform(), weapon);
        model->SetActive(false);
    }
}

// Follows the weapons' scheme: one inactive model per id in the range, which must be contiguous
// here as well. The slot is stored on the model, so a piece's slot can be read from the object
// itself.
void AddArmourModels(Transform* equipmentParent) {
    for (int id = static_cast<int>(PropID::E_Cloth_Cap); id <= static_cast<int>(PropID::E_Armoured_Shoe);
         ++id) {
        const auto piece = static_cast<PropID>(id);
        GameObject* model = Child(std::string(KnapsackModule::EnumName(piece)), equipmentParent);
        model->AddComponent<EquipmentModelData>()->equipmentType = HeldModels::SlotOf(piece);
        HeldModels::AddArmourShape(model->GetTransform(), piece);
        model->SetActive(false);
    }
}

} // namespace

GameObject* BuildPlayer() {
    GameObject* player = GameObject::Create("Player");
    player->tag = "Player";
    player->layer = engine::LayerMask::NameToLayer("Player");
    Transform* t = player->GetTransform();

    auto* body = player->AddComponent<engine::CharacterController>();
    body->SetRadius(0.35f);
    body->SetHeight(kHeight);
    body->SetCenter(Vector3(0, kHeight / 2, 0));
    auto* reach = player->AddComponent<engine::SphereCollider>();
    // A trigger does not block movement, so the sphere can be much wider than the solid capsule
    // (0.9 against 0.35).
    reach->SetTrigger(true);
    reach->SetRadius(kReach);
    reach->SetCenter(Vector3(0, kHeight / 2, 0));

    player->AddComponent<engine::Animator>()->SetController(PlayerAnimatorController());
    player->AddComponent<engine::AimIK>()->SetEnabled(false);
    auto* weaponCtrl = player->AddComponent<WeaponCtrl>();
    auto* ctrl = player->AddComponent<PlayerCtrl>();
    player->AddComponent<EaseCtrl>();

    // Child indices under the root count from here: body 0, weaponParent 1, equipmentParent 2,
    // foot targets 3 and 4, preview camera 5, flame 6. Add new children after the foot targets, or
    // their indices shift.
    GameObject* model = Child("body", t);
    BuildCastawayFigure(model->GetTransform());
    // Held in the right hand and worn on the body: the pose moves them there each frame.
    GameObject* weapons = Child("weaponParent", t, Vector3(0.3f, 0.8f, 0.05f));
    AddWeaponModels(weapons->GetTransform());
    GameObject* armour = Child("equipmentParent", t);
    AddArmourModels(armour->GetTransform());
    Child("leftFootTarget", t, Vector3(-0.12f, 0, 0));
    Child("rightFootTarget", t, Vector3(0.12f, 0, 0));
    GameObject* preview = Child("knapsasckCamera", t, Vector3(0, 1.2f, 2.2f));
    // The camera stands 2.2 in front of the castaway, so it has to turn by 180 degrees to look
    // back at it.
    preview->GetTransform()->SetLocalEulerAngles(Vector3(0, 180, 0));
    auto* previewCamera = preview->AddComponent<engine::Camera>();
    previewCamera->depth = 1;
    // Only the castaway, on the inventory's backdrop colour.
    previewCamera->cullingMask = 1 << player->layer;
    previewCamera->clearFlags = engine::CameraClearFlags::SolidColor;
    previewCamera->backgroundColor = engine::Color(0.36f, 0.28f, 0.20f, 1);
    preview->SetActive(false);

    // The flamethrower's flame streams from its muzzle; it plays while an attack restarts it.
    GameObject* flame = castaway::EffectPrefabs::FlamethrowerFlame();
    flame->GetTransform()->SetParent(t, false);
    // Finds the muzzle by path, so AddWeaponModels must have run before and the marker must keep
    // its name.
    flame->GetComponent<FixParticlePos>()->target = weapons->GetTransform()->Find(
        std::string(KnapsackModule::EnumName(PropID::W_Flamethrower)) + "/muzzle");
    flame->SetActive(false);
    weaponCtrl->flamethrowerEffect = flame;

    player->AddComponent<CastawayFade>();
    auto* pose = player->AddComponent<CastawayPose>();
    pose->weaponParent = weapons->GetTransform();
    pose->equipmentParent = armour->GetTransform();

    // Every part on the player's layer, so that the preview camera sees all it wears and holds.
    for (Transform* part : player->GetComponentsInChildren<Transform>(true))
        part->GetGameObject()->layer = player->layer;

    ctrl->Character = body;
    ctrl->weaponParent = weapons->GetTransform();
    ctrl->equipmentParent = armour->GetTransform();
    ctrl->knapsasckCamera = preview;
    return player;
}

// The camera and Origin start at the same offset. Origin is the camera's sibling, not its child,
// so it keeps marking that place under the pivot when the camera itself is moved.
GameObject* BuildCameraRig() {
    GameObject* pivot = GameObject::Create("CameraPivot");
    pivot->layer = engine::LayerMask::NameToLayer("Ignore Raycast");
    GameObject* camera = GameObject::Create("Main Camera", pivot->GetTransform());
    camera->tag = "MainCamera";
    camera->GetTransform()->SetLocalPosition(CameraControls::kOverallOffset);
    camera->AddComponent<engine::Camera>();
    GameObject* origin = GameObject::Create("Origin", pivot->GetTransform());
    origin->GetTransform()->SetLocalPosition(CameraControls::kOverallOffset);
    auto* controls = camera->AddComponent<CameraControls>();
    controls->CameraPivot = pivot;
    controls->Origin = origin->GetTransform();
    controls->TargetBodyRotateLerp = kCameraFollowRate;
    return pivot;
}
