/*
 * Collects the limits, prices and slot numbers shared across the game as compile-time constants,
 * so it holds no state and a changed value needs a rebuild.
 */
#pragma once

// Game-wide constants.
struct Variable {
    static constexpr double mapWidth = 600.0;
    static constexpr double mapHeight = 600.0;
    static constexpr int weaponMaxAtkValue = 100;
    static constexpr int equipmentMaxDesValue = 100;
    static constexpr int weaponMaxHp = 300;
    static constexpr int equipmentMaxHp = 300;
    static constexpr int mysteryBoxPrice = 300;
    // 900 seconds is 15 minutes.
    static constexpr int mysteryBoxFreeTime = 900; // seconds between free mystery boxes
    static constexpr int mainWeaponIndex = 0;      // equipment-column slots
    static constexpr int viceWeaponIndex = 2;
    static constexpr int consumableIndex = 4;
    static constexpr int resurgenceCoin = 300;
};
