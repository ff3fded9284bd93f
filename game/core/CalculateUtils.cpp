#include "game/core/CalculateUtils.h"

using namespace std::chrono;

float CalculateUtils::SwitchNumberExtent(float oldValue, float oldMin, float oldMax, float newMin,
                                         float newMax) {
    return (oldValue - oldMin) / (oldMax - oldMin) * (newMax - newMin) + newMin;
}

std::string CalculateUtils::GetSoleID() {
    return GetSoleID(LocalTime::Now());
}

std::string CalculateUtils::GetSoleID(LocalTime::DateTime at) {
    const auto day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss time{at - day};
    return std::to_string(int(date.year())) + ":" + std::to_string(unsigned(date.month())) + ":" +
           std::to_string(unsigned(date.day())) + ":" + std::to_string(time.hours().count()) + ":" +
           std::to_string(time.minutes().count()) + ":" + std::to_string(time.seconds().count());
}

std::string CalculateUtils::NumberToMinute(int num) {
    if (num <= 0) return "0分0秒";
    const int rest = num % 60;
    return std::to_string(num / 60) + "分" + (rest < 10 ? "0" : "") + std::to_string(rest) + "秒";
}
