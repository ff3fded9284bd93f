/*
 * Checks that a valid resolution is applied and a zero width is refused, leaving the old size.
 */
#include "engine/core/Screen.h"

#include <gtest/gtest.h>

using engine::Screen;

TEST(Screen, HeadlessResolutionIsTakenAsGivenAndNonsenseRefused) {
    // The size is static state, so it is saved here and put back at the end.
    const int width = Screen::width, height = Screen::height;
    EXPECT_TRUE(Screen::SetResolution(1280, 720));
    EXPECT_EQ(Screen::width, 1280);
    EXPECT_EQ(Screen::height, 720);
    EXPECT_FALSE(Screen::SetResolution(0, 720));
    EXPECT_EQ(Screen::width, 1280);
    Screen::SetResolution(width, height);
}
