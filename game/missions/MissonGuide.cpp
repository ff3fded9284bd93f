/*
 * Leads the player to the target of one chosen mission, by a mark in the world or by opening a
 * panel with the item selected. StartGuide stores the mission and handles the make and build cases
 * at once; from then on Update calls GetNearObj, which has UpdatePropList gather candidates and
 * moves the mark to the nearest. CollectScene has to fill propArr and enemyBorns before placed
 * props and spawn areas can be found. currentMissonData is the on switch: clearing it stops the
 * per-frame work, and RemoveMark has to go with it so that no mark stays behind.
 */
#include "game/missions/MissonGuide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"
#include "game/core/Screens.h"
#include "game/items/KnapsackManager.h"
#include "game/items/Prop3D.h"
#include "game/missions/GuidanceMananger.h"
#include "game/missions/GuideWorld.h"

#include <algorithm>

using engine::Transform;
using KnapsackModule::PropGetType;
using KnapsackModule::PropID;

namespace {

constexpr int kFirstCreatureItem = 3000;

// The enum name serves both as the scene object name to match and as the icon name for Mark.
std::string Identifier(PropID propID) {
    return std::string(EnumName(propID));
}

void Children(Transform* parent, std::vector<Transform*>& into) {
    if (!parent) return;
    for (int i = 0; i < parent->ChildCount(); ++i)
        into.push_back(parent->GetChild(i));
}

Transform* SceneObject(std::string_view name) {
    engine::GameObject* found = engine::GameObject::Find(name);
    return found ? found->GetTransform() : nullptr;
}

} // namespace

void MissonGuide::Awake() {
    if (instance) return;
    instance = this;
    EventListener::On<PropID>(PathData::Event_PocketPropAdded, {this, &MissonGuide::OnPocketPropAdded});
}

void MissonGuide::Start() {
    CollectScene();
}

void MissonGuide::OnDestroy() {
    // A second instance returned early from Awake and never subscribed, so it must leave the first
    // one's handle and subscription alone.
    if (instance != this) return;
    instance.Reset();
    try {
        EventListener::Off<PropID>(PathData::Event_PocketPropAdded, {this, &MissonGuide::OnPocketPropAdded});
    } catch (const EventListenerError&) {
        // The bus was cleared already.
    }
}

void MissonGuide::CollectScene() {
    propArr.clear();
    if (Transform* props = SceneObject("Prop3D"))
        for (Prop3D* prop : props->GetGameObject()->GetComponentsInChildren<Prop3D>(true))
            propArr.emplace_back(prop);
    enemyBorns.clear();
    if (Transform* areas = SceneObject("EnemyBornPointList")) {
        std::vector<Transform*> groups;
        Children(areas, groups);
        // Spawn areas are filed by habitat.
        for (Transform* group : groups) {
            std::vector<Transform*> found;
            Children(group, found);
            // A group without children is taken as a spawn area itself.
            if (found.empty()) found.push_back(group);
            enemyBorns.insert(enemyBorns.end(), found.begin(), found.end());
        }
    }
}

void MissonGuide::Update() {
    if (currentMissonData) GetNearObj();
}

void MissonGuide::StartGuide(const JsonDataModule::MissionData& mission) {
    if (GuidanceMananger::IsGuiding()) {
        Screens::Get().ShowToast("新手引导阶段，无法使用该功能", true);
        return;
    }
    // Clears what the previous mission left: a stale makeProp would steer BuildingTargets to the
    // wrong building. Gather, hunting and tame missions need nothing more here, as the next Update
    // looks for their targets.
    RemoveMark();
    guideList.clear();
    makeProp = PropID::Null;
    currentMissonData = mission;
    switch (mission.propGetType) {
    case PropGetType::Null:
        engine::Log::Info("当前任务无法指引");
        break;
    case PropGetType::Make:
        MakeMissonGuide();
        break;
    case PropGetType::Build:
        BuildMissonGuide();
        break;
    default:
        break;
    }
}

void MissonGuide::MakeMissonGuide() {
    if (!currentMissonData) return;
    const JsonDataModule::MakeData* recipe = PropData::GetMakeData(currentMissonData->missionPropID);
    if (!recipe || recipe->makePos.empty()) return;
    if (recipe->makePos[0] == PropID::B_Knapsack) {
        GuideWorld::Get().SelectItem(PathData::UIPanel_MakePanel, currentMissonData->missionPropID);
        return;
    }
    // Set before UpdatePropList, because BuildingTargets matches names against it. If the building
    // stands, marking is left to GetNearObj; if not, the make panel opens on the building instead
    // of the mission's item.
    makeProp = recipe->makePos[0];
    UpdatePropList(currentMissonData->missionPropID);
    if (!guideList.empty()) return;
    const PropID building = makeProp;
    GuideWorld::Get().SelectItem(PathData::UIPanel_MakePanel, building);
    const auto prop = KnapsackModule::KnapsackManager::GetPropData(building);
    Screens::Get().ShowToast("需要先建造" + (prop ? prop->Name() : Identifier(building)), true);
}

void MissonGuide::BuildMissonGuide() {
    if (!currentMissonData) return;
    const auto& pocket = KnapsackModule::KnapsackManager::Knapsack_Pocket;
    // With none in the pocket, or no pocket, the guide turns to how the item is made.
    if (!pocket ||
        KnapsackModule::KnapsackManager::GetPropCount(*pocket, currentMissonData->missionPropID) <= 0) {
        MakeMissonGuide();
        return;
    }
    GuideWorld::Get().SelectItem(PathData::UIPanel_KnapsackPanel, currentMissonData->missionPropID);
}

void MissonGuide::GetNearObj() {
    if (!currentMissonData) return;
    UpdatePropList(currentMissonData->missionPropID);
    // Only gather missions give up on an empty list; the others keep their guide and look again
    // next frame.
    if (guideList.empty() && currentMissonData->propGetType == PropGetType::Gether) {
        RemoveMark();
        currentMissonData.reset();
        Screens::Get().ShowToast("资源还未刷新，再等等吧！", true);
        return;
    }
    const engine::GameObject* player = engine::GameObject::Find("Player");
    if (!player) return;
    Transform* nearest = nullptr;
    float best = kFarthest;
    for (const auto& candidate : guideList) {
        if (!candidate) continue;
        const engine::GameObject* object = candidate->GetGameObject();
        if (!object->ActiveInHierarchy() && !object->CompareTag("Enemy")) continue;
        const float distance =
            engine::Vector3::Distance(player->GetTransform()->Position(), candidate->Position());
        // The strict comparison keeps the earlier of two equal candidates: distances 12, 7, 7 pick
        // the second.
        if (distance < best) {
            best = distance;
            nearest = candidate.Get();
        }
    }
    // An unchanged target returns early, so the mark isn't taken off and set again each frame.
    // Finding no candidate leaves the present mark in place.
    if (!nearest || nearest == guideTarget.Get()) return;
    RemoveMark();
    guideTarget = nearest;
    GuideWorld::Get().Mark(nearest, Identifier(currentMissonData->missionPropID));
}

void MissonGuide::UpdatePropList(PropID propID) {
    if (!currentMissonData) return;
    const PropGetType way = currentMissonData->propGetType;
    // Dead handles go first, as the next test dereferences guideList[0]. A gather list whose first
    // object bears the item's own name is then kept; anything else is rebuilt on each call.
    std::erase_if(guideList, [](const engine::Handle<Transform>& entry) { return !entry; });
    if (!guideList.empty() && guideList[0]->GetGameObject()->name == Identifier(propID) &&
        way == PropGetType::Gether)
        return;
    guideList.clear();
    std::vector<Transform*> found;
    switch (way) {
    case PropGetType::Gether:
        // Gather missions with ids from 3000 up get an empty list, which makes GetNearObj end the
        // guide.
        if (static_cast<int>(propID) >= kFirstCreatureItem) break;
        // These two are looked for on creatures that yield them, not among the placed props.
        if (propID == PropID::M_Bone || propID == PropID::C_DinosaurEgg) {
            found = GetEnemyTargetList(propID);
            break;
        }
        for (const auto& prop : propArr)
            if (prop && CheckMissonGuideTarget(prop.Get(), propID)) found.push_back(prop->GetTransform());
        break;
    case PropGetType::Make:
    case PropGetType::Build:
        found = BuildingTargets(propID);
        break;
    case PropGetType::Hunting:
    case PropGetType::Tame:
        found = GetEnemyTargetList(propID);
        break;
    default:
        break;
    }
    guideList.assign(found.begin(), found.end());
}

std::vector<Transform*> MissonGuide::BuildingTargets(PropID propID) const {
    std::vector<Transform*> found;
    if (propID == PropID::B_Rail) {
        if (Transform* rail = SceneObject(PathData::B_Rail_Upgrade)) found.push_back(rail);
        return found;
    }
    if (propID == PropID::B_Cropland || makeProp == PropID::B_Cropland) {
        std::vector<Transform*> fields;
        Children(SceneObject("croplands"), fields);
        const auto* save = DataManager::instance ? &DataManager::instance->saveModuleData : nullptr;
        // The unlock flags go by the field's child index: four fields with flags {0, 1, 1} give
        // fields 1 and 2, and the fourth has no flag. With no unlocked field, or no save, the
        // first field stands in.
        for (std::size_t i = 0; save && i < fields.size() && i < save->croplandUnlockArr.size(); ++i)
            if (save->croplandUnlockArr[i]) found.push_back(fields[i]);
        if (found.empty() && !fields.empty()) found.push_back(fields[0]);
        return found;
    }
    std::vector<Transform*> buildings;
    Children(SceneObject("Buildings"), buildings);
    // propID settles just the rail and cropland cases above; other buildings go by makeProp.
    const std::string name = Identifier(makeProp);
    for (Transform* building : buildings)
        if (building->GetGameObject()->name == name) found.push_back(building);
    return found;
}

std::vector<Transform*> MissonGuide::GetEnemyTargetList(PropID propID) const {
    const GuideWorld& world = GuideWorld::Get();
    std::vector<Transform*> found;
    if (currentMissonData && currentMissonData->propGetType == PropGetType::Tame) {
        std::vector<Transform*> downed;
        Children(SceneObject("DieEnemys"), downed);
        // Downed creatures must be the very kind to tame, whereas the living ones below also count
        // when they yield propID.
        for (Transform* creature : downed)
            if (world.KindOf(creature) == currentMissonData->missionPropID) found.push_back(creature);
    }
    std::vector<Transform*> living;
    Children(SceneObject("EnemyList"), living);
    for (Transform* creature : living)
        if (IsHavePropInEnemy(world.KindOf(creature), propID)) found.push_back(creature);
    // Spawn areas are a fallback: one creature found, however far away, keeps them out of the
    // list.
    if (!found.empty()) return found;
    for (const auto& area : enemyBorns) {
        if (!area) continue;
        const std::vector<PropID> kinds = world.SpawnKinds(area.Get());
        if (std::any_of(kinds.begin(), kinds.end(),
                        [propID](PropID kind) { return IsHavePropInEnemy(kind, propID); }))
            found.push_back(area.Get());
    }
    return found;
}

bool MissonGuide::IsHavePropInEnemy(PropID kind, PropID propID) {
    // Ruled out first so that an unknown kind can't match a Null propID.
    if (kind == PropID::Null) return false;
    if (kind == propID) return true;
    const auto& table = PropData::MapAssetsZooData();
    const auto row =
        std::find_if(table.begin(), table.end(), [kind](const auto& r) { return r.prop == kind; });
    return row != table.end() &&
           std::find(row->propArr.begin(), row->propArr.end(), propID) != row->propArr.end();
}

bool MissonGuide::CheckMissonGuideTarget(Prop3D* prop3D, PropID propID) {
    if (!prop3D) return false;
    if (prop3D->propID == propID) return true;
    const JsonDataModule::MapAssetsGoData* row = prop3D->GetMapAssetsGoData();
    return row && std::find(row->propArr.begin(), row->propArr.end(), propID) != row->propArr.end();
}

// The first matching item in the pocket ends a gather guide, whatever count the mission asks for.
void MissonGuide::OnPocketPropAdded(PropID propID) {
    if (currentMissonData && currentMissonData->missionPropID == propID &&
        currentMissonData->propGetType == PropGetType::Gether)
        ExitGuide();
}

// The handle is tested since the target may be gone by now; resetting it lets GetNearObj mark the
// same object again later.
void MissonGuide::RemoveMark() {
    if (guideTarget) GuideWorld::Get().Unmark(guideTarget.Get());
    guideTarget.Reset();
}

void MissonGuide::ExitGuide() {
    engine::Log::Info("退出任务指引");
    currentMissonData.reset();
    RemoveMark();
    makeProp = PropID::Null;
}
