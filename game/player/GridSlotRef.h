#pragma once

#include "game/core/records/ItemGridData.h"
#include "game/core/records/KnapsackData.h"

#include <memory>

// A slot of a container, held by the container and the slot's position so that it stays valid while
// the container grows.
struct GridSlotRef {
    std::shared_ptr<KnapsackModule::KnapsackData> knapsack;
    int index = 0;

    // None when the container has no such slot any more.
    KnapsackModule::ItemGridData* Slot() const {
        if (!knapsack || index < 0 || index >= static_cast<int>(knapsack->propDataList.size()))
            return nullptr;
        return &knapsack->propDataList[static_cast<size_t>(index)];
    }
};
