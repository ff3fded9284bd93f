/*
 * Checks that sign-in rewards and shop purchases survive a game being killed at an arbitrary
 * moment. The test writes a starting save into a folder of its own and hands KillGames three
 * callbacks: Play runs a game that claims and buys without end, `moved` tells whether the module
 * file has changed, and `check` reads both files after a kill and balances them. Gold, mailbox and
 * backpack are in the module file while the claim mark is in the system file, so the two can be
 * out of step, but only in the direction that favours the player.
 */
#include "engine/platform/DataFolder.h"
#include "engine/platform/SafeFile.h"
#include "game/core/KillGames.h"
#include "game/core/PropData.h"
#include "game/items/KnapsackManagerFixture.h"
#include "game/rewards/ShopPurchase.h"
#include "game/rewards/SigninCycle.h"

#include <chrono>
#include <fstream>

namespace {

using namespace std::chrono;

constexpr int kStartGold = 100000;
constexpr int kPrice = 7;
constexpr int kOfferCount = 3;
const local_days kFirstDay{year{2027} / 1 / 1};

// Games killed while they claim the sign-in of day after day and buy from the shop: on disk a day is
// never marked claimed without its reward in the mailbox, and gold is never charged without the goods.
class EconomyKillTest : public KnapsackManagerFixture {
protected:
    void AddTables(nlohmann::json& configs) override {
        configs["SigninDataConfigs"] = nlohmann::json::array();
        // Each day pays exactly one item, so the number of items in the mailbox can be compared
        // directly with the number of claimed days.
        for (int i = 0; i < SigninCycle::kDays; ++i)
            configs["SigninDataConfigs"].push_back({{"propID", 1001}, {"count", 1}});
        configs["ShopDataConfigs"] = {{{"propID", 2003}, {"count", kOfferCount}, {"price", kPrice}}};
        // A backpack of 40 rows leaves space for the goods of many purchases, so that buying can
        // go on from one game to the next.
        configs["KnapsackDataConfigs"][2] = {{"name", "背包"}, {"row", 40}, {"maxRow", 40}, {"line", 5}};
    }

    // One game: from the saved records, each loop claims the next day and buys one offer.
    static void Play(const std::function<void()>& started) {
        // Each game starts from what the killed one left on disk and writes both records once
        // before it reports that it has started.
        DataManager::instance->InitGameModuleData(false);
        DataManager::instance->InitGameSystemData();
        DataManager::instance->SaveGameData(SaveType::SaveModuleData);
        DataManager::instance->SaveGameData(SaveType::SaveSystemData);
        started();
        // There is no way out of this loop; the kill ends it.
        for (;;) {
            const SaveSystemData& system = DataManager::instance->saveSystemData;
            const auto last = SigninCycle::ParseShortDate(system.lateDay).value_or(kFirstDay);
            // A claimed day moves on to the next, an unclaimed one is tried again: 3 January
            // claimed gives 4 January at 9:00, unclaimed gives 3 January at 9:00. The game thus
            // needs no real days to pass.
            SigninCycle::InitDay(LocalTime::DateTime{last + days{system.isSignin ? 1 : 0}} + hours{9});
            SigninCycle::Claim(1);
            ShopPurchase::Buy(PropData::ShopData()[0]);
        }
    }
};

TEST_F(EconomyKillTest, NoClaimMarkWithoutItsRewardAndNoChargeWithoutTheGoods) {
    manager->saveModuleData.gold = kStartGold;
    manager->saveSystemData.lateDay = SigninCycle::ShortDate(LocalTime::DateTime{kFirstDay});
    ASSERT_TRUE(manager->SaveGameData(SaveType::SaveModuleData));
    ASSERT_TRUE(manager->SaveGameData(SaveType::SaveSystemData));
    const std::string module = ReadSave(PathData::json_saveModuleData);
    const std::string system = ReadSave(PathData::json_saveSystemData);

    TempFolder played;
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before any game can read it.
    std::ofstream(played / (PathData::json_saveModuleData + ".json")) << module;
    std::ofstream(played / (PathData::json_saveSystemData + ".json")) << system;
    engine::DataFolder::SetCurrent(played.Path());
    const auto read = [&played](const std::string& name) {
        // A file that can't be read counts as an empty object, so parsing doesn't throw; a missing
        // date then shows up in the checks.
        return nlohmann::json::parse(engine::SafeFile::Read(played / (name + ".json")).value_or("{}"));
    };
    std::string lastModule = module;
    int claimedAtEnd = 0;
    // Compares with the text seen by the latest check, which makes it true once the current game
    // has changed the module file.
    const auto moved = [&] {
        return engine::SafeFile::Read(played / (PathData::json_saveModuleData + ".json")).value_or("") !=
               lastModule;
    };
    const auto check = [&](int kill) {
        lastModule = engine::SafeFile::Read(played / (PathData::json_saveModuleData + ".json")).value_or("");
        SaveModuleData saved;
        JsonMapping::FromJson(read(PathData::json_saveModuleData), saved);
        SaveSystemData savedSystem;
        JsonMapping::FromJson(read(PathData::json_saveSystemData), savedSystem);
        int mailed = 0;
        int bought = 0;
        for (const auto& knapsack : saved.saveKnapsackDataList)
            for (const auto& slot : knapsack->propDataList) {
                if (knapsack->name == "邮箱" && slot.propID == PropID::M_Wood) mailed += slot.count;
                if (knapsack->name == "背包" && slot.propID == PropID::C_Berry) bought += slot.count;
            }
        const auto lateDay = SigninCycle::ParseShortDate(savedSystem.lateDay);
        ASSERT_TRUE(lateDay) << "after kill " << kill << ": " << savedSystem.lateDay;
        // Days before lateDay were all claimed, since Play never skips one; lateDay itself counts
        // only when marked. 1 January unclaimed gives 0, 3 January claimed gives 2 + 1 = 3.
        const int marked = static_cast<int>((*lateDay - kFirstDay).count()) + (savedSystem.isSignin ? 1 : 0);
        // More mail than marks is allowed: a kill between the two files may leave the reward saved
        // and its mark not. The reverse would be a lost reward.
        ASSERT_GE(mailed, marked) << "a claimed day without its reward after kill " << kill;
        // Needed before the division below, which would round a partly delivered offer away.
        ASSERT_EQ(bought % kOfferCount, 0) << "after kill " << kill;
        // Five purchases give 15 berries and leave 99965 gold; 99965 + 7 * 5 is the starting
        // 100000 again. Both sides are in one file, so equality is required.
        ASSERT_EQ(saved.gold + kPrice * (bought / kOfferCount), kStartGold)
            << "gold and goods disagree after kill " << kill;
        claimedAtEnd = marked;
    };
    const int killsMidSave = KillGames(played, 60, 2028, Play, moved, check);
    // Kills that all fall between saves would pass every check without testing anything.
    EXPECT_GT(killsMidSave, 0) << "no kill landed inside a save; the test proves nothing";
    EXPECT_GT(claimedAtEnd, 0) << "the games never claimed a day";
}

} // namespace
