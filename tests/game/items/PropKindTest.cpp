/*
 * Ties the kind of an item to the first character of its id written in decimal, for valid ids and
 * for ones that have no kind.
 */
#include "game/items/PropKind.h"

#include <gtest/gtest.h>

using namespace KnapsackModule;

TEST(PropKindTest, KindFollowsTheFirstDigitOfTheId) {
    using Test = bool (*)(PropID);
    // Both arrays must keep the same order, digits 1 to 7. Comparing each predicate with each
    // sample proves that exactly one accepts it.
    const Test tests[] = {IsMaterial, IsConsumable, IsEquipment, IsWeapon, IsBuliding, IsZoo, Is3DProp};
    const PropID samples[] = {PropID::M_CarrotSeed, PropID::C_Gold,    PropID::E_Cloth_Cap, PropID::W_Fist,
                              PropID::B_Knapsack,   PropID::Z_Unicorn, PropID::D_Package};
    for (int kind = 0; kind < 7; ++kind)
        for (int test = 0; test < 7; ++test)
            EXPECT_EQ(tests[test](samples[kind]), kind == test) << "id " << static_cast<int>(samples[kind]);
}

TEST(PropKindTest, NullAndNegativeIdsAreNoKind) {
    // The result is a character and not a number, so a minus sign comes back as '-' and matches no
    // kind.
    EXPECT_EQ(PropKindDigit(PropID::Null), '0');
    EXPECT_EQ(PropKindDigit(static_cast<PropID>(-1001)), '-');
    for (PropID id : {PropID::Null, static_cast<PropID>(-1001)}) {
        EXPECT_FALSE(IsMaterial(id));
        EXPECT_FALSE(Is3DProp(id));
    }
    // The digit, not the range: 10001 still reads as a material.
    EXPECT_TRUE(IsMaterial(static_cast<PropID>(10001)));
}
