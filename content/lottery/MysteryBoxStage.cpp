/*
 * Builds the mystery-box stages out of primitives and registers a builder for each. A chest or
 * hand is a root that carries an Animator and a StagePose, with a child "model" holding the
 * visible parts; the pose moves the model, so the root's own placement stays untouched. The chests
 * are built before the hand because its controller is given pointers to both. SingleBox and
 * DoubleBox call OnStageLayer once the whole tree hangs under their root. The two stages stand 200
 * apart in z, well beyond the cameras' far plane of 30.
 */
#include "content/lottery/MysteryBoxStage.h"

#include "content/lottery/LotteryContent.h"
#include "content/lottery/StageAnimators.h"
#include "content/lottery/StagePose.h"
#include "content/world/WorldShapes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/ui/MySteryBox3D.h"
#include "game/ui/MySteryModel3DCtrl.h"
#include "game/ui/MysteryBoxPanel.h"

#include <string>

using castaway::WorldShapes;
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

namespace castaway {

namespace {

const Color kWeaponWood = WorldShapes::Hex("#9A3F22");
const Color kEquipmentWood = WorldShapes::Hex("#2F5E8C");
const Color kGold = WorldShapes::Hex("#F2C14E");
const Color kSilver = WorldShapes::Hex("#D5DCE4");
const Color kInside = WorldShapes::Hex("#2A1A12");
const Color kGlow = WorldShapes::Hex("#FFE98A");
const Color kRug = WorldShapes::Hex("#6E4B32");
const Color kRugEdge = WorldShapes::Hex("#C8963E");
const Color kShade = WorldShapes::Hex("#4A3022");
const Color kKnuckle = WorldShapes::Hex("#D39A70");
const Color kSkin = WorldShapes::Hex("#E3AD82");
const Color kSleeve = WorldShapes::Hex("#E8E1CF");
const Color kCuff = WorldShapes::Hex("#3E6F8E");
const Color kCard = Color(0.90f, 0.83f, 0.68f, 1);

constexpr float kChestWidth = 1.2f;
constexpr float kChestHeight = 0.7f;
constexpr float kChestDepth = 0.8f;
// The whole height of the lid's cylinder. It is centred on the hinge line, so half of it sinks
// into the base and a closed chest stands 0.7 + 0.25 = 0.95 high.
constexpr float kChestLidHeight = 0.5f;
constexpr float kFistScale = 1.3f;

GameObject* Empty(const char* name, Transform* parent, Vector3 at) {
    GameObject* object = GameObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition(at);
    return object;
}

// A banded treasure chest with a rounded lid hinged at the back, on its own animator.
GameObject* Chest(const char* name, Transform* parent, Vector3 at, Color wood, Color trim) {
    GameObject* box = Empty(name, parent, at);
    box->AddComponent<engine::Animator>()->SetController(StageAnimators::Box());
    box->AddComponent<MySteryBox3D>();
    Transform* m = Empty("model", box->GetTransform(), {0, 0, 0})->GetTransform();
    WorldShapes::Part(m, "base", PrimitiveType::Cube, {0, kChestHeight / 2, 0},
                      {kChestWidth, kChestHeight, kChestDepth}, wood);
    // The base is a solid cube; this thin dark slab on its top, from 0.70 to 0.71, is what makes
    // it look hollow once the lid is up.
    WorldShapes::Part(m, "inside", PrimitiveType::Cube, {0, kChestHeight + 0.005f, 0},
                      {kChestWidth - 0.1f, 0.01f, kChestDepth - 0.1f}, kInside);
    WorldShapes::Part(m, "rim", PrimitiveType::Cube, {0, 0.04f, 0},
                      {kChestWidth + 0.04f, 0.08f, kChestDepth + 0.04f}, trim);
    WorldShapes::Part(m, "brim", PrimitiveType::Cube, {0, kChestHeight - 0.03f, 0},
                      {kChestWidth + 0.03f, 0.06f, kChestDepth + 0.03f}, trim);
    for (float x : {-0.4f, 0.4f})
        WorldShapes::Part(m, "band", PrimitiveType::Cube, {x, kChestHeight / 2, 0},
                          {0.1f, kChestHeight + 0.01f, kChestDepth + 0.02f}, trim);
    WorldShapes::Part(m, "lock", PrimitiveType::Cube, {0, kChestHeight - 0.16f, kChestDepth / 2 + 0.02f},
                      {0.18f, 0.22f, 0.05f}, trim);
    WorldShapes::Part(m, "keyhole", PrimitiveType::Cube, {0, kChestHeight - 0.18f, kChestDepth / 2 + 0.05f},
                      {0.04f, 0.08f, 0.02f}, kInside);
    GameObject* glow = WorldShapes::Part(m, "glow", PrimitiveType::Sphere, {0, kChestHeight + 0.05f, 0},
                                         {kChestWidth - 0.25f, 0.3f, kChestDepth - 0.25f}, kGlow);
    // The coins are children of the glow, so one switch shows or hides both. Their depth and turn
    // come from x: the first, at -0.25, sits at depth 0.175 and turns by -15 degrees.
    for (float x : {-0.25f, 0.05f, 0.3f})
        WorldShapes::Part(glow->GetTransform(), "coin", PrimitiveType::Cylinder, {x, 0.45f, 0.1f - x * 0.3f},
                          {0.22f, 0.05f, 0.22f}, kGold, {20, 0, x * 60});
    glow->SetActive(false);

    // The lid turns about the hinge at the back of the top.
    Transform* lid = Empty("lid", m, {0, kChestHeight, -kChestDepth / 2})->GetTransform();
    // Turned 90 degrees about z, the cylinder's own y axis runs along the chest, so the size reads
    // height, width, depth. The offset of half the depth puts it over the base while its parent
    // stays on the hinge.
    WorldShapes::Part(lid, "top", PrimitiveType::Cylinder, {0, 0, kChestDepth / 2},
                      {kChestLidHeight, kChestWidth, kChestDepth}, wood, {0, 0, 90});
    for (float x : {-0.4f, 0.4f})
        WorldShapes::Part(lid, "band", PrimitiveType::Cylinder, {x, 0, kChestDepth / 2},
                          {kChestLidHeight + 0.03f, 0.1f, kChestDepth + 0.03f}, trim, {0, 0, 90});
    WorldShapes::Part(lid, "clasp", PrimitiveType::Cube, {0, 0.03f, kChestDepth + 0.01f},
                      {0.14f, 0.14f, 0.05f}, trim);

    // Having a lid is what makes StagePose treat this figure as a box and not as a hand.
    auto* pose = box->AddComponent<StagePose>();
    pose->model = m;
    pose->lid = lid;
    pose->glow = glow;
    return box;
}

// A round rug under a chest, darker where the chest stands.
void Rug(Transform* parent, Vector3 at, float across) {
    // The three discs are stacked in small steps so that their tops do not share a plane: the edge
    // ends at -0.01, the rug at 0.01 and the shade at 0.017.
    WorldShapes::Part(parent, "shade", PrimitiveType::Cylinder, at + Vector3(0.05f, 0.012f, -0.05f),
                      {kChestWidth + 0.45f, 0.01f, kChestDepth + 0.45f}, kShade);
    WorldShapes::Part(parent, "rugEdge", PrimitiveType::Cylinder, at + Vector3(0, -0.03f, 0),
                      {across, 0.04f, across}, kRugEdge);
    WorldShapes::Part(parent, "rug", PrimitiveType::Cylinder, at + Vector3(0, -0.01f, 0),
                      {across - 0.3f, 0.04f, across - 0.3f}, kRug);
}

// The castaway's right fist and forearm, the arm along +x: four curled fingers in front, the thumb
// across them.
void Fist(Transform* m) {
    WorldShapes::Part(m, "palm", PrimitiveType::Cube, {0.02f, 0, 0}, {0.22f, 0.26f, 0.26f}, kSkin);
    // Centres run from 0.093 down to -0.093 in steps of 0.062, evenly about the middle of the
    // palm. Each finger is 0.075 thick, so neighbours overlap without a gap, and the alternating
    // colours keep them apart to the eye.
    for (int i = 0; i < 4; ++i)
        WorldShapes::Part(m, "finger", PrimitiveType::Capsule,
                          {-0.1f, 0.093f - 0.062f * static_cast<float>(i), 0}, {0.1f, 0.27f, 0.075f},
                          i % 2 ? kSkin : kKnuckle, {90, 0, 0});
    WorldShapes::Part(m, "thumb", PrimitiveType::Capsule, {-0.07f, 0.1f, 0.11f}, {0.075f, 0.22f, 0.075f},
                      kSkin, {0, 0, 70});
    WorldShapes::Part(m, "wrist", PrimitiveType::Cylinder, {0.17f, 0, 0}, {0.18f, 0.14f, 0.2f}, kSkin,
                      {0, 0, 90});
    WorldShapes::Part(m, "cuff", PrimitiveType::Cylinder, {0.27f, 0, 0}, {0.24f, 0.08f, 0.25f}, kCuff,
                      {0, 0, 90});
    WorldShapes::Part(m, "sleeve", PrimitiveType::Cylinder, {0.64f, 0, 0}, {0.25f, 0.7f, 0.26f}, kSleeve,
                      {0, 0, 90});
}

GameObject* Hand(Transform* parent, GameObject* weaponBox, GameObject* equipmentBox) {
    // The hand's root stays at the stage's origin, where the chests stand too, so strikePoint can
    // be given in chest measures.
    GameObject* hand = Empty(MysteryBoxPanel::kPlayerHand, parent, {0, 0, 0});
    auto* animator = hand->AddComponent<engine::Animator>();
    animator->SetController(StageAnimators::Hand());
    auto* ctrl = hand->AddComponent<MySteryModel3DCtrl>();
    ctrl->weaponBox = weaponBox;
    ctrl->equipmentBox = equipmentBox;
    ctrl->atr = animator;
    GameObject* model = Empty("model", hand->GetTransform(), {0.9f, 1.35f, 0.35f});
    // The arm reaches in from the upper right, the little-finger side of the fist down.
    model->GetTransform()->SetLocalEulerAngles({0, 20, 30});
    model->GetTransform()->SetLocalScale(Vector3::one() * kFistScale);
    Fist(model->GetTransform());
    auto* pose = hand->AddComponent<StagePose>();
    pose->model = model->GetTransform();
    // The closed lid's top is at 0.95; the model's origin stops 0.14 above it, at 1.09, to leave
    // room for the part of the fist below that origin.
    pose->strikePoint = {0.22f, kChestHeight + kChestLidHeight / 2 + 0.14f, 0.12f};
    return hand;
}

GameObject* SingleBox() {
    GameObject* root = Empty(MysteryBoxPanel::kSingleBox, nullptr, {0, LotteryContent::kStageHeight, 0});
    Transform* t = root->GetTransform();
    Rug(t, {0, 0, 0}, 3.0f);
    GameObject* weapon = Chest("weaponBox", t, {0, 0, 0}, kWeaponWood, kGold);
    GameObject* equipment = Chest("equipmentBox", t, {0, 0, 0}, kEquipmentWood, kSilver);
    // Both chests stand in the same spot, so one of them has to be off; the weapon chest is the
    // one that starts on show.
    equipment->SetActive(false);
    Hand(t, weapon, equipment);
    // Looking down 17 degrees from 1.9 high and 3.8 away, the middle of the view passes over the
    // chest's centre at about 1.9 - 1.16 = 0.74, near the hinge height.
    GameObject* camera = Empty(MysteryBoxPanel::kStageCamera, t, {0.3f, 1.9f, 3.8f});
    camera->GetTransform()->SetLocalEulerAngles({17, 180, 0});
    LotteryContent::AddStageCamera(camera);
    LotteryContent::OnStageLayer(root);
    return root;
}

// Each chest alone before its camera, far enough from the other that neither camera sees both.
void LoneChest(Transform* parent, const char* name, const char* camera, float x, Color wood, Color trim) {
    Rug(parent, {x, 0, 0}, 2.0f);
    GameObject* chest = Chest(name, parent, {x, 0, 0}, wood, trim);
    // The turn is set on the chest's root, which StagePose leaves alone. The chest at -40 gets 12
    // degrees and the one at 40 gets -12, as mirror images.
    chest->GetTransform()->SetLocalEulerAngles({0, x < 0 ? 12.0f : -12.0f, 0});
    GameObject* eye = Empty(camera, parent, {x, 1.75f, 3.1f});
    eye->GetTransform()->SetLocalEulerAngles({23, 180, 0});
    LotteryContent::AddStageCamera(eye)->backgroundColor = kCard;
}

GameObject* DoubleBox() {
    GameObject* root = Empty(MysteryBoxPanel::kDoubleBox, nullptr, {0, LotteryContent::kStageHeight, 200});
    LoneChest(root->GetTransform(), "weaponBox", MysteryBoxPanel::kWeaponCamera, -40, kWeaponWood, kGold);
    LoneChest(root->GetTransform(), "equipmentBox", MysteryBoxPanel::kEquipmentCamera, 40, kEquipmentWood,
              kSilver);
    LotteryContent::OnStageLayer(root);
    return root;
}

} // namespace

void MysteryBoxStage::Register() {
    engine::Resources::Register(std::string("Scene/") + MysteryBoxPanel::kSingleBox, SingleBox);
    engine::Resources::Register(std::string("Scene/") + MysteryBoxPanel::kDoubleBox, DoubleBox);
}

} // namespace castaway
