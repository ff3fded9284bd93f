/*
 * Exercises adding items to a container on a new game whose pocket has ten slots: stacking, room,
 * refusal, gold, obtain counters, rewards and batches. Most tests arrange slots with Put, call a
 * KnapsackManager function and compare the slots, the manager's progress record and sometimes the
 * record read back from disk. Put writes a slot directly, so prepared items raise no obtain
 * counter, while AddProp into the pocket does. The engine log is the shared witness for toasts:
 * the fixture clears its capture after setup, so a toast found later came from the test itself.
 */
#include "game/items/KnapsackManagerFixture.h"
#include "game/missions/MissonGuide.h"

#include <map>

using namespace KnapsackModule;

namespace {

using Slots = std::vector<std::pair<PropID, int>>;

// Pads the listed slots with empty ones to the pocket's ten (2 rows of 5), so a comparison also
// proves the remaining slots are empty. A list longer than ten would be cut.
Slots Pocket(std::initializer_list<std::pair<PropID, int>> first) {
    Slots contents(first);
    contents.resize(10, {PropID::Null, 0});
    return contents;
}

} // namespace

class KnapsackManagerAddTest : public KnapsackManagerFixture {};

TEST_F(KnapsackManagerAddTest, StacksFillInSlotOrderAndATooLargeAddIsRefusedWhole) {
    const auto result = KnapsackManager::AddProp(*pocket, PropID::M_Wood, 45, PropGetType::Gether);
    EXPECT_EQ(Contents(*pocket), Pocket({{PropID::M_Wood, 20}, {PropID::M_Wood, 20}, {PropID::M_Wood, 5}}));
    // The result points at the last slot written: 45 wood fills slots 0 and 1 with 20 each and
    // leaves 5 in slot 2.
    EXPECT_EQ(result.slot, &pocket->propDataList[2]);
    EXPECT_EQ(result.added, 45);
    EXPECT_EQ(result.leftOver, 0);
    EXPECT_EQ(Contents(Named(OnDisk(), "背包")), Contents(*pocket));

    // Refused whole, and told to the caller rather than the player.
    engine::Log::ClearCapture();
    // After the first add there is room for 15 + 7 x 20 = 155 wood, so 200 cannot fit. The whole
    // count comes back as leftOver instead of 155 going in.
    const auto refused = KnapsackManager::AddProp(*pocket, PropID::M_Wood, 200, PropGetType::Gether);
    EXPECT_EQ(refused.slot, nullptr);
    EXPECT_EQ(refused.added, 0);
    EXPECT_EQ(refused.leftOver, 200);
    EXPECT_FALSE(engine::Log::Contains("toast:"));
    EXPECT_EQ(Contents(*pocket), Pocket({{PropID::M_Wood, 20}, {PropID::M_Wood, 20}, {PropID::M_Wood, 5}}));
    // Still 45: a refused add must not raise the obtain counter.
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::M_Wood, PropGetType::Gether), 45);
}

TEST_F(KnapsackManagerAddTest, TopsUpAStackThenOpensANewSlotAndReturnsIt) {
    Put(*pocket, 0, PropID::M_Wood, 18);
    // Slot 0 takes 2 to reach 20, and the other 3 open slot 1, which is the slot returned.
    ItemGridData* result = KnapsackManager::AddProp(*pocket, PropID::M_Wood, 5, PropGetType::Gether).slot;
    EXPECT_EQ(Contents(*pocket), Pocket({{PropID::M_Wood, 20}, {PropID::M_Wood, 3}}));
    ASSERT_EQ(result, &pocket->propDataList[1]);
    EXPECT_EQ(result->index, 1);
    EXPECT_EQ(result->rawIndex, 1);
}

TEST_F(KnapsackManagerAddTest, AStackFilledExactlyEndsTheWalk) {
    Put(*pocket, 0, PropID::M_Wood, 18);
    Put(*pocket, 1, PropID::M_Wood, 15, 0, PropGetType::Make);
    // The 2 wood bring slot 0 to exactly 20, leaving nothing to place. The walk must stop there:
    // going on to slot 1 could return the wrong slot or change how its 15 wood were obtained.
    ItemGridData* result = KnapsackManager::AddProp(*pocket, PropID::M_Wood, 2, PropGetType::Gether).slot;
    EXPECT_EQ(result, &pocket->propDataList[0]);
    EXPECT_EQ(pocket->propDataList[1], ItemGridData(PropID::M_Wood, 15, 1, 0, 1, PropGetType::Make));
}

TEST_F(KnapsackManagerAddTest, GoldGoesToTheBalanceEvenWhenTheContainerIsFull) {
    // Ten full rock stacks leave neither a free slot nor a partial stack, so gold could not go in
    // if it needed a slot.
    for (int i = 0; i < 10; ++i)
        Put(*pocket, i, PropID::M_Rock, 20);
    const Slots before = Contents(*pocket);
    const auto result = KnapsackManager::AddProp(*pocket, PropID::C_Gold, 50, PropGetType::Award);
    // A null slot does not mean failure here. For gold, added and leftOver tell the outcome,
    // because no slot is involved.
    EXPECT_EQ(result.slot, nullptr);
    EXPECT_EQ(result.added, 50);
    EXPECT_EQ(result.leftOver, 0);
    EXPECT_EQ(manager->saveModuleData.gold, 50);
    EXPECT_EQ(OnDisk().gold, 50);
    EXPECT_EQ(Contents(*pocket), before);
    EXPECT_FALSE(engine::Log::Contains("toast:"));
    // Gold changes only the balance; it gets no obtain counter even when awarded.
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::C_Gold, PropGetType::Award), 0);
}

TEST_F(KnapsackManagerAddTest, AnAwardIntoThePocketIsCountedAndTheSlotForgetsHowItCame) {
    int updates = 0;
    // The listener holds a reference to the local counter, so it is valid only while this test
    // body runs.
    EventListener::On(PathData::Event_UpdateGamePanelMissionItems, [&updates] { ++updates; });
    // 25 wood spans two stacks (20 + 5), which shows that the counter and the event work per add,
    // not per stack: the count rises by 25 and the event fires once.
    KnapsackManager::AddProp(*pocket, PropID::M_Wood, 25, PropGetType::Award);
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::M_Wood, PropGetType::Award), 25);
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::M_Wood, PropGetType::Gether), 0);
    EXPECT_EQ(updates, 1);
    for (const auto& slot : pocket->propDataList) // both stacks, not only the returned one
        EXPECT_EQ(slot.propGetType, PropGetType::Null);
    const SaveModuleData saved = OnDisk();
    // Counter gives -1 when no record exists, so this also proves that the record reached the
    // disk.
    EXPECT_EQ(Counter(saved, PropID::M_Wood, PropGetType::Award), 25);
    EXPECT_EQ(Named(saved, "背包").propDataList[0].propGetType, PropGetType::Null);

    // A second award of the same item raises the existing record from 25 to 28 instead of
    // appending another one.
    KnapsackManager::AddProp(*pocket, PropID::M_Wood, 3, PropGetType::Award);
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::M_Wood, PropGetType::Award), 28);
    EXPECT_EQ(manager->saveModuleData.propTypeDataList.size(), 1u);
    EXPECT_EQ(updates, 2);
}

TEST_F(KnapsackManagerAddTest, AChestKeepsHowItemsCameUntilTheyAreTakenIntoThePocket) {
    auto chest = Chest();
    KnapsackManager::AddProp(*chest, PropID::M_Wood, 25, PropGetType::Award);
    // Items put in a chest are not counted yet. The slots keep Award so that the count can be made
    // when the items reach the pocket.
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::M_Wood, PropGetType::Award), 0);
    EXPECT_EQ(chest->propDataList[0].propGetType, PropGetType::Award);
    EXPECT_EQ(chest->propDataList[1].propGetType, PropGetType::Award);

    KnapsackManager::PutinKnapsackAllProp(*chest, *pocket);
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::M_Wood, PropGetType::Award), 25);
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::M_Wood), 25);
    EXPECT_EQ(KnapsackManager::GetPropCount(*chest, PropID::M_Wood), 0);

    // Counted once: back into a chest and out again adds nothing.
    auto box = Chest();
    // Counting cleared the origin on the pocket slots, so the wood travels as Null and the return
    // trip has nothing to count.
    KnapsackManager::PutinKnapsackAllProp(*pocket, *box);
    KnapsackManager::PutinKnapsackAllProp(*box, *pocket);
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::M_Wood, PropGetType::Award), 25);
}

TEST_F(KnapsackManagerAddTest, NoWayOfObtainingCountsNothing) {
    KnapsackManager::AddProp(*pocket, PropID::M_Wood, 4, PropGetType::Null);
    EXPECT_TRUE(manager->saveModuleData.propTypeDataList.empty());
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::M_Wood), 4);
}

TEST_F(KnapsackManagerAddTest, TheAddedTextNamesTheItemAndTheCountAndNothingIsShown) {
    const auto result = KnapsackManager::AddProp(*pocket, PropID::M_Wood, 7, PropGetType::Gether);
    EXPECT_EQ(KnapsackManager::AddedText(result), "木头x7");
    EXPECT_FALSE(engine::Log::Contains("toast:"));
}

TEST_F(KnapsackManagerAddTest, NewWeaponAndArmourSlotsHaveFullDurability) {
    // Axes stack to 1, so two of them take two slots, each starting at the 120 durability of the
    // weapon table.
    KnapsackManager::AddProp(*pocket, PropID::W_Rock_Axe, 2, PropGetType::Make);
    EXPECT_EQ(pocket->propDataList[0], ItemGridData(PropID::W_Rock_Axe, 1, 0, 120, 0));
    EXPECT_EQ(pocket->propDataList[1], ItemGridData(PropID::W_Rock_Axe, 1, 1, 120, 1));
}

TEST_F(KnapsackManagerAddTest, RefusesUnknownItemsUnstackableItemsAndCountsBelowOne) {
    // Fiber is defined with a maximum of 0, so no slot can hold it; the other two are not among
    // the items the fixture defines.
    for (PropID refused : {PropID::M_Bone, PropID::M_Fiber, PropID::D_Pine_Tree}) {
        const auto result = KnapsackManager::AddProp(*pocket, refused, 1, PropGetType::Gether);
        EXPECT_EQ(result.slot, nullptr);
        EXPECT_EQ(result.leftOver, 1);
    }
    // A half-full stack has room for wood, so only the count itself can cause the refusals below.
    // A count of -5 must not take 5 off the stack.
    Put(*pocket, 0, PropID::M_Wood, 10);
    for (int count : {0, -5}) {
        const auto result = KnapsackManager::AddProp(*pocket, PropID::M_Wood, count, PropGetType::Gether);
        EXPECT_EQ(result.slot, nullptr);
        EXPECT_EQ(result.added, 0);
    }
    EXPECT_EQ(pocket->propDataList[0].count, 10);
    EXPECT_TRUE(manager->saveModuleData.propTypeDataList.empty());
}

TEST_F(KnapsackManagerAddTest, RoomTestCountsFreeRoomOfStacksAndFullStacksPerEmptySlot) {
    struct Case {
        std::vector<std::pair<PropID, int>> slots; // a container of exactly these slots
        PropID id;
        int count;
        bool fits;
    };
    // An empty slot is worth one full stack and a matching stack its remainder: 18 wood plus an
    // empty slot give 2 + 20 = 22, so 23 fails. Other items' slots add nothing, and gold fits
    // regardless. The largest int must be refused without the sum overflowing.
    const Case cases[] = {
        {{{PropID::Null, 0}, {PropID::Null, 0}}, PropID::M_Wood, 40, true},
        {{{PropID::Null, 0}, {PropID::Null, 0}}, PropID::M_Wood, 41, false},
        {{{PropID::M_Wood, 18}, {PropID::Null, 0}}, PropID::M_Wood, 22, true},
        {{{PropID::M_Wood, 18}, {PropID::Null, 0}}, PropID::M_Wood, 23, false},
        {{{PropID::Null, 0}, {PropID::M_Wood, 18}}, PropID::M_Wood, 22, true},
        {{{PropID::M_Wood, 18}, {PropID::M_Rock, 1}}, PropID::M_Wood, 2, true},
        {{{PropID::M_Wood, 18}, {PropID::M_Rock, 1}}, PropID::M_Wood, 3, false},
        {{{PropID::M_Rock, 20}}, PropID::C_Gold, 1000, true},
        {{{PropID::Null, 0}}, PropID::M_Fiber, 1, false},
        {{{PropID::Null, 0}}, PropID::M_Bone, 1, false},
        {{{PropID::Null, 0}}, PropID::M_Wood, 2147483647, false},
    };
    for (const Case& test : cases) {
        KnapsackData knapsack;
        for (const auto& [id, count] : test.slots)
            knapsack.propDataList.emplace_back(id, count, 0, 0, 0);
        // True means that the whole count fits.
        EXPECT_EQ(KnapsackManager::IsImpletion(knapsack, test.id, test.count), test.fits)
            << static_cast<int>(test.id) << " x" << test.count << " into " << test.slots.size() << " slots";
    }
}

TEST_F(KnapsackManagerAddTest, GatheringTheGuidedItemIntoThePocketEndsTheGuide) {
    auto* guide = engine::GameObject::Create("Guidance")->AddComponent<MissonGuide>();
    JsonDataModule::MissionData mission;
    mission.missionPropID = PropID::M_Wood;
    mission.propGetType = PropGetType::Gether;

    guide->currentMissonData = mission;
    // Each of these two adds misses one condition: the first has the right item but goes to a
    // chest, the second reaches the pocket with the wrong item. The guide must survive both.
    KnapsackManager::AddProp(*Chest(), PropID::M_Wood, 1, PropGetType::Gether);
    KnapsackManager::AddProp(*pocket, PropID::M_Rock, 1, PropGetType::Gether);
    EXPECT_TRUE(guide->currentMissonData);

    // The wood arrives as an award, yet the guide ends: what matters is the mission's own Gether
    // type, not how this add was obtained.
    KnapsackManager::AddProp(*pocket, PropID::M_Wood, 1, PropGetType::Award);
    EXPECT_FALSE(guide->currentMissonData);
    EXPECT_TRUE(engine::Log::Contains("退出任务指引"));

    mission.propGetType = PropGetType::Make;
    guide->currentMissonData = mission;
    KnapsackManager::AddProp(*pocket, PropID::M_Wood, 1, PropGetType::Make);
    EXPECT_TRUE(guide->currentMissonData); // only gathering missions end here
}

TEST_F(KnapsackManagerAddTest, SingleRewardGoesToThePocketAsAnAward) {
    EXPECT_TRUE(KnapsackManager::GrantRewardInKnapsackSingle(PropID::C_Berry, 3));
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::C_Berry), 3);
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::C_Berry, PropGetType::Award), 3);
    EXPECT_FALSE(engine::Log::Contains("toast:")) << "the caller tells the player";
    // False does not mean that nothing was given: gold returns false while the balance still rises
    // by 30. A caller cannot use the result alone to decide whether to grant again.
    EXPECT_FALSE(KnapsackManager::GrantRewardInKnapsackSingle(PropID::C_Gold, 30)); // credited all the same
    EXPECT_EQ(manager->saveModuleData.gold, 30);
    // Berries stack to 10, so even an empty pocket holds only 100; 101 is refused and the 3
    // already there stay.
    EXPECT_FALSE(KnapsackManager::GrantRewardInKnapsackSingle(PropID::C_Berry, 101));
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::C_Berry), 3);
}

TEST_F(KnapsackManagerAddTest, SeveralLinesGoInTogetherOrNotAtAll) {
    struct Case {
        const char* name;
        Slots before;
        std::vector<PropTable> lines;
        bool taken;
    };
    // Eight slots full of rock and one wood stack of 15 leave room for 5 wood and one free slot.
    Slots nearlyFull = Pocket({{PropID::M_Wood, 15}});
    // Slots 1 to 8 are filled, which leaves slot 9 as the only empty one.
    for (int i = 1; i < 9; ++i)
        nearlyFull[static_cast<size_t>(i)] = {PropID::M_Rock, 20};
    // Lines must be checked against shared room, not one by one. 10 berries and 5 rock each need
    // the single free slot, and 20 + 6 wood exceeds the 5 + 20 available. Gold uses no room, so 25
    // wood beside it passes, while 26 fails and must hold back the gold too.
    const Case cases[] = {
        {"two kinds with room", Pocket({}), {{PropID::M_Wood, 3}, {PropID::M_Rock, 2}}, true},
        {"room for the first kind only", nearlyFull, {{PropID::M_Wood, 5}, {PropID::C_Berry, 30}}, false},
        {"room for the second kind only", nearlyFull, {{PropID::M_Rock, 30}, {PropID::M_Wood, 5}}, false},
        {"each line fits alone, not both", nearlyFull, {{PropID::C_Berry, 10}, {PropID::M_Rock, 5}}, false},
        {"the same item twice shares its room",
         nearlyFull,
         {{PropID::M_Wood, 20}, {PropID::M_Wood, 6}},
         false},
        {"gold beside what fits", nearlyFull, {{PropID::C_Gold, 30}, {PropID::M_Wood, 25}}, true},
        {"gold beside what does not", nearlyFull, {{PropID::C_Gold, 30}, {PropID::M_Wood, 26}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one manager, so slots, gold and counters are all reset; otherwise an
        // earlier case's items or records would show up in the next.
        KnapsackManager::DestroyKnapsackData(*pocket);
        for (size_t i = 0; i < c.before.size(); ++i)
            if (c.before[i].first != PropID::Null)
                Put(*pocket, static_cast<int>(i), c.before[i].first, c.before[i].second);
        manager->saveModuleData.gold = 0;
        manager->saveModuleData.propTypeDataList.clear();

        // Sums per item, since one item can sit in several slots or lines. Missing keys start at
        // 0, which also makes the gold check below hold for cases without a gold line.
        std::map<PropID, int> expected;
        for (const auto& [id, count] : c.before)
            expected[id] += count;
        const auto results = KnapsackManager::AddPropArr(*pocket, c.lines, PropGetType::Gether);
        if (c.taken) {
            // Results come back one per line in the order of the lines. A mismatch ends the whole
            // test, which keeps the indexing below in range.
            ASSERT_EQ(results.size(), c.lines.size());
            for (size_t i = 0; i < c.lines.size(); ++i) {
                EXPECT_EQ(results[i].propID, c.lines[i].propID);
                EXPECT_EQ(results[i].added, c.lines[i].count);
                EXPECT_EQ(results[i].leftOver, 0);
                expected[c.lines[i].propID] += c.lines[i].count;
            }
            EXPECT_EQ(manager->saveModuleData.gold, expected[PropID::C_Gold]);
            for (const PropTable& line : c.lines) {
                // Gold never sits in a slot, so it is checked through the balance above.
                if (line.propID != PropID::C_Gold) {
                    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, line.propID), expected[line.propID]);
                }
            }
        } else {
            // An empty result is how a refused batch is reported, and neither slots, gold nor
            // counters may have moved.
            EXPECT_TRUE(results.empty());
            EXPECT_EQ(Contents(*pocket), c.before);
            EXPECT_EQ(manager->saveModuleData.gold, 0);
            EXPECT_TRUE(manager->saveModuleData.propTypeDataList.empty());
        }
    }
}
