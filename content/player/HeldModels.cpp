/*
 * Builds held weapons and worn armour out of coloured primitives under a model transform the
 * caller passes in. A weapon's parts go straight under the model, with its length along +z. An
 * armour piece goes from its PropID through a material index and a slot to one builder, which
 * hangs the primitives on holders named after the figure's pivots. Those names are the link to the
 * body: CastawayPose::Follow matches them to the parts a worn piece follows, and AddArmourShape
 * looks up rest positions by them, once the builder has made the holders.
 */
#include "content/player/HeldModels.h"

#include "content/player/CastawayFigure.h"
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
    // The length goes into y because the 90 degree turn about x brings the cylinder's y axis onto
    // z. From -0.1 to 0.62 gives a centre at z 0.26 and a length of 0.72.
    WorldShapes::Part(m, "shaft", PrimitiveType::Cylinder, {0, 0, (from + to) / 2}, {thick, to - from, thick},
                      colour, {90, 0, 0});
}

void Box(Transform* m, const char* name, Vector3 at, Vector3 size, Color colour) {
    WorldShapes::Part(m, name, PrimitiveType::Cube, at, size, colour);
}

// Cloth, fur or iron, in the order the pieces come in.
int MaterialIndex(PropID piece) {
    // Relies on the armour ids running without gaps from E_Cloth_Cap, five to a material. An id 7
    // past the cloth cap gives 7 / 5 = 1, fur, while SlotOf takes 7 % 5 = 2, the glove. An id
    // outside those fifteen would index past the colour table.
    return (static_cast<int>(piece) - static_cast<int>(PropID::E_Cloth_Cap)) / 5;
}

Color Material(PropID piece) {
    // In the order of kOfCloth, kOfFur and kOfIron, since MaterialIndex picks the entry directly;
    // a new material needs an entry here as well as a constant.
    static const Color kColours[] = {WorldShapes::Hex("#C9B48A"), WorldShapes::Hex("#7A5532"),
                                     WorldShapes::Hex("#8C9299")};
    return kColours[MaterialIndex(piece)];
}

// Makes an empty child that stands for one pivot of the figure. The name must match a pivot
// exactly: Follow leaves a child alone when it finds no bone of that name. The primitives hang
// below the holder, so they keep their offsets from the joint as it turns.
Transform* On(Transform* model, const char* part) {
    engine::GameObject* holder = engine::GameObject::Create(part, model);
    holder->layer = model->GetGameObject()->layer;
    return holder->GetTransform();
}

constexpr int kOfCloth = 0;
constexpr int kOfFur = 1;
constexpr int kOfIron = 2;

// Darkens below 1 and lightens above it, leaving alpha as it is. Nothing is clamped here; the
// factors above 1 are used on fur and iron, whose base colours are dark enough to stay in range:
// fur's red of 0x7A, about 0.48, becomes 0.62 at 1.3.
Color Shade(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// Position and turn are relative to the holder from On, so an offset is measured from the joint: a
// negative y runs down a hanging limb.
void Piece(Transform* on, const char* name, PrimitiveType type, Vector3 at, Vector3 size, Color colour,
           Vector3 euler = Vector3::zero()) {
    WorldShapes::Part(on, name, type, at, size, colour, euler);
}

// A brimmed cloth hat, a fur hat with ear flaps, or an iron helm with a nose guard.
void Helmet(Transform* m, int material, Color colour) {
    Transform* head = On(m, "head");
    if (material == kOfCloth) {
        Piece(head, "brim", PrimitiveType::Cylinder, {0, 0.23f, 0}, {0.36f, 0.03f, 0.36f}, colour);
        Piece(head, "crown", PrimitiveType::Sphere, {0, 0.25f, -0.01f}, {0.28f, 0.16f, 0.28f}, colour);
        Piece(head, "band", PrimitiveType::Cylinder, {0, 0.26f, -0.01f}, {0.285f, 0.04f, 0.285f},
              Shade(colour, 0.75f));
        // Cloth ends here, before the dome that fur and iron share.
        return;
    }
    Piece(head, "dome", PrimitiveType::Sphere, {0, 0.2f, -0.015f}, {0.3f, 0.26f, 0.3f}, colour);
    if (material == kOfFur) {
        for (float side : {-1.0f, 1.0f})
            Piece(head, "flap", PrimitiveType::Capsule, {side * 0.13f, 0.1f, -0.01f}, {0.06f, 0.16f, 0.11f},
                  colour);
        Piece(head, "rim", PrimitiveType::Cylinder, {0, 0.17f, -0.015f}, {0.31f, 0.05f, 0.31f},
              Shade(colour, 1.3f));
        return;
    }
    Piece(head, "rim", PrimitiveType::Cylinder, {0, 0.15f, -0.015f}, {0.31f, 0.03f, 0.31f},
          Shade(colour, 0.8f));
    Piece(head, "noseGuard", PrimitiveType::Cube, {0, 0.15f, 0.145f}, {0.035f, 0.13f, 0.025f}, colour);
    Piece(head, "crest", PrimitiveType::Cube, {0, 0.31f, -0.02f}, {0.03f, 0.05f, 0.26f}, Shade(colour, 0.8f));
}

// A shirt over the chest and shoulders with sleeves on the upper arms: cloth with a laced front,
// fur with a shaggy collar and hem, iron as a breastplate with round shoulder guards.
void Shirt(Transform* m, int material, Color colour) {
    Transform* spine = On(m, "spine");
    // Fur is 0.03 thicker all round the trunk and sleeves: its torso is 0.45 wide where cloth and
    // iron have 0.42. Its hem, 0.47 wide, is sized to show beyond that, so change the two
    // together.
    const float bulk = material == kOfFur ? 0.03f : 0.0f;
    Piece(spine, "torso", PrimitiveType::Cube, {0, 0.24f, 0}, {0.42f + bulk, 0.46f, 0.24f + bulk}, colour);
    Piece(spine, "shoulders", PrimitiveType::Capsule, {0, 0.43f, 0}, {0.22f + bulk, 0.58f, 0.22f + bulk},
          colour, {0, 0, 90});
    if (material == kOfCloth) {
        // The torso's front face is at z 0.12, half its 0.24 depth. The lacing, 0.01 thick about
        // 0.121, reaches 0.126 and so shows in front of the cloth instead of being buried in it.
        Piece(spine, "lacing", PrimitiveType::Cube, {0, 0.34f, 0.121f}, {0.03f, 0.16f, 0.01f},
              Shade(colour, 0.6f));
    } else if (material == kOfFur) {
        Piece(spine, "collar", PrimitiveType::Capsule, {0, 0.47f, -0.01f}, {0.14f, 0.36f, 0.2f},
              Shade(colour, 1.3f), {0, 0, 90});
        Piece(spine, "hem", PrimitiveType::Cube, {0, 0.03f, 0}, {0.47f, 0.07f, 0.29f}, Shade(colour, 1.3f));
    } else {
        Piece(spine, "plate", PrimitiveType::Sphere, {0, 0.28f, 0.09f}, {0.38f, 0.4f, 0.1f},
              Shade(colour, 1.1f));
        Piece(spine, "belt", PrimitiveType::Cube, {0, 0.03f, 0}, {0.44f, 0.06f, 0.26f}, Shade(colour, 0.6f));
    }
    for (const char* shoulder : {"shoulder_L", "shoulder_R"}) {
        // The sleeves get holders of their own, apart from the torso's, because the shoulders turn
        // separately from the spine.
        Transform* arm = On(m, shoulder);
        Piece(arm, "sleeve", PrimitiveType::Capsule, {0, -0.1f, 0}, {0.15f + bulk, 0.3f, 0.15f + bulk},
              colour);
        if (material == kOfIron)
            Piece(arm, "pauldron", PrimitiveType::Sphere, {0, 0.0f, 0}, {0.19f, 0.14f, 0.19f},
                  Shade(colour, 1.1f));
    }
}

// Mittens with a cuff over the wrist; iron ones with a plate over the back of the hand.
void Gloves(Transform* m, int material, Color colour) {
    for (const char* side : {"_L", "_R"}) {
        Transform* hand = On(m, (std::string("hand") + side).c_str());
        Piece(hand, "glove", PrimitiveType::Sphere, {0, 0, 0}, {0.13f, 0.14f, 0.13f}, colour);
        // The cuff hangs on the elbow pivot, 0.2 below it, so that it stays with the forearm; only
        // the glove and its plate belong to the hand. The piece therefore has four holders, two
        // for each side.
        Transform* forearm = On(m, (std::string("elbow") + side).c_str());
        const float cuff = material == kOfCloth ? 0.12f : 0.14f;
        Piece(forearm, "cuff", PrimitiveType::Cylinder, {0, -0.2f, 0}, {cuff, 0.1f, cuff},
              material == kOfFur ? Shade(colour, 1.3f) : Shade(colour, 0.85f));
        if (material == kOfIron)
            Piece(hand, "plate", PrimitiveType::Cube, {0, 0.01f, 0.05f}, {0.1f, 0.09f, 0.04f},
                  Shade(colour, 1.1f));
    }
}

// Trousers down to the ankles over the seat, thighs and shins; fur ones bound at the knee, iron
// ones with knee cops and shin plates.
void Trousers(Transform* m, int material, Color colour) {
    Piece(On(m, "hips"), "seat", PrimitiveType::Cube, {0, -0.01f, 0}, {0.38f, 0.22f, 0.24f}, colour);
    for (const char* side : {"_L", "_R"}) {
        Transform* thigh = On(m, (std::string("leg") + side).c_str());
        Piece(thigh, "thigh", PrimitiveType::Capsule, {0, -0.21f, 0}, {0.17f, 0.5f, 0.17f}, colour);
        // Thigh and shin sit on separate pivots so that the trousers bend at the knee. The 0.5
        // long thigh reaches past the knee's end of the leg and overlaps the shin, which helps
        // cover the joint.
        Transform* shin = On(m, (std::string("knee") + side).c_str());
        Piece(shin, "shin", PrimitiveType::Capsule, {0, -0.18f, 0}, {0.13f, 0.4f, 0.13f}, colour);
        if (material == kOfFur)
            Piece(shin, "binding", PrimitiveType::Cylinder, {0, -0.02f, 0}, {0.15f, 0.05f, 0.15f},
                  Shade(colour, 1.3f));
        if (material == kOfIron) {
            Piece(shin, "kneeCop", PrimitiveType::Sphere, {0, 0, 0.03f}, {0.14f, 0.13f, 0.12f},
                  Shade(colour, 1.1f));
            Piece(shin, "greave", PrimitiveType::Cube, {0, -0.2f, 0.05f}, {0.1f, 0.3f, 0.05f},
                  Shade(colour, 1.1f));
        }
    }
}

// Cloth wraps, fur boots up the shin, or iron shoes with a plate over the toes.
void Shoes(Transform* m, int material, Color colour) {
    for (const char* side : {"_L", "_R"}) {
        Transform* foot = On(m, (std::string("foot") + side).c_str());
        // Common to the three materials; the foot points along +z, so the shoe is set 0.05 forward
        // of the ankle pivot.
        Piece(foot, "shoe", PrimitiveType::Cube, {0, -0.02f, 0.05f}, {0.14f, 0.1f, 0.25f}, colour);
        if (material == kOfCloth) {
            Piece(foot, "wrap", PrimitiveType::Cylinder, {0, 0.04f, 0}, {0.13f, 0.06f, 0.13f},
                  Shade(colour, 0.8f));
        } else if (material == kOfFur) {
            Piece(foot, "shaft", PrimitiveType::Cylinder, {0, 0.1f, 0}, {0.15f, 0.18f, 0.15f}, colour);
            Piece(foot, "rim", PrimitiveType::Cylinder, {0, 0.19f, 0}, {0.17f, 0.04f, 0.17f},
                  Shade(colour, 1.3f));
        } else {
            Piece(foot, "toecap", PrimitiveType::Cube, {0, 0.02f, 0.12f}, {0.15f, 0.06f, 0.1f},
                  Shade(colour, 1.1f));
            Piece(foot, "ankle", PrimitiveType::Cylinder, {0, 0.06f, 0}, {0.14f, 0.08f, 0.14f}, colour);
        }
    }
}
} // namespace

namespace HeldModels {

EquipmentType SlotOf(PropID piece) {
    // Each material comes as cap, clothing, glove, pants and shoes.
    static constexpr EquipmentType kOrder[] = {EquipmentType::Cap, EquipmentType::Clothing,
                                               EquipmentType::Glove, EquipmentType::Pants,
                                               EquipmentType::Shoe};
    // The remainder is the place within a material's set of five, so the order of kOrder has to
    // match the order of the ids. The same offset divided by 5 gives the material.
    return kOrder[(static_cast<int>(piece) - static_cast<int>(PropID::E_Cloth_Cap)) % 5];
}

// The model's origin is the point held in the hand, so negative z lies behind the grip.
// CastawayPose points guns and launchers along +z where the body faces or aims, and turns the
// other weapons 90 degrees about x to lie along the forearm.
void AddWeaponShape(Transform* m, PropID weapon) {
    switch (weapon) {
    // Bare hands: the model is left without parts.
    case PropID::W_Fist:
        break;
    case PropID::W_Rock_Axe:
    case PropID::W_Iron_Axe:
        // A socket round the shaft and a broad rounded bit above it.
        Shaft(m, -0.1f, 0.62f, 0.045f, kWood);
        Box(m, "head", {0, 0.03f, 0.55f}, {0.06f, 0.1f, 0.1f}, weapon == PropID::W_Rock_Axe ? kStone : kIron);
        // Turned about z, the cylinder's axis lies across the weapon along x, so its 0.025 height
        // becomes the blade's thickness. What is left is a flat disc, 0.2 in y by 0.18 in z, set
        // off to one side of the shaft.
        WorldShapes::Part(m, "blade", PrimitiveType::Cylinder, {0, 0.12f, 0.55f}, {0.2f, 0.025f, 0.18f},
                          weapon == PropID::W_Rock_Axe ? kStone : kIron, {0, 0, 90});
        break;
    case PropID::W_Rock_PickAxe:
    case PropID::W_Iron_PickAxe:
        Shaft(m, -0.1f, 0.62f, 0.045f, kWood);
        // Left unturned, the capsule stands along y, crossing the shaft at right angles and
        // reaching 0.23 to either side.
        WorldShapes::Part(m, "head", PrimitiveType::Capsule, {0, 0, 0.58f}, {0.05f, 0.46f, 0.05f},
                          weapon == PropID::W_Rock_PickAxe ? kStone : kIron);
        break;
    case PropID::W_Wood_Spear:
    case PropID::W_Iron_Spear:
        // Held near its middle, so that hanging at rest its tip stays above the ground.
        Shaft(m, -0.75f, 0.65f, 0.04f, kWood);
        // Turned like the shaft so that its height runs along z. Centred at 0.73 and 0.18 long, it
        // starts at 0.64, just inside the shaft's end at 0.65.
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
        // The two launchers differ only in the thickness of the tube.
        Shaft(m, -0.45f, 0.75f, weapon == PropID::W_Big_RPG ? 0.16f : 0.12f, kRocket);
        Box(m, "grip", {0, -0.1f, 0.05f}, {0.05f, 0.14f, 0.06f}, kGunMetal);
        break;
    // Any id without a case above gets the gun shape too, so a new weapon of another kind needs
    // its own case.
    default: // the guns
        Box(m, "body", {0, 0.02f, 0.12f}, {0.07f, 0.1f, 0.36f}, kGunMetal);
        // The barrel starts at 0.3, where the body ends: 0.12 plus half of 0.36.
        Shaft(m, 0.3f, 0.62f, 0.04f, kGunMetal);
        Box(m, "grip", {0, -0.08f, 0.0f}, {0.05f, 0.14f, 0.06f}, kWood);
        // The two small guns go without a stock.
        if (weapon != PropID::W_Hand_Gun && weapon != PropID::W_Stun_Gun)
            Box(m, "stock", {0, -0.01f, -0.14f}, {0.06f, 0.1f, 0.2f}, kWood);
        break;
    }
}

void AddArmourShape(Transform* m, PropID piece) {
    const Color colour = Material(piece);
    const int material = MaterialIndex(piece);
    switch (SlotOf(piece)) {
    case EquipmentType::Cap:
        Helmet(m, material, colour);
        break;
    case EquipmentType::Clothing:
        Shirt(m, material, colour);
        break;
    case EquipmentType::Glove:
        Gloves(m, material, colour);
        break;
    case EquipmentType::Pants:
        Trousers(m, material, colour);
        break;
    // SlotOf returns one of five slots, so only shoes come here.
    default:
        Shoes(m, material, colour);
        break;
    }
    // Laid out as worn on the standing figure, about the piece's middle (worn, each part follows its
    // pivot instead).
    Vector3 middle = Vector3::zero();
    for (int i = 0; i < m->ChildCount(); ++i)
        middle = middle + CastawayRestPosition(m->GetChild(i)->GetGameObject()->name);
    // The builders above add at least one holder each, so the count isn't zero. The model should
    // come in without children: others would be averaged in and moved as well.
    middle = middle * (1.0f / static_cast<float>(m->ChildCount()));
    // Two feet resting at a and b end up at (a - b) / 2 and (b - a) / 2, keeping their distance
    // with the model's origin halfway between; a cap's single holder lands on the origin.
    // Positions come from the names, not from the holders' current places, so moving one doesn't
    // disturb the next.
    for (int i = 0; i < m->ChildCount(); ++i)
        m->GetChild(i)->SetLocalPosition(CastawayRestPosition(m->GetChild(i)->GetGameObject()->name) -
                                         middle);
}

} // namespace HeldModels
