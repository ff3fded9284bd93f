// BuildMananger: the saved buildings, production slots, croplands and the native buildings' levels.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Material.h"
#include "game/building/BuildMananger.h"
#include "game/building/BuildingData.h"
#include "game/building/Cropland.h"
#include "game/core/ConstantData.h"
#include "game/core/DataManager.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"
#include "game/core/Screens.h"
#include "game/items/KnapsackManager.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

// Largest distance at which a saved position and an object count as the same place: 0.005 apart
// matches, 0.02 does not.
constexpr float kSamePlace = 0.01f;
// GetNativeBuildUpgradeData does not look for a step above this level.
constexpr int kTopLevel = 3;
constexpr engine::Color kTilledSoil{0.6117647f, 0.46666667f, 0.3372549f, 1};

// Gives null while there is no DataManager, so callers check the result before touching the save.
SaveModuleData* Save() {
    return DataManager::instance ? &DataManager::instance->saveModuleData : nullptr;
}

void SaveProgress() {
    if (DataManager::instance) DataManager::instance->SaveGameData(SaveType::SaveModuleData);
}

// Overwrites only position and rotation. A moved building therefore keeps its propID, production
// slots and storage.
void StorePose(BuildData& record, const Transform* t) {
    const Vector3 p = t->Position();
    const Vector3 r = t->EulerAngles();
    record.posX = p.x;
    record.posY = p.y;
    record.posZ = p.z;
    record.rotX = r.x;
    record.rotY = r.y;
    record.rotZ = r.z;
}

} // namespace

// Rotation is not compared, and a distance of exactly kSamePlace still matches.
bool BuildMananger::SamePlace(const BuildData& record, Vector3 at) {
    const Vector3 stored(static_cast<float>(record.posX), static_cast<float>(record.posY),
                         static_cast<float>(record.posZ));
    return Vector3::Distance(stored, at) <= kSamePlace;
}

// UpdateCropland may append records to buildData, and LoadBuildings then walks the list and passes
// over the cropland ones.
void BuildMananger::Start() {
    UpdateCropland();
    UpdateRail();
    LoadBuildings();
}

void BuildMananger::LoadBuildings() {
    SaveModuleData* save = Save();
    if (!save) return;
    for (const auto& record : save->buildData) {
        // Cropland plots already stand under croplands and are tied to their records by
        // UpdateCropland, so instantiating them here would double them.
        if (!record || record->propID == PropID::B_Cropland) continue;
        const std::string path = "Building/" + record->name;
        if (!engine::Resources::Exists(path)) {
            engine::Log::Error("没有这个建筑模型：" + path);
            // The record stays in the save although its model could not be loaded.
            continue;
        }
        GameObject* object = engine::Resources::Instantiate(path, buildings.Get());
        // DeleteBuild and SaveBulidData match by name, so the object must carry exactly the
        // record's name.
        object->name = record->name;
        // The marker shares the record with the save list instead of copying it, which
        // BuildIndexOf relies on when it compares pointers.
        object->AddComponent<BuildingData>()->buildData = record;
        Transform* t = object->GetTransform();
        t->SetPosition(Vector3(static_cast<float>(record->posX), static_cast<float>(record->posY),
                               static_cast<float>(record->posZ)));
        t->SetEulerAngles(Vector3(static_cast<float>(record->rotX), static_cast<float>(record->rotY),
                                  static_cast<float>(record->rotZ)));
    }
}

// Either updates the pose of a known building or appends a new record, and returns the one that is
// in the save. Without a save the caller still gets a filled record, but it is stored nowhere.
std::shared_ptr<BuildData> BuildMananger::SaveBulidData(GameObject* build, PropID propID) {
    auto record = std::make_shared<BuildData>();
    record->name = build->name;
    StorePose(*record, build->GetTransform());
    SaveModuleData* save = Save();
    if (!save) return record;
    for (const auto& existing : save->buildData) {
        // The search uses oriPos, the place before the move, because the object itself may already
        // stand elsewhere. Callers must set oriPos first: a building moved from x = 2 to x = 5 is
        // still recorded at 2.
        if (!existing || existing->name != record->name || !SamePlace(*existing, oriPos)) continue;
        // Moved: the same record at its new place.
        StorePose(*existing, build->GetTransform());
        SaveProgress();
        return existing;
    }
    // With a current list entry its propID wins and the propID argument is ignored. The argument
    // counts only in the other branch, which leaves the slots at their defaults.
    if (currentList) {
        record->propID = currentList->propID;
        // Each slot starts with the general yield time. A water device overrides both the product
        // and the time.
        for (AutoYieldData& slot : record->AutoYieldDataArr) {
            slot.time = kYieldSeconds;
            if (record->propID == PropID::B_WaterDevice) {
                slot.propID = PropID::C_Water;
                slot.time = kWaterSeconds;
            }
        }
        // The first slot is open from the start; UnLockAutoYieldPos opens others.
        record->AutoYieldDataArr[0].isUnlock = true;
        if (record->propID == PropID::B_Storage)
            record->knapsackData =
                KnapsackManager::CreateKnapsack(KnapsackModule::KnapsackType::SaveBox, "储物箱", nullptr);
    } else {
        record->propID = propID;
    }
    save->buildData.push_back(record);
    SaveProgress();
    return record;
}

// Finds the record by pointer identity, so two buildings with equal data stay distinct. The index
// holds only until the list changes: after record 2 is erased, the former record 3 is at index 2.
int BuildMananger::BuildIndexOf(const GameObject* building) {
    const auto* marker = building ? building->GetComponent<BuildingData>() : nullptr;
    const SaveModuleData* save = Save();
    if (!marker || !marker->buildData || !save) return -1;
    for (std::size_t i = 0; i < save->buildData.size(); ++i)
        if (save->buildData[i] == marker->buildData) return static_cast<int>(i);
    return -1;
}

// The save keeps ownership, so the pointer must not be used after the record is erased. The result
// is null for an index out of range.
BuildData* BuildMananger::BuildRecordAt(int index) {
    SaveModuleData* save = Save();
    if (!save || index < 0 || index >= static_cast<int>(save->buildData.size())) return nullptr;
    return save->buildData[static_cast<std::size_t>(index)].get();
}

void BuildMananger::UnLockAutoYieldPos(const BuildData& buildData, int index) {
    SaveModuleData* save = Save();
    if (!save || index < 0 || index >= static_cast<int>(buildData.AutoYieldDataArr.size())) return;
    // The argument is const, so the writable record is looked up by address in the save. A copy of
    // a record matches nothing and unlocks nothing.
    for (const auto& record : save->buildData)
        if (record.get() == &buildData) {
            record->AutoYieldDataArr[static_cast<std::size_t>(index)].isUnlock = true;
            SaveProgress();
        }
}

void BuildMananger::UnLockCropland(int index) {
    SaveModuleData* save = Save();
    if (!save || index < 0 || index >= static_cast<int>(save->croplandUnlockArr.size())) return;
    auto flag = save->croplandUnlockArr.begin() + index;
    // A tilled field stays tilled and costs nothing more.
    if (*flag) return;
    // Gold equal to the price is enough.
    if (save->gold < ConstantData::UnLockCroplandPrice) {
        Screens::Get().ShowToast("金币不足", false);
        return;
    }
    *flag = true;
    // The flag must be set first, because UpdateCropland handles only plots whose flag is on.
    UpdateCropland();
    Screens::Get().ShowToast("解锁成功", false);
    KnapsackManager::SavePlayerPropData(PropID::B_Cropland, 1, KnapsackModule::PropGetType::Build);
    DataManager::instance->UpdateGold(-ConstantData::UnLockCroplandPrice);
}

void BuildMananger::UpdateCropland() {
    SaveModuleData* save = Save();
    if (!croplands || !save) return;
    Transform* fields = croplands.Get();
    // Flag i belongs to child i. If the counts differ the pairing means nothing, so no plot is
    // touched.
    if (fields->ChildCount() != static_cast<int>(save->croplandUnlockArr.size())) {
        engine::Log::Error("数据不合理");
        return;
    }
    for (int i = 0; i < fields->ChildCount(); ++i) {
        GameObject* plot = fields->GetChild(i)->GetGameObject();
        // The name doubles as the state: a finished plot is renamed below, so later calls skip it.
        if (!save->croplandUnlockArr[static_cast<std::size_t>(i)] || plot->name != PathData::B_Cropland_Notdp)
            continue;
        if (plot->GetTransform()->ChildCount() > 0)
            plot->GetTransform()->GetChild(0)->GetGameObject()->SetActive(false);
        if (!plot->GetComponent<BuildingData>()) {
            // The plot's own position lets SaveBulidData find the record of an earlier session
            // instead of adding a second one.
            oriPos = plot->GetTransform()->Position();
            const auto record = SaveBulidData(plot, PropID::B_Cropland);
            // SaveBulidData opens the first slot only when it builds a record from currentList, so
            // it is opened here for plots.
            record->AutoYieldDataArr[0].isUnlock = true;
            SaveProgress();
            // The marker goes on before Cropland, whose Start takes the record from it.
            plot->AddComponent<BuildingData>()->buildData = record;
            plot->AddComponent<Cropland>()->buildData = record;
        }
        if (auto* renderer = plot->GetComponent<engine::MeshRenderer>())
            if (auto material = renderer->GetMaterial()) material->SetColor(kTilledSoil);
        // Renaming has to wait until the record is saved, since the record keeps the earlier name
        // and is matched by it on the next start.
        plot->name = "B_Cropland";
    }
}

// For native buildings the count field holds the level. A result of 0 means no entry or no save.
int BuildMananger::GetNativeBuildLv(PropID propID) {
    const SaveModuleData* save = Save();
    if (!save) return 0;
    for (const auto& record : save->nativeBuildList)
        if (record.propID == propID) return record.count;
    return 0;
}

std::optional<JsonDataModule::BuildUpgradeData> BuildMananger::GetNativeBuildUpgradeData(PropID propID,
                                                                                         bool isAddLv) {
    const int level = GetNativeBuildLv(propID);
    if (level == 0) return std::nullopt;
    // At the top level the current step is returned even when the next one is asked for: level 2
    // gives 3, and level 3 stays 3.
    const int target = isAddLv && level < kTopLevel ? level + 1 : level;
    for (const auto& step : PropData::BuildUpgradeData())
        if (step.propID == propID && step.lv == target) return step;
    return std::nullopt;
}

void BuildMananger::UpdateRail() {
    const SaveModuleData* save = Save();
    if (!save || !nativeBuildings) return;
    for (const auto& record : save->nativeBuildList) {
        // Level 1 is the model already standing in the scene, so nothing needs replacing.
        if (record.count <= 1) continue;
        const auto step = GetNativeBuildUpgradeData(record.propID, false);
        if (!step) continue;
        const std::string tag(KnapsackModule::EnumName(record.propID));
        Transform* parent = nativeBuildings.Get();
        for (int i = 0; i < parent->ChildCount(); ++i) {
            GameObject* old = parent->GetChild(i)->GetGameObject();
            // The tag tells the kind of building and the name its level. A child already bearing
            // the step's name is up to date.
            if (old->tag != tag || old->name == step->name) continue;
            const std::string path = "Building/" + step->name;
            // Checked before the old model is destroyed, so a missing upgrade leaves the old one
            // standing.
            if (!engine::Resources::Exists(path)) {
                engine::Log::Error("没有这个建筑模型：" + path);
                break;
            }
            engine::Object::Destroy(old);
            GameObject* upgraded = engine::Resources::Instantiate(path, parent);
            upgraded->name = step->name;
            // A step without exactly three coordinates leaves the new model where Instantiate put
            // it.
            if (step->pos.size() == 3)
                upgraded->GetTransform()->SetPosition(Vector3(static_cast<float>(step->pos[0]),
                                                              static_cast<float>(step->pos[1]),
                                                              static_cast<float>(step->pos[2])));
            // The child list has just changed, so the walk stops; at most one model is replaced
            // per record in a call.
            break;
        }
    }
}
