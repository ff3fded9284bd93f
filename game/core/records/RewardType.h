#pragma once

// Gift-bag kinds; the gift-bag panel's windows are named after them.
enum class RewardType {
    GoldGiftBag = 0,
    MaterialGiftBag = 1,
    FoodGiftBag = 2,
    WeaponGiftBag = 3,
    AddKnapsackGiftBag = 4
};
