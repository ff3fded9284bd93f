/*
 * Checks that enum values and their names translate in both directions, with EnumName going from
 * value to text and EnumFromName from text to value. Input without a match gives an empty name or
 * an empty result. The PropID table is also walked entry by entry to pin its id ranges and rule
 * out repeats.
 */
#include "game/core/records/EquipmentType.h"
#include "game/core/records/KnapsackType.h"
#include "game/core/records/PropGetType.h"
#include "game/core/records/PropID.h"
#include "game/core/records/PropType.h"
#include "game/core/records/WeaponType.h"

#include <gtest/gtest.h>

#include <set>

using namespace KnapsackModule;

TEST(EnumNamesTest, NamesAndValuesMapBothWays) {
    struct Case {
        std::string_view name;
        int value;
    };
    for (const Case& c : {Case{"Null", 0}, Case{"M_Wood", 1001}, Case{"C_Gold", 2001},
                          Case{"E_Armoured_Shoe", 3015}, Case{"W_Fist", 4001}, Case{"W_HeavyShot_Gun", 4020},
                          Case{"B_Knapsack", 5015}, Case{"Z_T_Rex", 6004}, Case{"Z_Unicorn", 6023},
                          Case{"D_Pine_Tree", 7004}, Case{"D_Package", 7027}}) {
        EXPECT_EQ(EnumName(static_cast<PropID>(c.value)), c.name);
        EXPECT_EQ(EnumFromName<PropID>(c.name), static_cast<PropID>(c.value)) << c.name;
    }
    EXPECT_EQ(EnumName(PropType::Bulidng), "Bulidng");
    EXPECT_EQ(EnumFromName<KnapsackType>("Mail"), KnapsackType::Mail);
    EXPECT_EQ(EnumName(PropGetType::Gether), "Gether");
    EXPECT_EQ(EnumName(EquipmentType::Glove), "Glove");
    // The lookup result can be empty, so it is dereferenced here to reach the enumerator and
    // compare its number.
    EXPECT_EQ(static_cast<int>(*EnumFromName<WeaponType>("SHOT_GUN")), 12);
}

TEST(EnumNamesTest, UnknownValuesAndNamesHaveNoMatch) {
    // Materials end at 1018, so 1019 is the first id past them.
    EXPECT_EQ(EnumName(static_cast<PropID>(1019)), "");
    EXPECT_EQ(EnumName(static_cast<WeaponType>(19)), ""); // row indexes past the named kinds
    EXPECT_FALSE(EnumFromName<PropID>("d_pine_tree"));    // names are case-sensitive
    EXPECT_FALSE(EnumFromName<PropID>(""));
}

TEST(EnumNamesTest, EveryItemKindHasItsFullRangeAndNoDuplicates) {
    const auto& entries = EnumTable<PropID>::entries;
    std::set<int> values;
    std::set<std::string_view> names;
    for (const auto& [value, name] : entries) {
        // insert().second is false when the element was already present, so a repeated value or
        // name fails here.
        EXPECT_TRUE(values.insert(static_cast<int>(value)).second) << name;
        EXPECT_TRUE(names.insert(name).second) << name;
    }
    // Null plus 18 materials, 27 consumables, 15 equipment, 20 weapons, 15 buildings, 23 creatures, 27
    // objects.
    EXPECT_EQ(entries.size(), 1u + 18 + 27 + 15 + 20 + 15 + 23 + 27);
    // With 146 distinct entries and 145 ids covered by these ranges, only one entry can lie
    // outside them: Null.
    for (auto [first, count] :
         {std::pair{1001, 18}, {2001, 27}, {3001, 15}, {4001, 20}, {5001, 15}, {6001, 23}, {7001, 27}})
        for (int id = first; id < first + count; ++id)
            EXPECT_TRUE(values.count(id)) << id;
}
