#pragma once

#include "game/core/LocalTime.h"

#include <string>

// Small shared helpers: ids from the clock, countdown texts, range mapping, child search, angles.
class CalculateUtils {
public:
    // (oldValue - oldMin) / (oldMax - oldMin) * (newMax - newMin) + newMin, not clamped.
    static float SwitchNumberExtent(float oldValue, float oldMin, float oldMax, float newMin, float newMax);

    // The local date and time as "year:month:day:hour:minute:second" without leading zeros.
    static std::string GetSoleID();
    static std::string GetSoleID(LocalTime::DateTime at);

    // Seconds as "M分SS秒" ("0分0秒" for zero or less).
    static std::string NumberToMinute(int num);
};
