#include "game/core/CalculateUtils.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(CalculateUtilsTest, NumberToMinute) {
    const std::pair<int, const char*> cases[] = {
        {0, "0分0秒"},   {-3, "0分0秒"},  {5, "0分05秒"},  {59, "0分59秒"},
        {60, "1分00秒"}, {65, "1分05秒"}, {90, "1分30秒"}, {3600, "60分00秒"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(CalculateUtils::NumberToMinute(seconds), text) << seconds;
}

TEST(CalculateUtilsTest, SoleIdHasNoLeadingZeros) {
    const LocalTime::DateTime at = local_days{year{2024} / March / 2} + hours{9} + minutes{5} + seconds{7};
    EXPECT_EQ(CalculateUtils::GetSoleID(at), "2024:3:2:9:5:7");
    const LocalTime::DateTime late =
        local_days{year{2023} / December / 31} + hours{23} + minutes{59} + seconds{59};
    EXPECT_EQ(CalculateUtils::GetSoleID(late), "2023:12:31:23:59:59");
}

TEST(CalculateUtilsTest, SoleIdOfNowIsTheLocalClock) {
    const auto before = CalculateUtils::GetSoleID(LocalTime::Now());
    const auto now = CalculateUtils::GetSoleID();
    const auto after = CalculateUtils::GetSoleID(LocalTime::Now());
    EXPECT_TRUE(now == before || now == after) << now;
}

TEST(CalculateUtilsTest, SwitchNumberExtentMapsLinearlyWithoutClamping) {
    EXPECT_FLOAT_EQ(CalculateUtils::SwitchNumberExtent(5, 0, 10, 0, 100), 50);
    EXPECT_FLOAT_EQ(CalculateUtils::SwitchNumberExtent(15, 0, 10, 0, 100), 150);
    EXPECT_FLOAT_EQ(CalculateUtils::SwitchNumberExtent(2, 1, 3, 10, -10), 0);
}

} // namespace
