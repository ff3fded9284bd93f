/*
 * Checks that a vibration request on the desktop leaves a log message, with the capture cleared
 * first so that an older message cannot satisfy it.
 */
#include "engine/platform/Vibration.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

TEST(Vibration, DesktopVibrationIsVisibleInTheLog) {
    engine::Log::ClearCapture();
    engine::Vibration::Vibrate();
    EXPECT_TRUE(engine::Log::Contains("Vibrate"));
}
