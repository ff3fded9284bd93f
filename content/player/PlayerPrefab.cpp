#include "content/player/PlayerPrefab.h"

#include "content/effects/EffectPrefabs.h"

#include "content/player/PlayerAnimator.h"
#include "content/world/WorldShapes.h"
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

using castaway::WorldShapes;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
using KnapsackModule::EquipmentType;
using KnapsackModule::PropID;

namespace {

constexpr float kHeight = 1.8f;
constexpr float kReach = 0.9f;
// Follow rate of the camera: about a second to settle on a new offset.
constexpr float kCameraFollowRate = 5;

GameObject* Child(const std::string& name, Transform* parent, Vector3 position = Vector3::zero()) {
    GameObject* child = GameObject::Create(name, parent);
    child->GetTransform()->SetLocalPosition(position);
    child->layer = parent->GetGameObject()->layer;
    return child;
}

bool IsRocketLauncher(PropID id) {
    return id == PropID::W_Small_RPG || id == PropID::W_Big_RPG;
}

// One model per weapon, named after it, in the right hand: its first child aims (the muzzle), a rocket
// launcher's second child launches.
void AddWeaponModels(Transform* weaponParent) {
    for (int id = static_cast<int>(PropID::W_Fist); id <= static_cast<int>(PropID::W_HeavyShot_Gun); ++id) {
        const auto weapon = static_cast<PropID>(id);
        GameObject* model = Child(std::string(KnapsackModule::EnumName(weapon)), weaponParent);
        Child("muzzle", model->GetTransform(), Vector3(0, 0, 0.6f));
        // Rockets fly along their -up axis: turned so that it points forward.
        if (IsRocketLauncher(weapon))
            Child("launchPoint", model->GetTransform(), Vector3(0, 0.05f, 0.8f))
                ->GetTransform()
                ->SetLocalEulerAngles(Vector3(-90, 0, 0));
        if (weapon != PropID::W_Fist) {
            const bool gun = id >= static_cast<int>(PropID::W_Fusee_Gun);
            WorldShapes::Part(model->GetTransform(), "shape", PrimitiveType::Cube, Vector3(0, 0, 0.3f),
                              gun ? Vector3(0.08f, 0.12f, 0.6f) : Vector3(0.05f, 0.05f, 0.7f),
                              WorldShapes::Hex(gun ? "#3A3A40" : "#8A6A45"));
        }
        model->SetActive(false);
    }
}

EquipmentType SlotOf(PropID id) {
    // Each material comes as cap, clothing, glove, pants and shoes.
    static constexpr EquipmentType kOrder[] = {EquipmentType::Cap, EquipmentType::Clothing,
                                               EquipmentType::Glove, EquipmentType::Pants,
                                               EquipmentType::Shoe};
    return kOrder[(static_cast<int>(id) - static_cast<int>(PropID::E_Cloth_Cap)) % 5];
}

// Cloth, fur and iron pieces in their own colours, on the part of the body they dress.
void AddArmourShape(Transform* model, EquipmentType slot, int id) {
    static constexpr const char* kColours[] = {"#C9B48A", "#7A5532", "#8C9299"};
    const engine::Color colour = WorldShapes::Hex(kColours[(id - static_cast<int>(PropID::E_Cloth_Cap)) / 5]);
    switch (slot) {
    case EquipmentType::Cap:
        WorldShapes::Part(model, "shape", PrimitiveType::Cylinder, {0, 1.72f, 0}, {0.32f, 0.12f, 0.32f},
                          colour);
        break;
    case EquipmentType::Clothing:
        WorldShapes::Part(model, "shape", PrimitiveType::Cube, {0, 1.2f, 0}, {0.52f, 0.5f, 0.34f}, colour);
        break;
    case EquipmentType::Glove:
        WorldShapes::Part(model, "shape", PrimitiveType::Cube, {0.3f, 1.0f, 0.1f}, {0.1f, 0.1f, 0.1f},
                          colour);
        break;
    case EquipmentType::Pants:
        WorldShapes::Part(model, "shape", PrimitiveType::Cube, {0, 0.6f, 0}, {0.46f, 0.5f, 0.3f}, colour);
        break;
    default:
        WorldShapes::Part(model, "shape", PrimitiveType::Cube, {0, 0.06f, 0.04f}, {0.42f, 0.12f, 0.3f},
                          colour);
        break;
    }
}

void AddArmourModels(Transform* equipmentParent) {
    for (int id = static_cast<int>(PropID::E_Cloth_Cap); id <= static_cast<int>(PropID::E_Armoured_Shoe);
         ++id) {
        const auto piece = static_cast<PropID>(id);
        GameObject* model = Child(std::string(KnapsackModule::EnumName(piece)), equipmentParent);
        const EquipmentType slot = SlotOf(piece);
        model->AddComponent<EquipmentModelData>()->equipmentType = slot;
        AddArmourShape(model->GetTransform(), slot, id);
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
    reach->SetTrigger(true);
    reach->SetRadius(kReach);
    reach->SetCenter(Vector3(0, kHeight / 2, 0));

    player->AddComponent<engine::Animator>()->SetController(PlayerAnimatorController());
    player->AddComponent<engine::AimIK>()->SetEnabled(false);
    auto* weaponCtrl = player->AddComponent<WeaponCtrl>();
    auto* ctrl = player->AddComponent<PlayerCtrl>();
    player->AddComponent<EaseCtrl>();

    GameObject* model = Child("body", t);
    WorldShapes::Part(model->GetTransform(), "torso", PrimitiveType::Capsule, {0, 0.85f, 0},
                      {0.5f, 1.4f, 0.32f}, WorldShapes::Hex("#D9A066"));
    WorldShapes::Part(model->GetTransform(), "head", PrimitiveType::Sphere, {0, 1.62f, 0}, {0.3f, 0.3f, 0.3f},
                      WorldShapes::Hex("#E8B98A"));
    GameObject* weapons = Child("weaponParent", t, Vector3(0.3f, 1.1f, 0.25f));
    AddWeaponModels(weapons->GetTransform());
    GameObject* armour = Child("equipmentParent", t);
    AddArmourModels(armour->GetTransform());
    Child("leftFootTarget", t, Vector3(-0.12f, 0, 0));
    Child("rightFootTarget", t, Vector3(0.12f, 0, 0));
    GameObject* preview = Child("knapsasckCamera", t, Vector3(0, 1.2f, 2.2f));
    preview->GetTransform()->SetLocalEulerAngles(Vector3(0, 180, 0));
    preview->AddComponent<engine::Camera>()->depth = 1;
    preview->SetActive(false);

    // The flamethrower's flame streams from its muzzle; it plays while an attack restarts it.
    GameObject* flame = castaway::EffectPrefabs::FlamethrowerFlame();
    flame->GetTransform()->SetParent(t, false);
    flame->GetComponent<FixParticlePos>()->target = weapons->GetTransform()->Find(
        std::string(KnapsackModule::EnumName(PropID::W_Flamethrower)) + "/muzzle");
    flame->SetActive(false);
    weaponCtrl->flamethrowerEffect = flame;

    ctrl->Character = body;
    ctrl->weaponParent = weapons->GetTransform();
    ctrl->equipmentParent = armour->GetTransform();
    ctrl->knapsasckCamera = preview;
    return player;
}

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
