#pragma once

// The kind of building the player touches, chosen by the touched collider's tag.
enum class BuildingType {
    Bed = 0,
    WaterDevice = 1,
    WorkBench = 2,
    Furnace = 3,
    CampingFrame = 4,
    Storage = 5,
    Warehouse = 6,
    Cropland = 7,
    Rail = 8,
    House = 9
};
