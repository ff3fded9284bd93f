/*
 * Brings loaded containers back within the layout table and the known items, logging what it drops
 * or resizes. The overload for a whole record checks the weapon in hand, then passes each
 * container it finds to the overload for one container, which mends the size first and the slots
 * second. The results are combined, so the caller learns whether the record differs from what was
 * loaded.
 */
#include "game/items/ContainerRepair.h"

#include "engine/core/Log.h"
#include "game/core/PropData.h"
#include "game/items/KnapsackManager.h"

#include <algorithm>
#include <string>

namespace KnapsackModule {

namespace {

void Report(const KnapsackData& knapsackData, const std::string& what) {
    engine::Log::Warning("存档容器已修复 " + knapsackData.name + " (" + std::to_string(knapsackData.id) +
                         "): " + what);
}

// Sizes beyond the layout of the container's kind are taken from the layout; the mailbox grows with its
// mail and keeps its length.
bool RepairSize(KnapsackData& knapsackData) {
    const auto& layouts = PropData::KnapsackJsonData();
    const auto kind = static_cast<std::size_t>(knapsackData.knapsackType);
    if (kind >= layouts.size() || knapsackData.knapsackType == KnapsackType::Mail) return false;
    const auto& layout = layouts[kind];
    auto& slots = knapsackData.propDataList;
    const auto slotsFor = [](int rows, int line) { return static_cast<std::size_t>(rows) * line; };
    // With a layout of 6 rows and 5 per row, a container saved at that size passes with 30 slots
    // and fails with 31. A lineNum of zero passes only when the layout's own line is zero.
    if (knapsackData.maxRow >= 0 && knapsackData.maxRow <= layout.maxRow &&
        knapsackData.lineNum >= std::min(1, layout.line) && knapsackData.lineNum <= layout.line &&
        knapsackData.row >= 0 && knapsackData.row <= knapsackData.maxRow &&
        slots.size() <= slotsFor(knapsackData.maxRow, knapsackData.lineNum))
        return false;
    Report(knapsackData,
           "size " + std::to_string(knapsackData.row) + "/" + std::to_string(knapsackData.maxRow) + " x " +
               std::to_string(knapsackData.lineNum) + " with " + std::to_string(slots.size()) + " slots");
    knapsackData.maxRow = layout.maxRow;
    knapsackData.lineNum = layout.line;
    // The lower bound is capped at maxRow because std::clamp needs its low bound not above its
    // high one. With starting row 2 and maxRow 6, a saved 9 becomes 6 and a saved -1 becomes 2.
    knapsackData.row = std::clamp(knapsackData.row, std::min(layout.row, layout.maxRow), layout.maxRow);
    const std::size_t most = slotsFor(layout.maxRow, layout.line);
    if (slots.size() > most) {
        // Stacks past the largest layout cannot be shown: the empty ones go first.
        slots.erase(std::remove_if(slots.begin() + static_cast<std::ptrdiff_t>(most), slots.end(),
                                   [](const ItemGridData& slot) { return slot.propID == PropID::Null; }),
                    slots.end());
        // Stacks behind the erased empty slots have moved forward. With room for 30 and 34 slots,
        // two of the last four empty, 32 remain and two stacks are lost.
        if (slots.size() > most)
            Report(knapsackData, std::to_string(slots.size() - most) + " stacks dropped");
        slots.resize(std::min(slots.size(), most));
    }
    // Opens enough rows for the slots kept: 22 slots at 5 per row need row 5. The cut above
    // ensures that this stops at maxRow at the latest.
    while (slots.size() > slotsFor(knapsackData.row, layout.line))
        ++knapsackData.row;
    for (std::size_t i = slots.size(); i < slotsFor(knapsackData.row, layout.line); ++i) {
        const int position = static_cast<int>(i);
        slots.emplace_back(PropID::Null, 0, position, 0, position);
    }
    return true;
}

bool RepairSlots(KnapsackData& knapsackData) {
    bool changed = false;
    for (ItemGridData& slot : knapsackData.propDataList) {
        const bool empty = slot.propID == PropID::Null;
        // An empty slot is sound with count 0; a filled one needs a count of at least 1 and a
        // known item.
        if (empty ? slot.count == 0 : slot.count >= 1 && KnapsackManager::GetPropData(slot.propID)) continue;
        if (!empty)
            Report(knapsackData, "item " + std::to_string(static_cast<int>(slot.propID)) + " x " +
                                     std::to_string(slot.count) + " removed");
        slot.propID = PropID::Null;
        slot.count = 0;
        changed = true;
    }
    return changed;
}

} // namespace

bool ContainerRepair::Repair(KnapsackData& knapsackData) {
    // Both steps run whatever the other returns. Size comes first so that the slot check sees the
    // final list.
    const bool sized = RepairSize(knapsackData);
    return RepairSlots(knapsackData) || sized;
}

bool ContainerRepair::Repair(SaveModuleData& progress) {
    bool changed = false;
    // The weapon in hand is a copy of a slot: one of an unknown item is dropped.
    auto& weapon = progress.saveWeapon;
    if (weapon && weapon->propID != PropID::Null && !KnapsackManager::GetPropData(weapon->propID)) {
        engine::Log::Warning("存档武器已修复: item " + std::to_string(static_cast<int>(weapon->propID)) +
                             " removed");
        weapon.reset();
        changed = true;
    }
    // Repair stands to the left of the ||, because on the right it would be skipped once changed
    // is true.
    for (const auto& knapsack : progress.saveKnapsackDataList)
        if (knapsack) changed = Repair(*knapsack) || changed;
    for (const auto& building : progress.buildData)
        if (building && building->knapsackData) changed = Repair(*building->knapsackData) || changed;
    return changed;
}

} // namespace KnapsackModule
