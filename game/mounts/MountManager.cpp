/*
 * Keeps the saved roster of mounts and their scene objects in agreement. The owned and deployed
 * lists share the same record objects, and a record's soleID is the key by which FindMount locates
 * its live MountAI under the mount points. The changing methods edit the lists first, then act on
 * the scene object if there is one, and announce and save the result. SetCurrentMount is the
 * common last step by which new, deployed and restored mounts begin to follow, so the record has
 * to be listed before it is called.
 */
#include "game/mounts/MountManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/core/CalculateUtils.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/GameWorld.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"
#include "game/core/Screens.h"
#include "game/core/TableLookup.h"
#include "game/core/records/EnumNames.h"
#include "game/items/KnapsackManager.h"
#include "game/items/ZooProp.h"
#include "game/mounts/MountAI.h"
#include "game/mounts/MountCtrl.h"
#include "game/player/PlayerCtrl.h"

#include <algorithm>
#include <set>

using engine::GameObject;
using engine::Transform;
using KnapsackModule::MountSaveData;
using KnapsackModule::PropID;

namespace {

constexpr int kMountsPerPenLevel = 3;

// Points into DataManager's own record, so edits through it change the live progress data; null
// until DataManager exists.
SaveModuleData* Progress() {
    return DataManager::instance ? &DataManager::instance->saveModuleData : nullptr;
}

PlayerCtrl* Player() {
    return GameWorld::instance ? GameWorld::instance->player.Get() : nullptr;
}

MountCtrl* PlayerMount() {
    PlayerCtrl* player = Player();
    return player ? player->currentMount.Get() : nullptr;
}

} // namespace

MountManager& MountManager::Instance() {
    static MountManager manager;
    return manager;
}

Transform* MountManager::MountPoints() {
    return GameWorld::instance ? GameWorld::instance->mountPointList.Get() : nullptr;
}

void MountManager::Save() {
    if (DataManager::instance) DataManager::instance->SaveGameData(SaveType::SaveModuleData);
}

void MountManager::Announce(bool isInit) {
    EventListener::Dispatch(PathData::Event_UpdateMountPanel, isInit);
}

const JsonDataModule::MapAssetsZooData* MountManager::GetMountData(PropID propID) {
    return FirstRow(PropData::MapAssetsZooData(), &JsonDataModule::MapAssetsZooData::prop, propID);
}

// Returns 0 for a kind without a table row, which IsInjured treats as injured.
int MountManager::FullHp(PropID propID) {
    const auto* row = GetMountData(propID);
    return row ? row->hp : 0;
}

bool MountManager::IsInjured(const MountSaveData& record) {
    // Testing for 0 first avoids dividing by it, and the casts avoid integer division: 25 of 100
    // must give 0.25, not 0.
    const int full = FullHp(record.propID);
    return full <= 0 || static_cast<float>(record.hp) / static_cast<float>(full) <= MountAI::kInjuredShare;
}

// The building's count serves as the pen's level: 2 gives room for 6 mounts, no pen gives 0. With
// several matching entries the last one decides.
void MountManager::AddSaveMountListCount() {
    SaveModuleData* save = Progress();
    if (!save) return;
    int penLevel = 0;
    for (const auto& building : save->nativeBuildList)
        if (building.propID == PropID::B_Rail) penLevel = building.count;
    save->mountListCount = kMountsPerPenLevel * penLevel;
    Save();
}

// Needs a valid point. Returns null when the resource cannot be created or carries no MountAI; in
// the second case the stray object is destroyed rather than left in the scene.
MountAI* MountManager::CreateMount(const MountSaveData& record, Transform* point) {
    GameObject* object =
        engine::Resources::Instantiate("Mount/" + std::string(KnapsackModule::EnumName(record.propID)));
    auto* mount = object ? object->GetComponent<MountAI>() : nullptr;
    if (!mount) {
        engine::Log::Error("no mount resource for " + std::string(KnapsackModule::EnumName(record.propID)));
        if (object) GameObject::Destroy(object);
        return nullptr;
    }
    // Gives the mount the local rotation of the object that holds the list of points.
    if (const Transform* list = MountPoints(); list && list->Parent())
        object->GetTransform()->SetLocalRotation(list->Parent()->LocalRotation());
    mount->Teleport(point->Position());
    object->GetTransform()->SetParent(point);
    mount->SetData(record);
    return mount;
}

// Places the mounts first and makes the deployed ones follow afterwards, because SetCurrentMount
// can only find mounts that already stand under a point.
void MountManager::InitMountList() {
    SaveModuleData* save = Progress();
    Transform* points = MountPoints();
    if (!save || !points) return;
    for (size_t i = 0; i < save->MountSaveDataList.size(); ++i) {
        // Mounts beyond the points stay owned, unplaced.
        if (static_cast<int>(i) >= points->ChildCount()) break;
        // Record i belongs to point i, so an empty record leaves its point free instead of
        // shifting the later ones.
        if (save->MountSaveDataList[i])
            CreateMount(*save->MountSaveDataList[i], points->GetChild(static_cast<int>(i)));
    }
    // One deployed entry per owned key; injured ones rest over a restart.
    std::set<std::string> seen;
    // The tests run from left to right: an entry must exist before its key is read, and only owned
    // keys enter the set. For keys A, B, A the second A is dropped because its insert fails.
    std::erase_if(save->CurrentMounts, [&](const Record& entry) {
        return !entry || !GetMountSaveData(entry->soleID) || !seen.insert(entry->soleID).second ||
               IsInjured(*entry);
    });
    // A copy, because SetCurrentMount dispatches an event on each pass, and a listener that
    // changed CurrentMounts would invalidate a loop over the list itself.
    const std::vector<Record> deployed = save->CurrentMounts;
    for (const Record& entry : deployed)
        SetCurrentMount(entry->soleID);
    Save();
}

// Rejects anything that is not a zoo item before touching the lists. Otherwise the record is saved
// first, so the mount is owned even if no scene object can be made for it.
std::string MountManager::AddMount(PropID propID, bool isDebug) {
    SaveModuleData* save = Progress();
    const auto definition = KnapsackModule::KnapsackManager::GetPropData(propID);
    const auto* zoo = dynamic_cast<const KnapsackModule::ZooProp*>(definition.get());
    if (!save || !zoo || !zoo->IsZoo()) {
        engine::Log::Error("传入的道具不是zooID，或者数据不存在");
        return {};
    }
    auto record = std::make_shared<MountSaveData>(propID, zoo->hp, zoo->lv,
                                                  CalculateUtils::GetSoleID() +
                                                      std::string(KnapsackModule::EnumName(propID)));
    save->MountSaveDataList.push_back(record);
    if (!isDebug) save->CurrentMounts.push_back(record);
    // Completes the key with the record's index, so the third owned mount ends in -2. Both lists
    // hold the same shared record and see the change; it has to be done before the key is saved or
    // given to a scene object.
    record->soleID += "-" + std::to_string(save->MountSaveDataList.size() - 1);
    Save();
    if (isDebug) return record->soleID;
    // Takes the first point without children. When all are occupied the mount stays owned and
    // deployed but unplaced, and SetCurrentMount below finds nothing to move.
    if (Transform* points = MountPoints())
        for (int i = 0; i < points->ChildCount(); ++i)
            if (Transform* point = points->GetChild(i); point->ChildCount() == 0) {
                CreateMount(*record, point);
                break;
            }
    SetCurrentMount(record->soleID);
    return record->soleID;
}

// Clears the player's references to the mount before destroying its object, so neither
// currentMount nor followList still names it.
void MountManager::RemoveMount(const Record& record) {
    SaveModuleData* save = Progress();
    if (!save || !record) return;
    // Copied so that the key outlives the record's removal from the lists.
    const std::string key = record->soleID;
    if (MountCtrl* current = PlayerMount(); current && current->soloID == key) Player()->currentMount.Reset();
    MountAI* mount = FindMount(key);
    if (PlayerCtrl* player = Player(); player && mount)
        std::erase(player->followList, engine::Handle<MountAI>(mount));
    std::erase_if(save->CurrentMounts, [&](const Record& entry) { return entry && entry->soleID == key; });
    // Compares pointers, unlike the deployed list above, which is matched by key; the argument
    // must therefore be the owned record itself, not an equal copy.
    std::erase(save->MountSaveDataList, record);
    if (mount) {
        // Off its point at once: the point is free for the next mount this frame.
        mount->GetTransform()->SetParent(nullptr);
        GameObject::Destroy(mount->GetGameObject());
    }
    Announce(true);
    Save();
}

// Takes a mount out of the deployed list but leaves it owned. A ridden mount is refused before
// anything changes.
void MountManager::MountRest(const std::string& soloID) {
    SaveModuleData* save = Progress();
    if (!save) return;
    // The ride and follow buttons belong to the player's current mount, so resting another one
    // leaves them alone.
    if (MountCtrl* current = PlayerMount(); current && current->soloID == soloID) {
        if (current->isRide) {
            Screens::Get().ShowToast("当前坐骑正在骑乘中,无法休息", true);
            return;
        }
        Player()->currentMount.Reset();
        EventListener::Dispatch(PathData::Event_UpdateRideButtonUpActive, false, false);
        EventListener::Dispatch(PathData::Event_UpdateFollowButtonUpActive, false);
        EventListener::Dispatch(PathData::Event_UpdateExitFollowButtonUpActive, false);
    }
    std::erase_if(save->CurrentMounts, [&](const Record& entry) { return entry && entry->soleID == soloID; });
    if (PlayerCtrl* player = Player()) {
        // Looped over as a copy, so a state change that edits followList cannot disturb the loop.
        const auto followers = player->followList;
        for (const auto& follower : followers)
            if (follower && follower->soloID == soloID) follower->SetMountState(MountAIState::Home);
    }
    Announce(false);
    Save();
}

// Announces and saves before looking for the mount, so the caller's list change is stored even
// when the mount has no scene object.
void MountManager::SetCurrentMount(const std::string& soloID) {
    Announce(false);
    Save();
    if (!MountPoints()) return;
    MountAI* mount = FindMount(soloID);
    if (!mount) return;
    const MountCtrl* current = PlayerMount();
    // The player's current mount is already in place and is not moved; InitRideState depends on
    // this when it deploys the mount being boarded.
    if (!current || current->GetGameObject() != mount->GetGameObject()) mount->UpdatePos();
    mount->SetMountOrder(Order::Follow);
}

// Ignores keys that are not owned. An already deployed mount is not listed twice but still gets a
// fresh Follow order.
void MountManager::DeployMount(const std::string& soloID) {
    SaveModuleData* save = Progress();
    const Record record = GetMountSaveData(soloID);
    if (!save || !record) return;
    if (!FindInCurrentMounts(soloID)) save->CurrentMounts.push_back(record);
    SetCurrentMount(soloID);
}

// Returns the shared record, not a copy, so changes made through it reach the saved list.
MountManager::Record MountManager::GetMountSaveData(const std::string& soloID) const {
    const SaveModuleData* save = Progress();
    if (!save) return nullptr;
    for (const Record& record : save->MountSaveDataList)
        if (record && record->soleID == soloID) return record;
    return nullptr;
}

MountManager::Record MountManager::GetCurrentMountSaveData(const std::string& soloID) const {
    const SaveModuleData* save = Progress();
    if (!save) return nullptr;
    for (const Record& record : save->CurrentMounts)
        if (record && record->soleID == soloID) return record;
    return nullptr;
}

bool MountManager::FindInCurrentMounts(const std::string& soloID) const {
    return GetCurrentMountSaveData(soloID) != nullptr;
}

// Passes the value to SetHp of the live mount; an owned mount without a scene object is left
// alone.
void MountManager::AddMountHP(const std::string& soloID, int value) {
    if (MountAI* mount = FindMount(soloID)) mount->SetHp(value);
}

// Skips dead followers and the ridden one, whose position is governed by the ride.
void MountManager::UpdateMountPos(engine::Vector3 position) {
    PlayerCtrl* player = Player();
    if (!player) return;
    for (const auto& follower : player->followList) {
        if (follower && follower->mountAIState != MountAIState::Die && !follower->isRide)
            follower->Teleport(position);
    }
}

// Looks only at direct children of the points, so a mount must stay parented to its point to be
// found. RemoveMount detaches it, which hides it from this search at once.
MountAI* MountManager::FindMount(const std::string& soloID) const {
    const Transform* points = MountPoints();
    if (!points || soloID.empty()) return nullptr;
    for (int i = 0; i < points->ChildCount(); ++i) {
        const Transform* point = points->GetChild(i);
        for (int j = 0; j < point->ChildCount(); ++j)
            if (auto* mount = point->GetChild(j)->GetComponent<MountAI>(); mount && mount->soloID == soloID)
                return mount;
    }
    return nullptr;
}
