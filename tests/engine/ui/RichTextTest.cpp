/*
 * Checks how markup is split into styled runs, stripped to its visible text and read for colours.
 * Parse takes a base size and colour, which apply wherever no tag is open, and malformed tags must
 * survive as ordinary text.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// White has a green channel of 1, so green alone tells a run in the base colour from a red one.
const Color kWhite{1, 1, 1, 1};

} // namespace

TEST(RichText, SplitsColourAndSizeRuns) {
    auto runs = RichText::Parse("拥有<color=#FF0000>12</color>/<size=40>30</size>", 20, kWhite);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "拥有");
    EXPECT_EQ(runs[0].size, 20);
    EXPECT_EQ(runs[1].text, "12");
    EXPECT_FLOAT_EQ(runs[1].color.r, 1.0f);
    EXPECT_FLOAT_EQ(runs[1].color.g, 0.0f);
    EXPECT_EQ(runs[2].text, "/");
    EXPECT_FLOAT_EQ(runs[2].color.g, 1.0f);
    EXPECT_EQ(runs[3].text, "30");
    EXPECT_EQ(runs[3].size, 40);
}

TEST(RichText, NestedTagsRestoreTheOuterStyle) {
    // The b keeps size 30 from the outer tag and takes its alpha from the last two hex digits,
    // 0x80 = 128 of 255.
    auto runs = RichText::Parse("<size=30>a<color=#00FF0080>b</color>c</size>d", 10, kWhite);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].size, 30);
    EXPECT_NEAR(runs[1].color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_EQ(runs[2].size, 30);
    EXPECT_FLOAT_EQ(runs[2].color.r, 1.0f);
    EXPECT_EQ(runs[3].size, 10);
}

TEST(RichText, MalformedTagsStayAsText) {
    struct Case {
        const char* markup;
        const char* shown;
    };
    // In the fifth row the stray closing tag stays while the matched pair around it goes. The last
    // row is valid markup, for contrast.
    const Case cases[] = {
        {"a<color=#GG0000>b</color>", "a<color=#GG0000>b</color>"},
        {"<size=abc>x</size>", "<size=abc>x</size>"},
        {"1 < 2", "1 < 2"},
        {"x</color>", "x</color>"},
        {"<b>bold</i></b>", "bold</i>"},
        {"<unknown>t", "<unknown>t"},
        {"<color=red>R</color>", "R"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::Strip(c.markup), c.shown) << c.markup;
}

TEST(RichText, ParsesHexAndNamedColours) {
    Color c;
    ASSERT_TRUE(RichText::ParseColor("#3366CC", c));
    EXPECT_NEAR(c.g, 0x66 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    ASSERT_TRUE(RichText::ParseColor("green", c));
    EXPECT_FALSE(RichText::ParseColor("#12345", c));
    EXPECT_FALSE(RichText::ParseColor("mauve", c));
}
