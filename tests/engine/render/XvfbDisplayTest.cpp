#include "tests/support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <thread>

// Tests started at the same moment may aim at the same free display: each must end up with a server of
// its own, or the first to finish takes the other's display away mid-test.
TEST(XvfbDisplayTest, TwoServersStartedAtOnceGetADisplayEach) {
    if (!XvfbDisplay::Available()) GTEST_SKIP() << "no Xvfb";
    std::unique_ptr<XvfbDisplay> first, second;
    std::thread a([&] { first = std::make_unique<XvfbDisplay>(); });
    std::thread b([&] { second = std::make_unique<XvfbDisplay>(); });
    a.join();
    b.join();
    ASSERT_FALSE(first->Name().empty());
    ASSERT_FALSE(second->Name().empty());
    EXPECT_NE(first->Name(), second->Name());
    const std::string socket = "/tmp/.X11-unix/X" + second->Name().substr(1);
    first.reset();
    EXPECT_TRUE(std::filesystem::exists(socket)) << "the second display went away with the first";
}
