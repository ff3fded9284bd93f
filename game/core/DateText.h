#pragma once

#include <chrono>
#include <optional>
#include <string_view>

// Readers for the date texts web servers send ("Tue, 05 Mar 2024 01:02:03 GMT" and its relatives).
// Each gives the instant in UTC, or nothing when the text is not exactly of its form or names a date
// that does not exist (including a weekday that does not match the date).
class DateText {
public:
    // "ddd, dd MMM yyyy HH:mm:ss GMT".
    static std::optional<std::chrono::sys_seconds> ParseGmt(std::string_view text);
    // "ddd, dd MMM yyyy HH:mm:ss +hh:mm" (the colon may be left out).
    static std::optional<std::chrono::sys_seconds> ParseWithOffset(std::string_view text);
    // Any of: the two forms above with the weekday optional and the zone GMT, UT, UTC, Z or an offset;
    // the C library form "ddd MMM d HH:mm:ss yyyy" (taken as UTC, as web servers mean it).
    static std::optional<std::chrono::sys_seconds> ParseGeneral(std::string_view text);
};
