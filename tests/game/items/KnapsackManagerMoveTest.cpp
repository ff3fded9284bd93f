/*
 * Exercises moving items that already exist: swapping or merging two slots, emptying one container
 * into another, deciding whether a drop is allowed, choosing an equipment slot and splitting a
 * stack. The moving tests fill slots with Put and compare slots and saved data afterwards. The
 * drop and equipping tests touch no container; they pass GridView values, which pair an item
 * definition with an optional rule for what the slot accepts.
 */
#include "game/items/KnapsackManagerFixture.h"

using namespace KnapsackModule;

class KnapsackManagerMoveTest : public KnapsackManagerFixture {
protected:
    using GridView = KnapsackManager::GridView;

    // Keeps the definitions the views point at alive for the test.
    const Prop* Definition(PropID id) {
        // A null definition stands for an empty slot.
        if (id == PropID::Null) return nullptr;
        // The vector owns the definitions. When it grows, only the unique_ptrs move, so raw
        // pointers handed out earlier stay valid.
        definitions.push_back(KnapsackManager::GetPropData(id));
        return definitions.back().get();
    }
    // Without equipment data the slot is an ordinary one with no rule of its own.
    GridView View(PropID id) { return GridView{Definition(id), std::nullopt}; }
    GridView View(PropID id, PropType accepts, EquipmentType bodySlot = EquipmentType::Cap) {
        return GridView{Definition(id), EquipmentGridData{accepts, bodySlot}};
    }

    std::vector<std::unique_ptr<Prop>> definitions;
};

TEST_F(KnapsackManagerMoveTest, StacksTooBigForOneSlotSwapAndSmallerOnesMerge) {
    Put(*pocket, 0, PropID::M_Wood, 15, 0, PropGetType::Gether);
    Put(*pocket, 1, PropID::M_Wood, 10);
    // 15 + 10 = 25 exceeds the stack limit of 20, so the stacks trade places instead of topping
    // one up. The way of obtaining stays with the slot: slot 0 still says Gether although it now
    // holds the other stack.
    EXPECT_EQ(KnapsackManager::ExchangePropData(*pocket, 0, *pocket, 1), KnapsackManager::Exchange::Swapped);
    EXPECT_EQ(pocket->propDataList[0], ItemGridData(PropID::M_Wood, 10, 0, 0, 0, PropGetType::Gether));
    EXPECT_EQ(pocket->propDataList[1], ItemGridData(PropID::M_Wood, 15, 1, 0, 1));

    Put(*pocket, 0, PropID::M_Wood, 8);
    Put(*pocket, 1, PropID::M_Wood, 10);
    // 8 + 10 = 18 fits in one slot, so the target takes everything and the source is emptied.
    EXPECT_EQ(KnapsackManager::ExchangePropData(*pocket, 0, *pocket, 1), KnapsackManager::Exchange::Merged);
    // The same slot on both sides must be caught first; a merge with itself would double the count
    // or clear the stack.
    EXPECT_EQ(KnapsackManager::ExchangePropData(*pocket, 1, *pocket, 1), KnapsackManager::Exchange::None);
    EXPECT_EQ(pocket->propDataList[0].propID, PropID::Null);
    EXPECT_EQ(pocket->propDataList[0].count, 0);
    EXPECT_EQ(pocket->propDataList[1].count, 18);
    const SaveModuleData saved = OnDisk();
    EXPECT_EQ(Named(saved, "背包").propDataList[0].propID, PropID::Null);
    EXPECT_EQ(Named(saved, "背包").propDataList[1].count, 18);
}

TEST_F(KnapsackManagerMoveTest, SwappingCarriesDurabilityAcrossContainers) {
    auto& column = *KnapsackManager::Knapsack_EquipmentColumn;
    Put(*pocket, 3, PropID::W_Rock_Axe, 1, 40);
    Put(column, 0, PropID::C_Berry, 2);
    // Durability moves with the item, while the index fields stay those of the position, so the
    // axe arrives with 40 durability and index 0.
    KnapsackManager::ExchangePropData(*pocket, 3, column, 0);
    EXPECT_EQ(column.propDataList[0], ItemGridData(PropID::W_Rock_Axe, 1, 0, 40, 0));
    EXPECT_EQ(pocket->propDataList[3], ItemGridData(PropID::C_Berry, 2, 3, 0, 3));
    EXPECT_EQ(Named(OnDisk(), "装备栏").propDataList[0].hp, 40);
}

TEST_F(KnapsackManagerMoveTest, DroppingASlotOnItselfOrOutsideKeepsEverything) {
    Put(*pocket, 0, PropID::M_Wood, 8);
    KnapsackManager::ExchangePropData(*pocket, 0, *pocket, 0);
    // Valid indexes are 0 to 9, so 10 is just past the end and -1 just before the start. Both
    // calls must leave the slots alone.
    KnapsackManager::ExchangePropData(*pocket, 0, *pocket, 10);
    KnapsackManager::ExchangePropData(*pocket, -1, *pocket, 0);
    EXPECT_EQ(pocket->propDataList[0], ItemGridData(PropID::M_Wood, 8, 0, 0, 0));
}

TEST_F(KnapsackManagerMoveTest, TakeEverythingMovesWholeStacksThatFitLastFirst) {
    auto chest = Chest();
    Put(*chest, 0, PropID::M_Rock, 15, 0, PropGetType::Gether);
    Put(*chest, 1, PropID::W_Rock_Axe, 1, 30, PropGetType::Gether);
    Put(*chest, 4, PropID::M_Wood, 20, 0, PropGetType::Gether);
    for (int i = 0; i < 9; ++i)
        Put(*pocket, i, PropID::C_Berry, 10);
    // The 15 rock in the chest would need 5 more places than this stack offers, and no slot is
    // empty. Stacks move whole or not at all, so not even 10 may go over.
    Put(*pocket, 9, PropID::M_Rock, 10); // room for 10 rock only

    EXPECT_TRUE(KnapsackManager::PutinKnapsackAllProp(*chest, *pocket).empty());
    // Nothing fits but the stacks that fit whole; the last slot is tried first.
    EXPECT_EQ(Contents(*chest)[0], std::make_pair(PropID::M_Rock, 15));
    EXPECT_EQ(Contents(*chest)[4], std::make_pair(PropID::M_Wood, 20));
    EXPECT_EQ(Contents(*chest)[1], std::make_pair(PropID::W_Rock_Axe, 1));

    Put(*pocket, 0, PropID::Null, 0);
    Put(*pocket, 1, PropID::Null, 0);
    // The walk runs from chest slot 4 down: wood takes pocket slot 0, then the axe takes slot 1.
    // The rock comes last and again finds room for only 10 of its 15. Results follow that order,
    // so the wood is moved[0].
    const auto moved = KnapsackManager::PutinKnapsackAllProp(*chest, *pocket);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0].propID, PropID::M_Wood);
    EXPECT_EQ(moved[0].added, 20);
    EXPECT_EQ(moved[0].slot, &pocket->propDataList[0]);
    EXPECT_EQ(moved[1].propID, PropID::W_Rock_Axe);
    EXPECT_EQ(pocket->propDataList[0], ItemGridData(PropID::M_Wood, 20, 0, 0, 0));
    EXPECT_EQ(pocket->propDataList[1], ItemGridData(PropID::W_Rock_Axe, 1, 1, 30, 1)); // keeps its wear
    // Walking from the last slot, the wood took the free slot the rock would have needed.
    EXPECT_EQ(pocket->propDataList[9].count, 10);
    EXPECT_EQ(Contents(*chest)[0], std::make_pair(PropID::M_Rock, 15));
    EXPECT_EQ(Contents(*chest)[4], std::make_pair(PropID::Null, 0));
    // The chest stack still carried Gether, so the wood is counted on reaching the pocket.
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::M_Wood, PropGetType::Gether), 20);
}

TEST_F(KnapsackManagerMoveTest, TakingFromASavedBoxSavesBothSides) {
    auto& list = manager->saveModuleData.saveKnapsackDataList;
    auto box = KnapsackManager::CreateKnapsack(KnapsackType::SaveBox, "储物箱", &list);
    Put(*box, 0, PropID::M_Wood, 12);
    // Gold lying in a box slot is paid into the balance when taken, and its slot is emptied like
    // the others.
    Put(*box, 1, PropID::C_Gold, 30);
    KnapsackManager::PutinKnapsackAllProp(*box, *pocket);
    const SaveModuleData saved = OnDisk();
    EXPECT_EQ(Named(saved, "储物箱").propDataList[0].propID, PropID::Null);
    EXPECT_EQ(Named(saved, "储物箱").propDataList[1].propID, PropID::Null);
    EXPECT_EQ(Named(saved, "背包").propDataList[0].count, 12);
    EXPECT_EQ(saved.gold, 30);
}

TEST_F(KnapsackManagerMoveTest, DropRules) {
    struct Case {
        const char* what;
        GridView raw;
        GridView current;
        bool allowed;
    };
    // A drop is a possible swap, so both directions count: the target must accept the dragged
    // item, and the source must accept what comes back. An empty target sends nothing back and is
    // allowed before any type is compared, even a cap onto an empty weapon slot. Equipment slots
    // also compare the body part, which is why a glove fails on the cap slot.
    const Case cases[] = {
        {"pocket to pocket", View(PropID::M_Wood), View(PropID::C_Berry), true},
        {"onto an empty slot", View(PropID::E_Cloth_Cap, PropType::Equipment),
         View(PropID::Null, PropType::Weapon), true},
        {"cap slot takes the cap back", View(PropID::E_Cloth_Cap, PropType::Equipment, EquipmentType::Cap),
         View(PropID::E_Cloth_Cap), true},
        {"cap slot refuses a glove", View(PropID::E_Cloth_Cap, PropType::Equipment, EquipmentType::Cap),
         View(PropID::E_Cloth_Glove), false},
        {"weapon slot takes an axe", View(PropID::W_Rock_Axe, PropType::Weapon), View(PropID::W_Rock_Axe),
         true},
        {"weapon slot refuses berries", View(PropID::W_Rock_Axe, PropType::Weapon), View(PropID::C_Berry),
         false},
        {"cap onto the cap slot", View(PropID::E_Cloth_Cap),
         View(PropID::E_Cloth_Cap, PropType::Equipment, EquipmentType::Cap), true},
        {"glove onto the cap slot", View(PropID::E_Cloth_Glove),
         View(PropID::E_Cloth_Cap, PropType::Equipment, EquipmentType::Cap), false},
        {"berries onto the quick slot", View(PropID::C_Berry), View(PropID::C_Berry, PropType::Consumab),
         true},
        {"wood onto the quick slot", View(PropID::M_Wood), View(PropID::C_Berry, PropType::Consumab), false},
        {"weapon slot onto the quick slot", View(PropID::W_Rock_Axe, PropType::Weapon),
         View(PropID::C_Berry, PropType::Consumab), false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(KnapsackManager::IsItemGridDataExchange(&test.raw, &test.current), test.allowed)
            << test.what;
    // A drop that hits no slot arrives as a null target and is refused.
    const GridView raw = View(PropID::M_Wood);
    EXPECT_FALSE(KnapsackManager::IsItemGridDataExchange(&raw, nullptr));
}

TEST_F(KnapsackManagerMoveTest, EquippingTargetIsTheFirstSlotThatAcceptsTheItem) {
    const std::vector<GridView> column = {
        View(PropID::W_Rock_Axe, PropType::Weapon),
        View(PropID::Null, PropType::Equipment, EquipmentType::Cap),
        View(PropID::Null, PropType::Weapon),
        View(PropID::Null, PropType::Equipment, EquipmentType::Glove),
        View(PropID::Null, PropType::Consumab),
    };
    // The first matching slot wins whether or not it is occupied: index 0 is returned although
    // slot 2 is an empty weapon slot. The caller must therefore be ready to swap.
    EXPECT_EQ(KnapsackManager::GetContainEquipmentTypeIndex(column, View(PropID::W_Rock_Axe)),
              0); // even if full
    EXPECT_EQ(KnapsackManager::GetContainEquipmentTypeIndex(column, View(PropID::E_Cloth_Cap)), 1);
    // Slot 1 also accepts equipment but is for caps, so the search goes on to slot 3.
    EXPECT_EQ(KnapsackManager::GetContainEquipmentTypeIndex(column, View(PropID::E_Cloth_Glove)), 3);
    EXPECT_EQ(KnapsackManager::GetContainEquipmentTypeIndex(column, View(PropID::C_Berry)), 4);
    // -1 means that no slot accepts the item; an empty view gives the same answer.
    EXPECT_EQ(KnapsackManager::GetContainEquipmentTypeIndex(column, View(PropID::M_Wood)), -1);
    EXPECT_EQ(KnapsackManager::GetContainEquipmentTypeIndex(column, View(PropID::Null)), -1);
}

TEST_F(KnapsackManagerMoveTest, ASplitMovesPartOfAStackIntoTheFirstEmptySlot) {
    struct Case {
        const char* name;
        int count;
        bool full;
        ItemGridData source, split; // afterwards; split is slot 2
        bool isFull;
    };
    // A split must leave at least one item behind, so for a stack of 10 the valid counts are 1 to
    // 9. Taking 4 leaves 6, and both parts keep the durability of 90. Refused counts and a full
    // container both return a null slot; isFull tells them apart.
    const Case cases[] = {
        {"part of the stack", 4, false, ItemGridData(PropID::W_Rock_Axe, 6, 0, 90, 0),
         ItemGridData(PropID::W_Rock_Axe, 4, 2, 90, 2), false},
        {"all but one", 9, false, ItemGridData(PropID::W_Rock_Axe, 1, 0, 90, 0),
         ItemGridData(PropID::W_Rock_Axe, 9, 2, 90, 2), false},
        {"the whole stack", 10, false, ItemGridData(PropID::W_Rock_Axe, 10, 0, 90, 0), ItemGridData(), false},
        {"nothing", 0, false, ItemGridData(PropID::W_Rock_Axe, 10, 0, 90, 0), ItemGridData(), false},
        {"no empty slot", 4, true, ItemGridData(PropID::W_Rock_Axe, 10, 0, 90, 0), ItemGridData(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KnapsackManager::DestroyKnapsackData(*pocket);
        // Put ignores the axe's stack limit of 1, which allows a stack that has both a count to
        // split and a durability to carry over.
        Put(*pocket, 0, PropID::W_Rock_Axe, 10, 90);
        // Occupies slot 1, so the first empty slot is 2. Its rock must not be mistaken for a place
        // to put the split.
        Put(*pocket, 1, PropID::M_Rock, 5);
        if (c.full)
            for (int i = 2; i < static_cast<int>(pocket->propDataList.size()); ++i)
                Put(*pocket, i, PropID::M_Rock, 20);
        const auto result = KnapsackManager::SeparateProp(*pocket, pocket->propDataList[0], c.count);
        EXPECT_EQ(result.isFull, c.isFull);
        EXPECT_EQ(pocket->propDataList[0], c.source);
        // A default split value marks the cases where nothing may move.
        if (c.split.propID != PropID::Null) {
            ASSERT_EQ(result.slot, &pocket->propDataList[2]);
            EXPECT_EQ(pocket->propDataList[2], c.split);
            // Both halves must reach the disk: saving only one would lose or duplicate items on
            // the next load.
            EXPECT_EQ(Named(OnDisk(), "背包").propDataList[2], c.split);
            EXPECT_EQ(Named(OnDisk(), "背包").propDataList[0], c.source);
        } else {
            EXPECT_EQ(result.slot, nullptr);
        }
    }
}
