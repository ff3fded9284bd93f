#pragma once

struct ConstantData {
    static constexpr int UnLockCroplandPrice = 250; // gold to unlock a cropland plot
};
