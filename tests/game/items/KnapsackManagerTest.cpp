/*
 * Checks that item definitions are built from the config tables and that the plain item records
 * start with known values. SetUp loads one row for each of five item kinds, and GetPropData then
 * turns an ID into an object of the matching subclass, filled from its row. An ID without a row,
 * or of a kind the factory does not make, gives an empty pointer; constructing a definition
 * directly for such an ID logs the miss instead. The record test needs no tables and so uses no
 * fixture.
 */
#include "game/items/KnapsackManager.h"
#include "engine/core/Log.h"
#include "game/core/ConfigFixture.h"
#include "game/core/PropData.h"
#include "game/core/records/KnapsackData.h"
#include "game/items/BuildingProp.h"
#include "game/items/ConsumablesProp.h"
#include "game/items/EquipmentProp.h"
#include "game/items/MaterialProp.h"
#include "game/items/ZooProp.h"

#include <gtest/gtest.h>

using namespace KnapsackModule;

namespace {

// Starts from MinimalConfigs and replaces the tables that the factory tests read, so the values
// expected below come from the rows written here.
class KnapsackManagerTest : public testing::Test {
protected:
    void SetUp() override {
        auto configs = MinimalConfigs();
        configs["MaterialDataConfigs"] = {{{"propType", 1},
                                           {"propID", 1001},
                                           {"name", "木头"},
                                           {"maxCount", 99},
                                           {"getText", "砍树获得"},
                                           {"skin", "wood"},
                                           {"sPrice", 2}}};
        configs["ConsumablesDataConfigs"] = {{{"propID", 2003},
                                              {"name", "浆果"},
                                              {"foodFullValue", 5},
                                              {"moistureValue", 2},
                                              {"hpValue", 1},
                                              {"mp", 4}}};
        configs["EquipmentDataConfigs"] = {{{"propID", 3006},
                                            {"equipmentType", 0},
                                            {"defense", 12},
                                            {"moveSpeed", 3},
                                            {"hpValue", 150},
                                            {"maxCount", 1}}};
        configs["BuildingDataConfigs"] = {{{"propID", 5004}, {"name", "床"}, {"lv", 2}}};
        // A zoo row has two numbers: its own id, 4, and the item ID in prop, 6004. The factory is
        // asked for the item ID, and both must come through.
        configs["MapAssetsZooConfigs"] = {{{"id", 4},
                                           {"prop", 6004},
                                           {"name", "霸王龙"},
                                           {"hp", 900},
                                           {"lv", 20},
                                           {"propArr", {1013, 1014}},
                                           {"countArr", {3, 2}},
                                           {"walkSpeed", 2.5},
                                           {"liveFoods", {2004}},
                                           {"skin", "trex"}}};
        const auto error = PropData::InitDataConfigs(configs.dump());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a bad table is reported
        // once, with its error text, and not as a string of null definitions.
        ASSERT_FALSE(error) << *error;
    }
};

} // namespace

TEST_F(KnapsackManagerTest, FactoryMakesTheKindOfTheFirstDigit) {
    const auto wood = KnapsackManager::GetPropData(PropID::M_Wood);
    // The cast proves the concrete subclass, which PropType() alone would not. It yields null for
    // an empty pointer too, so the assertion also guards the dereferences after it.
    ASSERT_TRUE(dynamic_cast<MaterialProp*>(wood.get()));
    EXPECT_EQ(wood->PropType(), PropType::Material);
    EXPECT_EQ(wood->GetText(), "砍树获得");
    EXPECT_EQ(wood->Skin(), "wood");
    EXPECT_EQ(wood->SPrice(), 2);

    const auto berry = KnapsackManager::GetPropData(PropID::C_Berry);
    const auto* consumable = dynamic_cast<ConsumablesProp*>(berry.get());
    ASSERT_TRUE(consumable);
    EXPECT_EQ(consumable->foodFullValue, 5);
    EXPECT_EQ(consumable->moistureValue, 2);
    EXPECT_EQ(consumable->hpValue, 1);
    EXPECT_EQ(consumable->mp, 4);

    const auto cap = KnapsackManager::GetPropData(PropID::E_Fur_Cap);
    const auto* equipment = dynamic_cast<EquipmentProp*>(cap.get());
    ASSERT_TRUE(equipment);
    EXPECT_EQ(equipment->Hp(), 150);
    EXPECT_EQ(equipment->defense, 12);
    // The row stores equipmentType as 0, which has to arrive as the enum value Cap.
    EXPECT_EQ(equipment->equipmentType, EquipmentType::Cap);

    const auto bed = KnapsackManager::GetPropData(PropID::B_Bed);
    ASSERT_TRUE(dynamic_cast<BuildingProp*>(bed.get()));
    EXPECT_EQ(static_cast<BuildingProp&>(*bed).lv, 2);
    EXPECT_EQ(bed->PropType(), PropType::Bulidng);

    const auto rex = KnapsackManager::GetPropData(PropID::Z_T_Rex);
    const auto* zoo = dynamic_cast<ZooProp*>(rex.get());
    ASSERT_TRUE(zoo);
    EXPECT_EQ(zoo->PropType(), PropType::Zoo);
    EXPECT_EQ(zoo->PropID(), PropID::Z_T_Rex);
    EXPECT_EQ(zoo->Hp(), 900);
    EXPECT_EQ(zoo->id, 4);
    EXPECT_EQ(zoo->countArr, (std::vector<int>{3, 2}));
    EXPECT_FLOAT_EQ(zoo->walkSpeed, 2.5f);
    // Food IDs are plain integers in the row and become PropID values: 2004 is C_Raw.
    EXPECT_EQ(zoo->liveFoods, std::vector<PropID>{PropID::C_Raw});
}

TEST_F(KnapsackManagerTest, FactoryGivesNoneWithoutARowOrForOtherKinds) {
    // M_Rock is of a kind the factory makes but has no row here. The two cast numbers are no item
    // at all: -4001 checks that the sign is not dropped when the kind is worked out, and 9001 has
    // a first digit with no kind.
    for (PropID id : {PropID::Null, PropID::D_Pine_Tree, PropID::D_MainBox, PropID::M_Rock, PropID::W_Fist,
                      static_cast<PropID>(-4001), static_cast<PropID>(9001)})
        EXPECT_FALSE(KnapsackManager::GetPropData(id)) << static_cast<int>(id);
}

TEST_F(KnapsackManagerTest, EachCallMakesADistinctEqualDefinition) {
    const auto a = KnapsackManager::GetPropData(PropID::M_Wood);
    const auto b = KnapsackManager::GetPropData(PropID::M_Wood);
    // The pointers must differ because each caller gets an object of its own; a shared cached one
    // would let a change made by one holder show up at another.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->Name(), b->Name());
    EXPECT_EQ(a->MaxCount(), b->MaxCount());
}

TEST_F(KnapsackManagerTest, DefinitionWithoutARowLogsTheMissingId) {
    engine::Log::ClearCapture();
    // Built directly, since GetPropData would return nothing for this ID. The constructor does not
    // throw: it logs and leaves the fields at their defaults, so maxCount reads 0. The two classes
    // word their message differently, and each search text has to match its own class.
    const MaterialProp rock(PropID::M_Rock);
    EXPECT_TRUE(engine::Log::Contains("为找到符合的ID：M_Rock"));
    const ConsumablesProp honey(PropID::C_Honey);
    EXPECT_TRUE(engine::Log::Contains("未找到符合的ID：C_Honey"));
    EXPECT_EQ(rock.MaxCount(), 0);
}

TEST(ItemRecordsTest, NewRecordsHaveTheirConstructorValues) {
    const KnapsackData container;
    EXPECT_EQ(container.id, -1);
    EXPECT_EQ(container.row, 1);
    EXPECT_EQ(container.maxRow, 2);
    EXPECT_EQ(container.lineNum, 5);
    // A new container has no slots, whatever its row numbers say; code that indexes propDataList
    // has to fill it first.
    EXPECT_TRUE(container.propDataList.empty());
    EXPECT_EQ(container.knapsackType, KnapsackType::EquipmentColumn);
    const ItemGridData slot;
    EXPECT_EQ(slot.propID, PropID::Null);
    EXPECT_EQ(slot.count, 0);
}
