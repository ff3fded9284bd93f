/*
 * Checks how items enter a container through AddProp and the calls built on it. An add is first
 * tested for room and refused whole if it does not fit; otherwise it tops up stacks and opens
 * empty slots in order. Items that reach the pocket are counted by the way they were obtained,
 * which the slot then forgets, while a chest keeps that mark until the items move on. Gold
 * bypasses the slots and goes to the balance. The results are read from the containers, the
 * counters, the save on disk and the toasts in the log.
 */
#include "game/items/KnapsackManagerFixture.h"
#include "game/missions/MissonGuide.h"

using namespace KnapsackModule;

namespace {

using Slots = std::vector<std::pair<PropID, int>>;

Slots Pocket(std::initializer_list<std::pair<PropID, int>> first) {
    Slots contents(first);
    // Padded to the ten slots of the pocket, so a comparison also notices an item that landed in a
    // slot nobody expected.
    contents.resize(10, {PropID::Null, 0});
    return contents;
}

} // namespace

class KnapsackManagerAddTest : public KnapsackManagerFixture {};

TEST_F(KnapsackManagerAddTest, StacksFillInSlotOrderAndATooLargeAddIsRefusedWhole) {
    // A stack of wood holds 20, so 45 becomes 20, 20 and 5. The returned pointer is the last slot
    // that was filled, and it points into the container's own list.
    ItemGridData* result = KnapsackManager::AddProp(*pocket, PropID::M_Wood, 45, false, PropGetType::Gether);
    EXPECT_EQ(Contents(*pocket), Pocket({{PropID::M_Wood, 20}, {PropID::M_Wood, 20}, {PropID::M_Wood, 5}}));
    EXPECT_EQ(result, &pocket->propDataList[2]);
    EXPECT_EQ(Contents(Named(OnDisk(), "背包")), Contents(*pocket));

    engine::Log::ClearCapture();
    // Room is left for 155 only: 15 in the third stack and 20 in each of the seven empty slots.
    // Nothing of the 200 may be added, and the counter must not move either.
    EXPECT_EQ(KnapsackManager::AddProp(*pocket, PropID::M_Wood, 200, false, PropGetType::Gether), nullptr);
    EXPECT_TRUE(engine::Log::Contains("toast: 背包已满"));
    EXPECT_EQ(Contents(*pocket), Pocket({{PropID::M_Wood, 20}, {PropID::M_Wood, 20}, {PropID::M_Wood, 5}}));
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::M_Wood, PropGetType::Gether), 45);
}

TEST_F(KnapsackManagerAddTest, TopsUpAStackThenOpensANewSlotAndReturnsIt) {
    Put(*pocket, 0, PropID::M_Wood, 18);
    // Two pieces fill the first stack to 20 and the other three open slot 1, which is the slot
    // returned.
    ItemGridData* result = KnapsackManager::AddProp(*pocket, PropID::M_Wood, 5, false, PropGetType::Gether);
    EXPECT_EQ(Contents(*pocket), Pocket({{PropID::M_Wood, 20}, {PropID::M_Wood, 3}}));
    ASSERT_EQ(result, &pocket->propDataList[1]);
    EXPECT_EQ(result->index, 1);
    EXPECT_EQ(result->rawIndex, 1);
}

TEST_F(KnapsackManagerAddTest, AStackFilledExactlyEndsTheWalk) {
    Put(*pocket, 0, PropID::M_Wood, 18);
    // The second stack came by another way, so any visit by the walk could show in its count or in
    // its mark.
    Put(*pocket, 1, PropID::M_Wood, 15, 0, PropGetType::Make);
    // The two pieces fill slot 0 exactly. With nothing left the walk has to stop there, and the
    // whole entry in slot 1 is compared to prove it.
    ItemGridData* result = KnapsackManager::AddProp(*pocket, PropID::M_Wood, 2, false, PropGetType::Gether);
    EXPECT_EQ(result, &pocket->propDataList[0]);
    EXPECT_EQ(pocket->propDataList[1], ItemGridData(PropID::M_Wood, 15, 1, 0, 1, PropGetType::Make));
}

TEST_F(KnapsackManagerAddTest, GoldGoesToTheBalanceEvenWhenTheContainerIsFull) {
    for (int i = 0; i < 10; ++i)
        Put(*pocket, i, PropID::M_Rock, 20);
    const Slots before = Contents(*pocket);
    // Gold returns null even though it was credited, because no slot holds it. Callers cannot read
    // null as a failure here.
    EXPECT_EQ(KnapsackManager::AddProp(*pocket, PropID::C_Gold, 50, true, PropGetType::Award), nullptr);
    EXPECT_EQ(manager->saveModuleData.gold, 50);
    EXPECT_EQ(OnDisk().gold, 50);
    EXPECT_EQ(Contents(*pocket), before);
    // Neither the message for a full pocket nor one for the item appears, although a toast was
    // asked for.
    EXPECT_FALSE(engine::Log::Contains("toast:"));
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::C_Gold, PropGetType::Award), 0);
}

TEST_F(KnapsackManagerAddTest, AnAwardIntoThePocketIsCountedAndTheSlotForgetsHowItCame) {
    int updates = 0;
    EventListener::On(PathData::Event_UpdateGamePanelMissionItems, [&updates] { ++updates; });
    KnapsackManager::AddProp(*pocket, PropID::M_Wood, 25, false, PropGetType::Award);
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::M_Wood, PropGetType::Award), 25);
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::M_Wood, PropGetType::Gether), 0);
    // The event comes once for the whole add, not once for each of the two stacks it fills.
    EXPECT_EQ(updates, 1);
    for (const auto& slot : pocket->propDataList) // both stacks, not only the returned one
        EXPECT_EQ(slot.propGetType, PropGetType::Null);
    const SaveModuleData saved = OnDisk();
    EXPECT_EQ(Counter(saved, PropID::M_Wood, PropGetType::Award), 25);
    EXPECT_EQ(Named(saved, "背包").propDataList[0].propGetType, PropGetType::Null);

    KnapsackManager::AddProp(*pocket, PropID::M_Wood, 3, false, PropGetType::Award);
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::M_Wood, PropGetType::Award), 28);
    // A second award of the same item raises the existing counter from 25 to 28 instead of adding
    // another record.
    EXPECT_EQ(manager->saveModuleData.propTypeDataList.size(), 1u);
    EXPECT_EQ(updates, 2);
}

TEST_F(KnapsackManagerAddTest, AChestKeepsHowItemsCameUntilTheyAreTakenIntoThePocket) {
    auto chest = Chest();
    KnapsackManager::AddProp(*chest, PropID::M_Wood, 25, false, PropGetType::Award);
    // Nothing is counted yet, because the items have not reached the pocket; the mark on each
    // stack keeps the award for later.
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::M_Wood, PropGetType::Award), 0);
    EXPECT_EQ(chest->propDataList[0].propGetType, PropGetType::Award);
    EXPECT_EQ(chest->propDataList[1].propGetType, PropGetType::Award);

    // The move reads the marks, so all 25 are counted now, from both stacks.
    KnapsackManager::PutinKnapsackAllProp(*chest, *pocket);
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::M_Wood, PropGetType::Award), 25);
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::M_Wood), 25);
    EXPECT_EQ(KnapsackManager::GetPropCount(*chest, PropID::M_Wood), 0);

    // Counted once: back into a chest and out again adds nothing.
    auto box = Chest();
    // The marks were cleared when the items were counted, so this round trip has nothing left to
    // count.
    KnapsackManager::PutinKnapsackAllProp(*pocket, *box);
    KnapsackManager::PutinKnapsackAllProp(*box, *pocket);
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::M_Wood, PropGetType::Award), 25);
}

TEST_F(KnapsackManagerAddTest, NoWayOfObtainingCountsNothing) {
    // The items are added as usual; only the counter is left out.
    KnapsackManager::AddProp(*pocket, PropID::M_Wood, 4, false, PropGetType::Null);
    EXPECT_TRUE(manager->saveModuleData.propTypeDataList.empty());
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::M_Wood), 4);
}

TEST_F(KnapsackManagerAddTest, ToastNamesTheItemAndTheRequestedCountQueued) {
    // The fourth argument asks for the toast, and the number shown is the amount requested.
    KnapsackManager::AddProp(*pocket, PropID::M_Wood, 7, true, PropGetType::Gether);
    EXPECT_TRUE(engine::Log::Contains("toast: 木头x7"));
    engine::Log::ClearCapture();
    KnapsackManager::AddProp(*pocket, PropID::M_Wood, 7, false, PropGetType::Gether);
    EXPECT_FALSE(engine::Log::Contains("toast:"));
}

TEST_F(KnapsackManagerAddTest, NewWeaponAndArmourSlotsHaveFullDurability) {
    // These do not stack, so two of them take two slots, each with its own full durability of 120.
    KnapsackManager::AddProp(*pocket, PropID::W_Rock_Axe, 2, false, PropGetType::Make);
    EXPECT_EQ(pocket->propDataList[0], ItemGridData(PropID::W_Rock_Axe, 1, 0, 120, 0));
    EXPECT_EQ(pocket->propDataList[1], ItemGridData(PropID::W_Rock_Axe, 1, 1, 120, 1));
}

TEST_F(KnapsackManagerAddTest, RefusesUnknownItemsUnstackableItemsAndCountsBelowOne) {
    // The pocket is empty, so these three refusals come from the items themselves and not from a
    // lack of room.
    EXPECT_EQ(KnapsackManager::AddProp(*pocket, PropID::M_Bone, 1, false, PropGetType::Gether), nullptr);
    EXPECT_EQ(KnapsackManager::AddProp(*pocket, PropID::M_Fiber, 1, false, PropGetType::Gether), nullptr);
    EXPECT_EQ(KnapsackManager::AddProp(*pocket, PropID::D_Pine_Tree, 1, false, PropGetType::Gether), nullptr);
    // A stack with free room is put in place, so a count of 0 or -5 would have somewhere to go. A
    // negative add must not take pieces away.
    Put(*pocket, 0, PropID::M_Wood, 10);
    EXPECT_EQ(KnapsackManager::AddProp(*pocket, PropID::M_Wood, 0, false, PropGetType::Gether), nullptr);
    EXPECT_EQ(KnapsackManager::AddProp(*pocket, PropID::M_Wood, -5, false, PropGetType::Gether), nullptr);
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
    // Two empty slots hold 2 times 20, so 40 fits and 41 does not. A stack of 18 beside an empty
    // slot has 2 plus 20 free, whichever comes first, while a slot with another item adds nothing.
    // Gold fits even into a full container. The largest count must be refused without the sum
    // wrapping round.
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
        // Built by hand with exactly the listed slots, as the padding of the real pocket would add
        // room.
        KnapsackData knapsack;
        for (const auto& [id, count] : test.slots)
            knapsack.propDataList.emplace_back(id, count, 0, 0, 0);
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
    // The right item goes into the wrong container, and then the wrong item into the right one;
    // neither may end the guide.
    KnapsackManager::AddProp(*Chest(), PropID::M_Wood, 1, false, PropGetType::Gether);
    KnapsackManager::AddProp(*pocket, PropID::M_Rock, 1, false, PropGetType::Gether);
    EXPECT_TRUE(guide->currentMissonData);

    // The wood arrives as an award although the mission asks for gathering, and the guide still
    // ends. What counts is the item and the mission's own type, not how this piece was obtained.
    KnapsackManager::AddProp(*pocket, PropID::M_Wood, 1, false, PropGetType::Award);
    EXPECT_FALSE(guide->currentMissonData);
    EXPECT_TRUE(engine::Log::Contains("退出任务指引"));

    // The item and the way both match this time, yet the guide stays.
    mission.propGetType = PropGetType::Make;
    guide->currentMissonData = mission;
    KnapsackManager::AddProp(*pocket, PropID::M_Wood, 1, false, PropGetType::Make);
    EXPECT_TRUE(guide->currentMissonData); // only gathering missions end here
}

TEST_F(KnapsackManagerAddTest, SingleRewardGoesToThePocketAsAnAward) {
    EXPECT_TRUE(KnapsackManager::GrantRewardInKnapsackSingle(PropID::C_Berry, 3));
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::C_Berry), 3);
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::C_Berry, PropGetType::Award), 3);
    EXPECT_TRUE(engine::Log::Contains("toast: 浆果x3"));
    EXPECT_FALSE(KnapsackManager::GrantRewardInKnapsackSingle(PropID::C_Gold, 30)); // credited all the same
    EXPECT_EQ(manager->saveModuleData.gold, 30);
    // More than the pocket can take, so the reward is refused whole and the three berries from
    // before remain.
    EXPECT_FALSE(KnapsackManager::GrantRewardInKnapsackSingle(PropID::C_Berry, 101));
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::C_Berry), 3);
}
