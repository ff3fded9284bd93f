#include "engine/platform/AsyncFileWriter.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SafeFile.h"
#include "game/core/KillGames.h"
#include "game/core/PropData.h"
#include "game/items/KnapsackManagerFixture.h"
#include "game/missions/MissionManager.h"
#include "game/rewards/RewardManager.h"

#include <fstream>
#include <map>

namespace {

constexpr int kMissions = 10;
constexpr int kMailPairs = 60;
constexpr int kFirstMailGold = 1000;

nlohmann::json PayingMission(int id, int gold, KnapsackModule::PropID item, int count) {
    return {{"id", id},
            {"missionPropID", static_cast<int>(KnapsackModule::PropID::M_Wood)},
            {"propGetType", static_cast<int>(KnapsackModule::PropGetType::Gether)},
            {"count", 1},
            {"awardPropArr", {static_cast<int>(KnapsackModule::PropID::C_Gold), static_cast<int>(item)}},
            {"awardCountArr", {gold, count}},
            {"title", "任务" + std::to_string(id)}};
}

// Games killed while they take mail and collect missions: on disk, what was paid always matches what
// is marked taken, a kill can never have lost or doubled a reward.
class RewardKillTest : public KnapsackManagerFixture {
protected:
    void AddTables(nlohmann::json& configs) override {
        // Gold is an item of its own in mail.
        configs["ConsumablesDataConfigs"].push_back({{"propID", 2001}, {"name", "金币"}, {"maxCount", 999999}});
        for (int i = 0; i < kMissions; ++i) {
            configs["MissionDataConfigs"].push_back(PayingMission(i, 10 + i, PropID::M_Rock, 1));
            configs["AchievementDataConfigs"].push_back(PayingMission(i, 100 + i, PropID::C_Berry, 2));
        }
    }

    // One game: from the saved state, one mail entry and one mission after the other until nothing
    // is left to take.
    static void Play(const std::function<void()>& started) {
        DataManager::instance->InitGameModuleData(false);
        // Both records are written before the first kill can come, so each game tidies what the one
        // before it left of either.
        DataManager::instance->SaveGameData(SaveType::SaveModuleData);
        DataManager::instance->SaveGameData(SaveType::SaveSystemData);
        started();
        for (bool took = true; took;) {
            took = false;
            const auto& mail = KnapsackManager::Knapsack_Mail->propDataList;
            for (size_t i = 0; i < mail.size() && !took; ++i)
                took = RewardManager::TakeMail(mail[i], static_cast<int>(i), 1) ==
                       RewardManager::MailTake::Taken;
            const std::vector<int> current = DataManager::instance->saveModuleData.currentMissionList;
            bool collected = false;
            for (const int id : current)
                if ((collected = MissionManager::CollectOnBoard(true, id, 1))) break;
            for (int i = 0; i < kMissions && !collected; ++i)
                collected = MissionManager::CollectOnBoard(false, i, 1);
            took = took || collected;
            // A player's taps come far apart: each one's saves are on disk before the next (else the
            // first game takes everything within the first kill's delay).
            engine::AsyncFileWriter::Flush();
        }
        for (;;)
            ::pause();
    }

    struct Totals {
        int gold = 0;
        std::map<PropID, int> items; // over the pocket and the mailbox
        int paidGold = 0;            // what the taken missions and mail entries account for
        int paidRock = 0;
        int paidBerry = 0;
        bool done = true;
    };

    static Totals Count(const SaveModuleData& saved, const std::vector<int>& initialMailGold) {
        Totals totals;
        totals.gold = saved.gold;
        std::vector<int> mailGold;
        for (const auto& knapsack : saved.saveKnapsackDataList) {
            if (knapsack->name != "背包" && knapsack->name != "邮箱") continue;
            for (const auto& slot : knapsack->propDataList) {
                if (slot.propID == PropID::C_Gold)
                    mailGold.push_back(slot.count);
                else if (slot.propID != PropID::Null)
                    totals.items[slot.propID] += slot.count;
            }
        }
        for (const int count : initialMailGold)
            if (std::find(mailGold.begin(), mailGold.end(), count) == mailGold.end())
                totals.paidGold += count;
            else
                totals.done = false;
        for (int i = 0; i < kMissions; ++i) {
            if (saved.everyDayMissionList[static_cast<size_t>(i)] == 2)
                totals.paidGold += 10 + i, totals.paidRock += 1;
            else
                totals.done = false;
            if (saved.achievementMissionList[static_cast<size_t>(i)] == 2)
                totals.paidGold += 100 + i, totals.paidBerry += 2;
            else
                totals.done = false;
        }
        return totals;
    }
};

TEST_F(RewardKillTest, PocketMailAndGoldAlwaysMatchWhatIsMarkedTaken) {
    manager->saveModuleData.guideStep = 13;
    KnapsackManager::SavePlayerPropData(PropID::M_Wood, 1, PropGetType::Gether);
    MissionManager::AddMissionID();
    std::vector<int> mailGold;
    for (int i = 0; i < kMailPairs; ++i) {
        mailGold.push_back(kFirstMailGold + i);
        KnapsackManager::AddPropInEail(PropID::C_Gold, kFirstMailGold + i);
        KnapsackManager::AddPropInEail(PropID::M_Wood, 3);
    }
    ASSERT_TRUE(manager->SaveGameData(SaveType::SaveModuleData));
    const std::string start = ReadSave(PathData::json_saveModuleData);

    // A folder this process never wrote through the safe writer: each game tidies after the last.
    TempFolder played;
    std::ofstream(played / (PathData::json_saveModuleData + ".json")) << start;
    engine::DataFolder::SetCurrent(played.Path());
    const auto onDisk = [&played] {
        SaveModuleData saved;
        JsonMapping::FromJson(
            nlohmann::json::parse(
                engine::SafeFile::Read(played / (PathData::json_saveModuleData + ".json")).value_or("{}")),
            saved);
        return saved;
    };
    std::string last = start;
    bool finished = false;
    const auto moved = [&played, &last, &finished] {
        return finished ||
               engine::SafeFile::Read(played / (PathData::json_saveModuleData + ".json")).value_or("") !=
                   last;
    };
    const auto check = [&](int kill) {
        last = engine::SafeFile::Read(played / (PathData::json_saveModuleData + ".json")).value_or("");
        const Totals totals = Count(onDisk(), mailGold);
        ASSERT_EQ(totals.gold, totals.paidGold) << "after kill " << kill;
        ASSERT_EQ(totals.items.count(PropID::M_Rock) ? totals.items.at(PropID::M_Rock) : 0, totals.paidRock)
            << "after kill " << kill;
        ASSERT_EQ(totals.items.count(PropID::C_Berry) ? totals.items.at(PropID::C_Berry) : 0,
                  totals.paidBerry)
            << "after kill " << kill;
        ASSERT_EQ(totals.items.at(PropID::M_Wood), 3 * kMailPairs) << "after kill " << kill;
        finished = totals.done;
    };
    const int killsMidSave = KillGames(played, 70, 2027, Play, moved, check);
    EXPECT_GT(killsMidSave, 0) << "no kill landed inside a save; the test proves nothing";
    const Totals end = Count(onDisk(), mailGold);
    EXPECT_GT(end.paidGold, 0) << "the games never took anything";
}

} // namespace
