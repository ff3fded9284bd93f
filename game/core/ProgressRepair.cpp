/*
 * Clamps the plain numbers of a loaded save into their ranges and reports whether one of them
 * changed. The maxima are mended first because the current values are then clamped against them.
 */
#include "game/core/ProgressRepair.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace {

// Both bounds are inclusive, and min must not exceed max, as std::clamp requires.
bool Mend(const char* field, int& value, int min, int max) {
    const int mended = std::clamp(value, min, max);
    if (mended == value) return false;
    engine::Log::Warning("存档数值已修复 " + std::string(field) + ": " + std::to_string(value) + " -> " +
                         std::to_string(mended));
    value = mended;
    return true;
}

} // namespace

bool ProgressRepair::Repair(SaveModuleData& progress) {
    // The maxima never change in play, so any other value is an edit.
    const SaveModuleData initial;
    // Collected with |= rather than ||, so one repair does not skip the ones after it.
    bool changed = false;
    // Without an upper limit the value serves as its own: -5 gives 0..0 and becomes 0, while 300
    // gives 0..300 and stays.
    changed |= Mend("gold", progress.gold, 0, std::max(progress.gold, 0));
    changed |= Mend("maxHpValue", progress.maxHpValue, initial.maxHpValue, initial.maxHpValue);
    changed |= Mend("maxFoodFullValue", progress.maxFoodFullValue, initial.maxFoodFullValue,
                    initial.maxFoodFullValue);
    changed |= Mend("maxMoistureValue", progress.maxMoistureValue, initial.maxMoistureValue,
                    initial.maxMoistureValue);
    changed |= Mend("hpValue", progress.hpValue, 0, progress.maxHpValue);
    changed |= Mend("foodFullValue", progress.foodFullValue, 0, progress.maxFoodFullValue);
    changed |= Mend("moistureValue", progress.moistureValue, 0, progress.maxMoistureValue);
    changed |= Mend("survivalTime", progress.survivalTime, 0, std::max(progress.survivalTime, 0));
    changed |= Mend("guideStep", progress.guideStep, 0, std::max(progress.guideStep, 0));
    return changed;
}
