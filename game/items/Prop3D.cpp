/*
 * Carries a gatherable world object from its table row through strikes, breaking and return. Awake
 * finds the row by object name, and OnEnable loads the counts from it. Each ExtractPickUpProp
 * draws a shuffled list if needed, offers a share to the pocket and, once the list is empty, calls
 * HideProp. HideProp picks a way of breaking from the children and propID, then schedules
 * ResetAsset. The pose saved by FellTree and the mode saved by MaterialLucency are what ResetAsset
 * restores, so both must be stored before the object is changed.
 */
#include "game/items/Prop3D.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StandardShader.h"
#include "game/ads/ADManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeManager.h"
#include "game/core/records/EnumNames.h"
#include "game/items/KnapsackManager.h"
#include "game/items/MaterialModify.h"
#include "game/items/MaterialUtils.h"
#include "game/items/PropKind.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <utility>

using engine::GameObject;
using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

// Rocks and ores that crumble with a sound as they fade.
// Squared horizontal length below which a direction gives no turn.
constexpr float kMinTurnLength = 0.01f;

// Searched by HideProp after the body_top and hideNode cases, so an entry matters just for an
// object with neither child.
constexpr std::array<PropID, 7> kSmashed = {PropID::D_Rock_M,      PropID::D_IronOrg_M,   PropID::D_IronOrg_B,
                                            PropID::D_CopperOrg_M, PropID::D_CopperOrg_B, PropID::D_GoldOrg_M,
                                            PropID::D_GoldOrg_B};

void PlaySound(const char* clip) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(clip, 1);
}

void RemoveOutline(GameObject* go) {
    if (MaterialUtils::instance) MaterialUtils::instance->Remove3DOutline(go);
}

// The falling top's physics parts.
struct TopParts {
    engine::Rigidbody* body = nullptr;
    engine::ConstantForce* push = nullptr;
    engine::BoxCollider* box = nullptr;
};

// Any of the three may be null; callers test each part before using it.
TopParts PartsOf(engine::Transform* top) {
    GameObject* go = top->GetGameObject();
    return {go->GetComponent<engine::Rigidbody>(), go->GetComponent<engine::ConstantForce>(),
            go->GetComponent<engine::BoxCollider>()};
}

} // namespace

// The object name must equal a PropID name, since propID comes from it and the row lookup below
// depends on propID. The two child lookups decide later how the object breaks; null means that way
// does not apply.
void Prop3D::Awake() {
    // Invoke finds these methods by text, so the names here must match those in HideProp and
    // FellTree.
    RegisterMethod("ResetAsset", [this] { ResetAsset(); });
    RegisterMethod("DelayDrag", [this] { DelayDrag(); });
    body_top = GetTransform()->Find("body_top");
    hideNode = GetTransform()->Find("hideNode");
    if (auto id = KnapsackModule::EnumFromName<PropID>(GetGameObject()->name)) propID = *id;
    // A building may lack a row without an error; it then has no loot, and HideProp schedules no
    // return for it.
    if (!GetMapAssetsGoData() && !KnapsackModule::IsBuliding(propID))
        engine::Log::Error("无法找到对应的道具数据：" + GetGameObject()->name);
}

// Reloads the counts that drawing has used up, so an object switched back on by ResetAsset has
// full loot for its next strike.
void Prop3D::OnEnable() {
    if (!mapAssetsGoData) return;
    maxHp = hp = mapAssetsGoData->hp;
    countArr = mapAssetsGoData->countArr;
}

const JsonDataModule::MapAssetsGoData* Prop3D::GetMapAssetsGoData() {
    const auto& rows = PropData::MapAssetsGoData();
    const auto row =
        std::find_if(rows.begin(), rows.end(), [this](const auto& r) { return r.prop == propID; });
    // Points into the table rather than holding a copy, so the rows must stay in place for as long
    // as this object uses them.
    mapAssetsGoData = row == rows.end() ? nullptr : &*row;
    return mapAssetsGoData;
}

// Looks at the first tool alone; an object without a row or with an empty tool list counts as not
// picked by hand.
bool Prop3D::IsPickedByHand() const {
    return mapAssetsGoData && !mapAssetsGoData->getTool.empty() &&
           mapAssetsGoData->getTool[0] == PropID::W_Fist;
}

// Turns the counts into a random sequence by drawing a kind at a time until all are used. A total
// of 12 gives shares of 2 (12 * 0.2 = 2.4, cut to 2), a total of 3 gives shares of 1. A list that
// still holds items is left alone, so strikes continue through the same sequence.
void Prop3D::GetAssetsPropList() {
    if (!propList.empty() || !mapAssetsGoData) return;
    const auto& kinds = mapAssetsGoData->propArr;
    // Gives each kind a count: missing ones become 0 and surplus ones are dropped, so that index
    // fits both arrays.
    countArr.resize(kinds.size(), 0);
    const int total = std::accumulate(countArr.begin(), countArr.end(), 0);
    for (int drawn = 0; drawn < total;) {
        // Each kind still in stock is equally likely whatever its count; a draw of a used-up kind
        // is repeated. A positive total means some kind has stock, so the loop ends.
        const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kinds.size())));
        if (countArr[index] <= 0) continue;
        --countArr[index];
        propList.push_back(kinds[index]);
        ++drawn;
    }
    // A loot of fewer than five still goes one item a strike rather than never.
    extractNum = std::max(1, static_cast<int>(static_cast<float>(total) * kShare));
    engine::Log::Info("拿取次数：" + std::to_string(static_cast<int>(propList.size()) / extractNum));
}

// Works in a fixed order: draw, group, offer to the pocket, then remove from propList. Because
// removal comes after acceptance, a refused share stays in place for the next strike.
Prop3D::Strike Prop3D::ExtractPickUpProp() {
    if (!GetGameObject()->ActiveInHierarchy() || !mapAssetsGoData || !KnapsackManager::Knapsack_Pocket)
        return {};
    // Objects picked by hand are not shuffled here, so with an empty propList they yield an empty
    // Strike.
    if (!IsPickedByHand()) GetAssetsPropList();
    if (propList.empty() || extractNum <= 0 || static_cast<int>(propList.size()) < extractNum) return {};
    // The share grouped by item, in order of first appearance; the last strike takes the remainder too.
    const bool last = static_cast<int>(propList.size()) < 2 * extractNum;
    // With 13 items and a share of 2, five strikes take 2 each; the sixth finds 3, which is under
    // 4, and takes them all. No leftover smaller than a share remains.
    const auto end = last ? propList.end() : propList.begin() + extractNum;
    std::vector<KnapsackModule::PropTable> lines;
    std::for_each(propList.begin(), end, [&lines](PropID id) {
        // Merges repeats into one line: a share of A, B, A becomes A with 2 and B with 1.
        auto found =
            std::find_if(lines.begin(), lines.end(), [id](const auto& line) { return line.propID == id; });
        if (found == lines.end())
            lines.emplace_back(id, 1);
        else
            ++found->count;
    });
    Strike strike;
    strike.taken = KnapsackManager::AddPropArr(*KnapsackManager::Knapsack_Pocket, lines,
                                               KnapsackModule::PropGetType::Gether);
    // Nothing was added, so leave before the erase and the break check; propList is unchanged.
    if (strike.taken.empty()) {
        strike.isPocketFull = true;
        return strike;
    }
    propList.erase(propList.begin(), end);
    for (const auto& line : lines)
        engine::Log::Info("抽取道具：" + std::string(KnapsackModule::EnumName(line.propID)) +
                          "  个数 : " + std::to_string(line.count));
    if (propList.empty()) {
        engine::Log::Info("道具抽取完毕");
        HideProp();
        strike.isBroken = true;
    }
    return strike;
}

// Tests the ways of breaking in order, and the first match wins: body_top, hideNode, the smashed
// kinds, the bucket, then a plain fade. An object with a body_top therefore falls even if it also
// has a hideNode.
void Prop3D::HideProp() {
    GameObject* go = GetGameObject();
    RemoveOutline(go);
    if (body_top) {
        FellTree();
    } else if (hideNode) {
        go->tag = "Untagged";
        hideNode->GetGameObject()->SetActive(false);
    } else if (std::find(kSmashed.begin(), kSmashed.end(), propID) != kSmashed.end()) {
        PlaySound("rock_smash");
        MaterialLucency();
    } else if (propID == PropID::D_Bucket) {
        TipBucket();
    } else {
        MaterialLucency();
    }
    if (ADManager::instance) ADManager::instance->onEvent("pickUpItem");
    EventListener::Dispatch(PathData::Event_UpdatePickButtonUpActive, false);
    // The row supplies the delay, so an object without one gets no scheduled return.
    if (mapAssetsGoData) Invoke("ResetAsset", static_cast<float>(mapAssetsGoData->resetTime));
}

void Prop3D::FellTree() {
    // Saved before FaceTopAwayFromView turns the top, because ResetAsset puts this pose back.
    body_top_pos = body_top->LocalPosition();
    body_top_rot = body_top->LocalEulerAngles();
    FaceTopAwayFromView();
    const TopParts top = PartsOf(body_top.Get());
    if (top.push) top.push->SetEnabled(true);
    if (top.body) {
        // Physics moves the top from here on; ResetAsset makes it kinematic again.
        top.body->isKinematic = false;
        top.body->SetEnabled(true);
    }
    GetGameObject()->tag = "Untagged";
    Invoke("DelayDrag", kDragDelay);
    PlaySound("tree_fall");
    // Counts the tree itself under its own propID, apart from the loot lines already added to the
    // pocket.
    KnapsackManager::SavePlayerPropData(propID, 1, KnapsackModule::PropGetType::Gether);
    // The felled tree counts for missions across a restart too.
    if (DataManager::instance) DataManager::instance->SaveGameData(SaveType::SaveModuleData);
}

void Prop3D::FaceTopAwayFromView() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The top is pushed along its own x axis: turn it about the vertical so that it falls away from
    // the view (and the player in front of it), never over the camera.
    engine::Vector3 away = body_top->Position() - camera->GetTransform()->Position();
    engine::Vector3 push = body_top->Right();
    away.y = 0;
    push.y = 0;
    // The limit of 0.01 is squared, so it means 0.1 units. With the camera almost straight above
    // the top, the flattened direction is too short to give an angle and the top keeps its
    // heading.
    if (away.SqrMagnitude() < kMinTurnLength || push.SqrMagnitude() < kMinTurnLength) return;
    body_top->Rotate(engine::Vector3::up(), engine::Vector3::SignedAngle(push, away, engine::Vector3::up()),
                     engine::Space::World);
}

// Swaps the standing bucket for a lying copy after 0.3 seconds and removes the copy 4 seconds
// later. The standing one is just deactivated, so ResetAsset can show it again.
void Prop3D::TipBucket() {
    // A handle rather than a raw pointer, as the bucket may be destroyed before the timer fires;
    // the callback tests it first.
    engine::Handle<GameObject> bucket = GetGameObject();
    auto tip = [bucket] {
        if (!bucket) return;
        engine::Transform* t = bucket->GetTransform();
        GameObject* lying = engine::Resources::Instantiate(kLyingBucket, t->Position(), t->Rotation());
        bucket->SetActive(false);
        if (lying) engine::Object::Destroy(lying, kLyingBucketSeconds);
    };
    if (TimeManager::instance)
        TimeManager::instance->StartTimer(kBucketTipDelay, tip);
    else
        tip();
}

void Prop3D::DelayDrag() {
    if (!body_top) return;
    const TopParts top = PartsOf(body_top.Get());
    if (!top.body) return;
    if (top.push) top.push->SetEnabled(false);
    // High drag brakes the top, and as a trigger its box lets things pass. ResetAsset sets drag to
    // 0 and makes the box solid again.
    top.body->drag = 10;
    if (top.box) top.box->SetTrigger(true);
}

void Prop3D::MaterialLucency() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    // Fading handles exactly one material on the standard shader; anything else is deactivated at
    // once.
    if (!renderer || renderer->sharedMaterials.size() != 1 || !renderer->sharedMaterials[0] ||
        renderer->sharedMaterials[0]->shader != engine::StandardShader::kName) {
        GetGameObject()->SetActive(false);
        return;
    }
    // Its own copy: objects sharing the material do not fade with it.
    lucencyMaterial = renderer->GetMaterial();
    // Read before the mode is changed below, since FadeRoutine and ResetAsset restore this value.
    rawRenderingMode = lucencyMaterial->GetInt("_Mode");
    if (rawRenderingMode != MaterialModify::Cutout && rawRenderingMode != MaterialModify::Fade)
        MaterialModify::SetMaterialRenderingMode(*lucencyMaterial, MaterialModify::Fade);
    lucencyProp3D = this;
    colorA = 1;
    RemoveOutline(GetGameObject());
    StartRoutine(FadeRoutine());
}

// Lowers alpha in ten steps of 0.05 seconds, about half a second in all, then restores the
// material and deactivates the object.
engine::Routine Prop3D::FadeRoutine() {
    for (int step = 1; step <= kFadeSteps; ++step) {
        co_await engine::WaitForSeconds(kFadeStep);
        // Step 3 gives 0.7 and step 10 gives 0.
        colorA = 1 - static_cast<float>(step) / kFadeSteps;
        if (!lucencyMaterial) {
            engine::Log::Error("物体上没有识别到材质球");
            // Keeps counting without a material, so the object is still deactivated at the end.
            continue;
        }
        engine::Color color = lucencyMaterial->GetColor();
        // The last step writes full alpha for the object's return. No wait follows before the
        // deactivation, so the object does not flash back into view.
        color.a = step < kFadeSteps ? colorA : 1;
        lucencyMaterial->SetColor(color);
    }
    if (lucencyMaterial && lucencyMaterial->GetInt("_Mode") != rawRenderingMode)
        MaterialModify::SetMaterialRenderingMode(*lucencyMaterial, rawRenderingMode);
    GetGameObject()->SetActive(false);
}

// Undoes whichever way HideProp broke the object, testing the children in the same order.
void Prop3D::ResetAsset() {
    if (body_top) {
        const TopParts top = PartsOf(body_top.Get());
        if (top.body) {
            // Stops the physics first, so that nothing moves the top after its saved pose is put
            // back below.
            top.body->drag = 0;
            top.body->isKinematic = true;
            top.body->SetVelocity(engine::Vector3::zero());
            top.body->SetAngularVelocity(engine::Vector3::zero());
            // Static again while it stands.
            top.body->SetEnabled(false);
        }
        if (top.push) top.push->SetEnabled(false);
        if (top.box) top.box->SetTrigger(false);
        body_top->SetLocalPosition(body_top_pos);
        body_top->SetLocalEulerAngles(body_top_rot);
        GetGameObject()->tag = "Prop";
        // Drawing brought these counts down to zero; they must be refilled before the new shuffle.
        if (mapAssetsGoData) countArr = mapAssetsGoData->countArr;
        if (!IsPickedByHand()) {
            propList.clear();
            GetAssetsPropList();
        }
    } else if (hideNode) {
        hideNode->GetGameObject()->SetActive(true);
        GetGameObject()->tag = "Prop";
    } else {
        // Covers faded objects and the bucket. Activation runs OnEnable, which reloads the counts;
        // the next strike then draws a new list.
        GetGameObject()->SetActive(true);
        if (lucencyMaterial && rawRenderingMode != MaterialModify::Opaque)
            MaterialModify::SetMaterialRenderingMode(*lucencyMaterial, rawRenderingMode);
    }
}
