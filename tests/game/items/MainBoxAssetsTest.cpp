/*
 * Checks the random contents of treasure chests by opening many under fixed seeds and comparing
 * the set of outcomes, which catches a range that is too narrow as well as one too wide. Each
 * derived fixture overrides AddTables with loot rows that isolate one question: the number of
 * picks, the count per pick, or the chance of a row. A chest has no container until
 * InitMainBoxData runs, so reading comes after that call.
 */
#include "game/items/MainBoxAssets.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/core/PropData.h"
#include "game/items/KnapsackManagerFixture.h"

#include <map>
#include <set>

class MainBoxAssetsTest : public KnapsackManagerFixture {
protected:
    MainBoxAssets* Chest() { return engine::GameObject::Create("D_MainBox")->AddComponent<MainBoxAssets>(); }
    // Opens a new chest under each of the seeds and collects what `read` makes of its contents.
    template <class Read> std::set<int> OpenChests(Read&& read) {
        std::set<int> seen;
        for (std::uint32_t seed = 1; seed <= 100; ++seed) {
            // Seeding before the chest is created makes each opening repeatable, so a failure
            // comes back on the next run.
            engine::Random::InitState(seed);
            MainBoxAssets* chest = Chest();
            EXPECT_FALSE(chest->knapsackData);
            chest->InitMainBoxData();
            EXPECT_TRUE(chest->knapsackData);
            // The expectation above does not stop the test, so this guard prevents a null
            // dereference when it fails.
            if (chest->knapsackData) seen.insert(read(*chest->knapsackData));
        }
        return seen;
    }
};

// With minCount equal to maxCount a pick is worth exactly 3 rocks, so dividing the rocks in a
// chest by 3 gives its number of picks: 6 rocks mean 2 picks, 15 mean 5.
class MainBoxPicksTest : public MainBoxAssetsTest {
protected:
    void AddTables(nlohmann::json& configs) override {
        configs["MainBoxDataConfigs"] = {
            {{"propID", 1002}, {"probability", 100}, {"minCount", 3}, {"maxCount", 3}}};
    }
};

TEST_F(MainBoxPicksTest, ChestGetsTwoToFivePicksAndBelongsToNoSavedList) {
    const std::set<int> picks = OpenChests([](const KnapsackData& chest) {
        EXPECT_EQ(chest.knapsackType, KnapsackModule::KnapsackType::GAMBox);
        EXPECT_EQ(chest.name, "宝箱");
        // Reading slot 0 without a size check relies on a chest getting at least two picks.
        EXPECT_EQ(chest.propDataList[0].propGetType, PropGetType::Gether);
        return KnapsackManager::GetPropCount(chest, PropID::M_Rock) / 3;
    });
    EXPECT_EQ(picks, (std::set<int>{2, 3, 4, 5}));
    // The hundred chests must leave no container of their kind in the list that goes into the
    // save.
    for (const auto& saved : manager->saveModuleData.saveKnapsackDataList)
        EXPECT_NE(saved->knapsackType, KnapsackModule::KnapsackType::GAMBox);
}

class MainBoxCountTest : public MainBoxAssetsTest {
protected:
    void AddTables(nlohmann::json& configs) override {
        configs["MainBoxDataConfigs"] = {
            {{"propID", 1001}, {"probability", 100}, {"minCount", 3}, {"maxCount", 6}}};
        // A chest of one slot: only the first pick goes in.
        configs["KnapsackDataConfigs"][4] = {{"name", "宝箱"}, {"row", 1}, {"maxRow", 1}, {"line", 1}};
    }
};

TEST_F(MainBoxCountTest, CountRunsFromMinUpToButExcludingMaxAndAFullChestTakesNoMore) {
    const std::set<int> counts = OpenChests([](const KnapsackData& chest) {
        EXPECT_EQ(chest.propDataList.size(), 1u);
        // A second pick added to the same slot would show here as 6 or more, since the smallest
        // pair is 3 + 3.
        return chest.propDataList[0].count;
    });
    // The range 3 to 6 must yield all of 3, 4 and 5 over the seeds, and a 6 would mean that the
    // maximum had become inclusive.
    EXPECT_EQ(counts, (std::set<int>{3, 4, 5}));
}

class MainBoxChanceTest : public MainBoxAssetsTest {
protected:
    void AddTables(nlohmann::json& configs) override {
        // Wood always passes its roll, fiber never, rock one time in five.
        configs["MainBoxDataConfigs"] = {
            {{"propID", 1001}, {"probability", 100}, {"minCount", 3}, {"maxCount", 6}},
            {{"propID", 1003}, {"probability", -1}, {"minCount", 1}, {"maxCount", 2}},
            {{"propID", 1002}, {"probability", 19}, {"minCount", 2}, {"maxCount", 4}}};
    }
};

TEST_F(MainBoxChanceTest, PicksFollowTheRowsChances) {
    engine::Random::InitState(7);
    MainBoxAssets* chest = Chest();
    // GetMysteryProp is called here without InitMainBoxData, so the rows have to be put in place
    // by hand.
    chest->mainBoxAssets = PropData::MainBoxDataConfigs();
    std::map<PropID, int> drawn;
    for (PropID id : chest->GetMysteryProp(4000))
        ++drawn[id];
    EXPECT_EQ(drawn[PropID::M_Fiber], 0);
    // Accepted per try: wood 1, rock 0.2, so rock is one pick in six.
    EXPECT_NEAR(drawn[PropID::M_Rock] / 4000.0, 0.2 / 1.2, 0.02);
    // A failed roll is tried again and leaves no gap in the result, so the two accepted materials
    // add up to the full number requested.
    EXPECT_EQ(drawn[PropID::M_Rock] + drawn[PropID::M_Wood], 4000);
}
