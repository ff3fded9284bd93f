/*
 * Moves missions through the saved states 0, 1 and 2 and keeps the short list of chain missions in
 * play. A gained item reaches OnPropAcquired, which marks what its counter has fulfilled and then
 * announces due chain rewards; CollectMissionReward records a reward as taken, tops up the list
 * and announces again. The task board collects by its own route, CollectOnBoard. The state lives
 * in DataManager's save record, and without that instance the methods that touch it do nothing.
 * Chain ids double as row positions, so the table's ids have to match its order.
 */
#include "game/missions/MissionManager.h"

#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/core/ProgressRules.h"
#include "game/core/PropData.h"
#include "game/items/KnapsackManager.h"
#include "game/missions/GuidanceMananger.h"
#include "game/rewards/RewardManager.h"

#include <algorithm>

using JsonDataModule::MissionData;
using KnapsackModule::KnapsackManager;

namespace {

constexpr int kLastTutorialStep = 12;
constexpr int kMissionsDuringTutorial = 1;
constexpr int kMissionsAfterTutorial = 3;

// Grows the list with zeros and never shortens it: {2, 1} with 4 rows becomes {2, 1, 0, 0}, so
// progress already saved stays in place.
bool PadTo(std::vector<int>& states, std::size_t rows) {
    if (states.size() >= rows) return false;
    states.resize(rows, 0);
    return true;
}

bool IsReached(const MissionData& mission) {
    return MissionManager::Progress(mission) >= mission.count;
}

// Marks the mission at position index reached when it is open and its target is met.
bool MarkIfReached(const MissionData& mission, std::vector<int>& states, std::size_t index,
                   KnapsackModule::PropID getPropID) {
    // A state other than 0 stops here, so a collected mission (2) can't fall back to 1 when its
    // counter grows further.
    if (mission.missionPropID != getPropID || index >= states.size() || states[index] != 0) return false;
    if (!IsReached(mission)) return false;
    states[index] = 1;
    return true;
}

} // namespace

void MissionManager::InitMissionData() {
    PadMissionStates();
    AddMissionID();
}

bool MissionManager::PadMissionStates() {
    if (!DataManager::instance) return false;
    auto& data = DataManager::instance->saveModuleData;
    const bool chain = PadTo(data.everyDayMissionList, PropData::MissionData().size());
    const bool achievements = PadTo(data.achievementMissionList, PropData::AchievementData().size());
    return chain || achievements;
}

void MissionManager::AddMissionID() {
    if (!DataManager::instance) return;
    auto& data = DataManager::instance->saveModuleData;
    // The limit stops further adding but trims nothing already listed. With limit 3, states {2, 1,
    // 0, 0, 0} and current {1}, rows 0 and 1 are passed over as not open and rows 2 and 3 join,
    // giving {1, 2, 3}.
    const std::size_t limit =
        data.guideStep <= kLastTutorialStep ? kMissionsDuringTutorial : kMissionsAfterTutorial;
    auto& current = data.currentMissionList;
    const auto& chain = PropData::MissionData();
    for (std::size_t b = 0; b < chain.size() && current.size() < limit; ++b) {
        if (b >= data.everyDayMissionList.size() || data.everyDayMissionList[b] != 0) continue;
        if (std::find(current.begin(), current.end(), chain[b].id) == current.end())
            current.push_back(chain[b].id);
    }
}

void MissionManager::RemoveMissionID(int id) {
    if (!DataManager::instance) return;
    auto& current = DataManager::instance->saveModuleData.currentMissionList;
    current.erase(std::remove(current.begin(), current.end(), id), current.end());
}

int MissionManager::IsContainDoneMission(const std::vector<int>& states) {
    return static_cast<int>(std::count(states.begin(), states.end(), 1));
}

// The table is recognised by its address, so a copy with equal rows would be ignored.
void MissionManager::DetectionMissionDoneState(const std::vector<MissionData>& table,
                                               KnapsackModule::PropID getPropID) {
    if (!DataManager::instance) return;
    auto& data = DataManager::instance->saveModuleData;
    bool marked = false;
    if (&table == &PropData::AchievementData()) {
        // MarkIfReached stands left of the || so that it runs for each row; the other way round,
        // the first hit would skip the rest.
        for (std::size_t i = 0; i < table.size(); ++i)
            marked = MarkIfReached(table[i], data.achievementMissionList, i, getPropID) || marked;
    } else if (&table == &PropData::MissionData()) {
        for (const int id : data.currentMissionList) {
            if (id < 0 || static_cast<std::size_t>(id) >= table.size()) continue;
            marked = MarkIfReached(table[id], data.everyDayMissionList, id, getPropID) || marked;
        }
    }
    if (marked) DataManager::instance->SaveGameData(SaveType::SaveModuleData);
    // Runs even when nothing was newly marked, so a reward reached earlier and still uncollected
    // is announced again.
    if (&table == &PropData::MissionData()) OfferReachedMissions();
}

void MissionManager::OfferReachedMissions() {
    if (!DataManager::instance) return;
    const auto& data = DataManager::instance->saveModuleData;
    const auto& chain = PropData::MissionData();
    // A taker of the reward may change the list: walk a copy.
    const std::vector<int> current = data.currentMissionList;
    for (const int id : current) {
        if (id < 0 || static_cast<std::size_t>(id) >= chain.size()) continue;
        // Goes by live progress, not by state 1: a mission that joined the list with its counter
        // already past the target is still at 0 and is offered all the same.
        if (!IsReached(chain[static_cast<std::size_t>(id)])) continue;
        // Looked up on each pass because a handler may collect during Dispatch.
        // CollectMissionReward starts a walk of its own, so finding a 2 here ends this older walk.
        const auto& states = data.everyDayMissionList;
        if (static_cast<std::size_t>(id) < states.size() && states[static_cast<std::size_t>(id)] == 2) return;
        EventListener::Dispatch(PathData::Event_MissionRewardDue, id);
    }
}

bool MissionManager::IsChainRewardDue(int id) {
    if (!DataManager::instance || id < 0 || static_cast<std::size_t>(id) >= PropData::MissionData().size())
        return false;
    const auto& states = DataManager::instance->saveModuleData.everyDayMissionList;
    return static_cast<std::size_t>(id) >= states.size() || states[static_cast<std::size_t>(id)] != 2;
}

// Records the reward as taken without paying anything out itself.
void MissionManager::CollectMissionReward(int id) {
    if (!IsChainRewardDue(id)) return;
    auto& data = DataManager::instance->saveModuleData;
    // State 2 comes before the top-up, or AddMissionID could list the same mission again. The
    // tutorial call also precedes it, because the limit depends on guideStep: once that has gone
    // from 12 to 13, up to 3 missions fit instead of 1.
    if (static_cast<std::size_t>(id) < data.everyDayMissionList.size())
        data.everyDayMissionList[static_cast<std::size_t>(id)] = 2;
    RemoveMissionID(id);
    if (data.guideStep != 2 && data.guideStep != 6 && GuidanceMananger::instance)
        GuidanceMananger::instance->NextGuideStep(true);
    AddMissionID();
    DataManager::instance->SaveGameData(SaveType::SaveModuleData);
    EventListener::Dispatch(PathData::Event_UpdateGamePanelMissionItems);
    OfferReachedMissions();
}

int MissionManager::Progress(const MissionData& mission) {
    return KnapsackManager::GetPropTypeSumCount(mission.missionPropID, mission.propGetType);
}

bool MissionManager::DropStaleMissionIDs() {
    if (!DataManager::instance) return false;
    auto& data = DataManager::instance->saveModuleData;
    const std::vector<int> before = data.currentMissionList;
    // Ids are dropped before AddMissionID so that their places can be refilled; comparing with the
    // copy catches both kinds of change.
    std::erase_if(data.currentMissionList, [](int id) { return !IsChainRewardDue(id); });
    AddMissionID();
    return data.currentMissionList != before;
}

bool MissionManager::CollectOnBoard(bool isChain, int index, int multiple) {
    if (!DataManager::instance) return false;
    const auto& table = isChain ? PropData::MissionData() : PropData::AchievementData();
    auto& data = DataManager::instance->saveModuleData;
    auto& states = isChain ? data.everyDayMissionList : data.achievementMissionList;
    if (index < 0 || static_cast<std::size_t>(index) >= table.size() ||
        static_cast<std::size_t>(index) >= states.size())
        return false;
    const MissionData& mission = table[static_cast<std::size_t>(index)];
    int& state = states[static_cast<std::size_t>(index)];
    if (state == 2 || !IsReached(mission)) return false;
    // Lives to the end of the function, so the saves requested below fall under one scope.
    DataManager::SaveScope saveOnce;
    // Set ahead of the payout, so a collect triggered from within it finds 2 and is refused.
    state = 2;
    if (isChain) {
        RemoveMissionID(index);
        AddMissionID();
    }
    DataManager::instance->SaveGameData(SaveType::SaveModuleData);
    RewardManager::RewardMultiple(KnapsackManager::Knapsack_Pocket.get(), mission.awardPropArr,
                                  mission.awardCountArr, multiple);
    EventListener::Dispatch(PathData::Event_UpdateGamePanelMissionItems);
    return true;
}

void MissionManager::OnPropAcquired(KnapsackModule::PropID getPropID) {
    DetectionMissionDoneState(PropData::AchievementData(), getPropID);
    DetectionMissionDoneState(PropData::MissionData(), getPropID);
}

namespace {

// The missions' part of the progress record.
class MissionRules final : public ProgressRules {
public:
    MissionRules() { Install(*this); }

    void NewGame() override { MissionManager::InitMissionData(); }
    bool Loaded() override {
        if (!DataManager::instance) return false;
        const SaveModuleData& data = DataManager::instance->saveModuleData;
        bool changed = false;
        if (data.everyDayMissionList.empty() || data.achievementMissionList.empty()) {
            engine::Log::Warning("存档缺少任务列表，按新游戏创建");
            MissionManager::InitMissionData();
            changed = true;
        }
        // Padding goes first since AddMissionID, called by DropStaleMissionIDs, skips rows without
        // a state. Both calls stand left of the || so that they run whatever has changed already.
        changed = MissionManager::PadMissionStates() || changed;
        return MissionManager::DropStaleMissionIDs() || changed;
    }
};

MissionRules missionRules;

} // namespace
