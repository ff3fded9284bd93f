#pragma once

#include <chrono>

// Date-times on the device's wall clock, in the device's time zone.
class LocalTime {
public:
    using DateTime = std::chrono::local_seconds;

    static DateTime Now();
    static DateTime FromUtc(std::chrono::sys_seconds utc);
    static std::chrono::sys_seconds ToUtc(DateTime local);
    // The earliest date-time, 0001-01-01 00:00:00, standing for "no valid date".
    static constexpr DateTime MinValue() {
        return DateTime{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};
    }
};
