/*
 * Checks that captured log lines keep their order, level and non-ASCII text, starting from a
 * cleared capture.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using engine::Log;

TEST(Log, CapturesLinesForTests) {
    Log::ClearCapture();
    Log::Info("随机天气 = 3");
    Log::Error("missing resource");
    ASSERT_EQ(Log::Captured().size(), 2u);
    EXPECT_TRUE(Log::Contains("随机天气"));
    EXPECT_EQ(Log::Captured()[1].level, engine::LogLevel::Error);
}
