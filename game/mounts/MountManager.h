#pragma once

#include "engine/math/Vector3.h"
#include "game/core/records/MountSaveData.h"
#include "game/core/records/PropID.h"

#include <memory>
#include <string>
#include <vector>

namespace JsonDataModule {
struct MapAssetsZooData;
}

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class MountAI;

// The roster of owned mounts, reached through Instance(): the owned and deployed lists of the progress
// record, one scene object per owned mount at its mount point, following, resting, releasing, healing
// and moving the followers along with the player. Every change is saved and announced with
// Event_UpdateMountPanel.
class MountManager {
public:
    using Record = std::shared_ptr<KnapsackModule::MountSaveData>;

    static MountManager& Instance();

    // Capacity: 3 per level of the camp pen.
    void AddSaveMountListCount();
    // Scene start: every owned mount at its point, the deployed ones (not injured) following again.
    void InitMountList();
    // A new mount; with isDebug only recorded as owned. Returns its key, empty when nothing was added.
    std::string AddMount(KnapsackModule::PropID propID, bool isDebug);
    void RemoveMount(const Record& record);
    void MountRest(const std::string& soloID);
    // Makes a deployed mount follow the player; the caller puts its record into CurrentMounts first.
    void SetCurrentMount(const std::string& soloID);
    // Puts the owned record into CurrentMounts (once) and makes it follow.
    void DeployMount(const std::string& soloID);
    Record GetMountSaveData(const std::string& soloID) const;
    Record GetCurrentMountSaveData(const std::string& soloID) const;
    static const JsonDataModule::MapAssetsZooData* GetMountData(KnapsackModule::PropID propID);
    bool FindInCurrentMounts(const std::string& soloID) const;
    void AddMountHP(const std::string& soloID, int value);
    // Teleports the live followers that are not ridden.
    void UpdateMountPos(engine::Vector3 position);

    // The live mount with that key at the mount points, or none.
    MountAI* FindMount(const std::string& soloID) const;
    // Health at or below 30 % of the kind's full health (a record of an unknown kind too).
    static bool IsInjured(const KnapsackModule::MountSaveData& record);
    static int FullHp(KnapsackModule::PropID propID);

private:
    MountManager() = default;
    // The scene object of that kind at the point, or none when the kind has no mount resource.
    static MountAI* CreateMount(const KnapsackModule::MountSaveData& record, engine::Transform* point);
    static engine::Transform* MountPoints();
    static void Save();
    static void Announce(bool isInit);
};
