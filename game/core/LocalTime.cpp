/*
 * Converts between UTC instants and wall-clock date-times through the C library's time zone rules.
 * Now and FromUtc go one way and ToUtc the other.
 */
#include "game/core/LocalTime.h"

#include <ctime>

using namespace std::chrono;

LocalTime::DateTime LocalTime::Now() {
    return FromUtc(floor<seconds>(system_clock::now()));
}

LocalTime::DateTime LocalTime::FromUtc(sys_seconds utc) {
    const std::time_t t = utc.time_since_epoch().count();
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is the offset in seconds east of UTC at that instant, daylight saving included: at
    // UTC+8 it is 28800, so 00:00 UTC becomes 08:00.
    return DateTime{utc.time_since_epoch() + seconds{local.tm_gmtoff}};
}

sys_seconds LocalTime::ToUtc(DateTime local) {
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss time{local - day};
    std::tm fields{};
    // std::tm counts years from 1900 and months from 0, so January 2024 is stored as 124 and 0.
    fields.tm_year = int(date.year()) - 1900;
    fields.tm_mon = int(unsigned(date.month())) - 1;
    fields.tm_mday = int(unsigned(date.day()));
    fields.tm_hour = int(time.hours().count());
    fields.tm_min = int(time.minutes().count());
    fields.tm_sec = int(time.seconds().count());
    // A negative value lets mktime work out whether daylight saving applies on that date; 0 or 1
    // would impose an answer.
    fields.tm_isdst = -1;
    return sys_seconds{seconds{mktime(&fields)}};
}
