/*
 * Feeds argument lists to Settings::Parse and checks the values read back and the exact error
 * texts. Parse returns an empty string on success and a message for the user otherwise. After an
 * error nothing can be read back, not even options from an earlier successful call on the same
 * object.
 */
#include "engine/platform/Settings.h"

#include <gtest/gtest.h>
#include <vector>

using engine::Settings;

namespace {

// Takes the list by value so that it can put the program name in front, where argv has it, without
// changing the caller's list.
std::string Parse(Settings& settings, std::vector<const char*> args) {
    args.insert(args.begin(), "castaway");
    return settings.Parse(static_cast<int>(args.size()), args.data());
}

} // namespace

// Mixes "--name value", "--name=value" and bare flags in one line. Names that Settings has no rule
// for, such as "--verbose", are accepted as well.
TEST(Settings, ReadsKnownAndGenericOptions) {
    Settings settings;
    ASSERT_EQ(
        Parse(settings,
              {"--headless", "--data-dir", "/tmp/run 1", "--seed",   "-42",           "--fps=30",
               "--frames",   "0",          "--ads",      "2",        "--time-server", "https://example.org/",
               "--script",   "a.txt",      "--window",   "1280x720", "--fullscreen",  "--lang",
               "zh",         "--verbose"}),
        "");
    EXPECT_TRUE(settings.Has("headless"));
    EXPECT_TRUE(settings.Has("fullscreen"));
    EXPECT_EQ(settings.GetString("data-dir"), "/tmp/run 1");
    // "-42" counts as a value although it starts with a dash; only a word starting with two dashes
    // is refused as one, as the cases further down show.
    EXPECT_EQ(settings.GetInt("seed", 0), -42);
    EXPECT_EQ(settings.GetInt("fps", 60), 30);
    // An explicit 0 must win over the fallback of 7.
    EXPECT_EQ(settings.GetInt("frames", 7), 0);
    EXPECT_EQ(settings.GetInt("ads", 0), 2);
    EXPECT_EQ(settings.GetString("time-server", ""), "https://example.org/");
    EXPECT_EQ(settings.GetString("script", ""), "a.txt");
    // Asserted, not just expected, because the next lines dereference the result.
    ASSERT_TRUE(settings.Window());
    EXPECT_EQ(settings.Window()->width, 1280);
    EXPECT_EQ(settings.Window()->height, 720);
    EXPECT_EQ(settings.GetString("lang", ""), "zh");
    // A generic option with nothing after it is present with an empty value.
    EXPECT_EQ(settings.GetString("verbose"), "");
    EXPECT_FALSE(settings.Has("missing"));
    EXPECT_EQ(settings.GetInt("missing", 5), 5);
    // "zh" is not a number, so GetInt falls back as if the option were missing.
    EXPECT_EQ(settings.GetInt("lang", 5), 5);
}

TEST(Settings, BadValuesAreReportedAndNothingIsKept) {
    struct Case {
        std::vector<const char*> args;
        const char* message;
    };
    // An absent value and an empty one are told apart: "--ad-result" alone "needs a value", while
    // "--ads" with an empty string is reported as a bad value. "99999999999" consists only of
    // digits but does not fit a 32-bit int.
    const std::vector<Case> cases = {
        {{"--seed", "abc"}, "--seed expects a whole number, got \"abc\""},
        {{"--seed", "12x"}, "--seed expects a whole number, got \"12x\""},
        {{"--seed", "99999999999"}, "--seed expects a whole number, got \"99999999999\""},
        {{"--fps", "0"}, "--fps expects a whole number >= 1, got \"0\""},
        {{"--fps", "2.5"}, "--fps expects a whole number >= 1, got \"2.5\""},
        {{"--frames", "-1"}, "--frames expects a whole number >= 0, got \"-1\""},
        {{"--ads", ""}, "--ads expects an ad type from 0 to 3, got \"\""},
        {{"--ads", "7"}, "--ads expects an ad type from 0 to 3, got \"7\""},
        {{"--ads", "-1"}, "--ads expects an ad type from 0 to 3, got \"-1\""},
        {{"--ad-result", "maybe"}, "--ad-result expects complete, fail, close or ask, got \"maybe\""},
        {{"--ad-result"}, "--ad-result needs a value"},
        {{"--ad-result", "--seed", "1"}, "--ad-result needs a value"},
        {{"--data-dir", ""}, "--data-dir expects a non-empty value, got \"\""},
        {{"--script="}, "--script expects a non-empty value, got \"\""},
        {{"--screenshot", ""}, "--screenshot expects a non-empty value, got \"\""},
        {{"--version", "now"}, "--version takes no value, got \"now\""},
        {{"--help", "me"}, "--help takes no value, got \"me\""},
        {{"--fullscreen", "1"}, "--fullscreen takes no value, got \"1\""},
        {{"--window", "1280"}, "--window expects WIDTHxHEIGHT, for example 1280x720, got \"1280\""},
        {{"--window", "0x720"}, "--window expects WIDTHxHEIGHT, for example 1280x720, got \"0x720\""},
        {{"--time-server", "file:///etc/passwd"},
         "--time-server expects an http:// or https:// address, got \"file:///etc/passwd\""},
        {{"--seed"}, "--seed needs a value"},
        {{"--data-dir", "--headless"}, "--data-dir needs a value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"stray"}, "--headless takes no value, got \"stray\""},
        {{"--seed", "1", "stray"}, "Unexpected argument \"stray\""},
        {{"--"}, "Unexpected argument \"--\""},
    };
    for (const Case& c : cases) {
        Settings settings;
        // Stores an option first, so the check on "lang" below shows that a failed parse also
        // clears older values.
        ASSERT_EQ(Parse(settings, {"--lang", "zh"}), "");
        std::vector<const char*> args = c.args;
        // A valid flag goes before the bad one to show that it is dropped too. It also explains
        // the "stray" case: the word follows "--headless" directly and is taken for its value.
        args.insert(args.begin(), "--headless");
        EXPECT_EQ(Parse(settings, args), c.message);
        EXPECT_FALSE(settings.Has("headless")) << c.message;
        EXPECT_FALSE(settings.Has("lang")) << c.message;
    }
}
