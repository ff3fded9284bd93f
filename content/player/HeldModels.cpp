#include "content/player/HeldModels.h"

#include "content/world/WorldShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string>

using castaway::WorldShapes;
using engine::Color;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
using KnapsackModule::EquipmentType;
using KnapsackModule::PropID;

namespace {

const Color kWood = WorldShapes::Hex("#8A6A45");
const Color kStone = WorldShapes::Hex("#8E8E86");
const Color kIron = WorldShapes::Hex("#B8BEC6");
const Color kBone = WorldShapes::Hex("#E9E0C8");
const Color kGunMetal = WorldShapes::Hex("#3A3A40");
const Color kRocket = WorldShapes::Hex("#556B3A");

// Shafts lie along +z: a cylinder turned onto its side.
void Shaft(Transform* m, float from, float to, float thick, Color colour) {
    WorldShapes::Part(m, "shaft", PrimitiveType::Cylinder, {0, 0, (from + to) / 2}, {thick, to - from, thick},
                      colour, {90, 0, 0});
}

void Box(Transform* m, const char* name, Vector3 at, Vector3 size, Color colour) {
    WorldShapes::Part(m, name, PrimitiveType::Cube, at, size, colour);
}

// Cloth, fur and iron, in the order the pieces come in.
Color Material(PropID piece) {
    static const Color kColours[] = {WorldShapes::Hex("#C9B48A"), WorldShapes::Hex("#7A5532"),
                                     WorldShapes::Hex("#8C9299")};
    return kColours[(static_cast<int>(piece) - static_cast<int>(PropID::E_Cloth_Cap)) / 5];
}

Transform* On(Transform* model, const char* part) {
    engine::GameObject* holder = engine::GameObject::Create(part, model);
    holder->layer = model->GetGameObject()->layer;
    return holder->GetTransform();
}

} // namespace

namespace HeldModels {

EquipmentType SlotOf(PropID piece) {
    // Each material comes as cap, clothing, glove, pants and shoes.
    static constexpr EquipmentType kOrder[] = {EquipmentType::Cap, EquipmentType::Clothing,
                                               EquipmentType::Glove, EquipmentType::Pants,
                                               EquipmentType::Shoe};
    return kOrder[(static_cast<int>(piece) - static_cast<int>(PropID::E_Cloth_Cap)) % 5];
}

void AddWeaponShape(Transform* m, PropID weapon) {
    switch (weapon) {
    case PropID::W_Fist:
        break;
    case PropID::W_Rock_Axe:
    case PropID::W_Iron_Axe:
        // A socket round the shaft and a broad rounded bit above it.
        Shaft(m, -0.1f, 0.62f, 0.045f, kWood);
        Box(m, "head", {0, 0.03f, 0.55f}, {0.06f, 0.1f, 0.1f}, weapon == PropID::W_Rock_Axe ? kStone : kIron);
        WorldShapes::Part(m, "blade", PrimitiveType::Cylinder, {0, 0.12f, 0.55f}, {0.2f, 0.025f, 0.18f},
                          weapon == PropID::W_Rock_Axe ? kStone : kIron, {0, 0, 90});
        break;
    case PropID::W_Rock_PickAxe:
    case PropID::W_Iron_PickAxe:
        Shaft(m, -0.1f, 0.62f, 0.045f, kWood);
        WorldShapes::Part(m, "head", PrimitiveType::Capsule, {0, 0, 0.58f}, {0.05f, 0.46f, 0.05f},
                          weapon == PropID::W_Rock_PickAxe ? kStone : kIron);
        break;
    case PropID::W_Wood_Spear:
    case PropID::W_Iron_Spear:
        // Held near its middle, so that hanging at rest its tip stays above the ground.
        Shaft(m, -0.75f, 0.65f, 0.04f, kWood);
        WorldShapes::Part(m, "tip", PrimitiveType::Cone, {0, 0, 0.73f}, {0.07f, 0.18f, 0.07f},
                          weapon == PropID::W_Wood_Spear ? kStone : kIron, {90, 0, 0});
        break;
    case PropID::W_Bone_Knife:
    case PropID::W_Iron_Knife:
        Shaft(m, -0.06f, 0.08f, 0.04f, kWood);
        Box(m, "blade", {0, 0.01f, 0.24f}, {0.02f, 0.06f, 0.3f},
            weapon == PropID::W_Bone_Knife ? kBone : kIron);
        break;
    case PropID::W_Mack:
        Shaft(m, -0.1f, 0.5f, 0.05f, kWood);
        WorldShapes::Part(m, "head", PrimitiveType::Sphere, {0, 0, 0.58f}, {0.18f, 0.18f, 0.2f}, kIron);
        break;
    case PropID::W_Small_RPG:
    case PropID::W_Big_RPG:
        Shaft(m, -0.45f, 0.75f, weapon == PropID::W_Big_RPG ? 0.16f : 0.12f, kRocket);
        Box(m, "grip", {0, -0.1f, 0.05f}, {0.05f, 0.14f, 0.06f}, kGunMetal);
        break;
    default: // the guns
        Box(m, "body", {0, 0.02f, 0.12f}, {0.07f, 0.1f, 0.36f}, kGunMetal);
        Shaft(m, 0.3f, 0.62f, 0.04f, kGunMetal);
        Box(m, "grip", {0, -0.08f, 0.0f}, {0.05f, 0.14f, 0.06f}, kWood);
        if (weapon != PropID::W_Hand_Gun && weapon != PropID::W_Stun_Gun)
            Box(m, "stock", {0, -0.01f, -0.14f}, {0.06f, 0.1f, 0.2f}, kWood);
        break;
    }
}

void AddArmourShape(Transform* m, PropID piece) {
    const Color colour = Material(piece);
    switch (SlotOf(piece)) {
    case EquipmentType::Cap: {
        Transform* head = On(m, "head");
        WorldShapes::Part(head, "brim", PrimitiveType::Cylinder, {0, 0.23f, 0}, {0.36f, 0.03f, 0.36f},
                          colour);
        WorldShapes::Part(head, "crown", PrimitiveType::Sphere, {0, 0.25f, -0.01f}, {0.28f, 0.16f, 0.28f},
                          colour);
        break;
    }
    case EquipmentType::Clothing:
        WorldShapes::Part(On(m, "spine"), "vest", PrimitiveType::Cube, {0, 0.26f, 0}, {0.43f, 0.43f, 0.25f},
                          colour);
        break;
    case EquipmentType::Glove:
        for (const char* hand : {"hand_L", "hand_R"})
            WorldShapes::Part(On(m, hand), "glove", PrimitiveType::Sphere, {0, 0, 0}, {0.13f, 0.14f, 0.13f},
                              colour);
        break;
    case EquipmentType::Pants:
        WorldShapes::Part(On(m, "hips"), "pants", PrimitiveType::Cube, {0, -0.02f, 0}, {0.39f, 0.24f, 0.25f},
                          colour);
        break;
    default:
        for (const char* foot : {"foot_L", "foot_R"})
            WorldShapes::Part(On(m, foot), "shoe", PrimitiveType::Cube, {0, -0.02f, 0.05f},
                              {0.14f, 0.1f, 0.25f}, colour);
        break;
    }
}

} // namespace HeldModels
