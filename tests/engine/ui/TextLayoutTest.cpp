/*
 * Measures text from single strings up to the text component. Apart from the first test, the
 * checks point the font at a missing file, which switches it to fixed metrics and makes the
 * expected numbers exact on every machine. The font is one shared object, so those tests put the
 * default path back at the end, or later tests would measure with the wrong widths.
 */
#include "engine/ui/TextLayout.h"
#include "engine/ui/Font.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Goes through the rich text parser, so a sample that contains valid tags would not stay plain.
std::vector<TextRun> Plain(const std::string& text, int size) {
    return RichText::Parse(text, size, Color{1, 1, 1, 1});
}

} // namespace

TEST(Font, RealMetricsMeasureChineseWiderThanDigits) {
    Font& font = Font::Default();
    // Real glyph widths need the font file, so the test is skipped where it is not installed.
    if (!font.HasFontFile()) GTEST_SKIP() << "font file not installed";
    const float han = font.Width("背包", 30);
    const float digits = font.Width("12", 30);
    EXPECT_NEAR(han, 60.0f, 6.0f); // a CJK glyph is about one em wide
    EXPECT_GT(han, digits);
    EXPECT_GT(font.Width("1111", 30), font.Width("11", 30));
    EXPECT_GE(font.LineHeight(30), 30.0f);
    EXPECT_GT(font.Width("x", 60), font.Width("x", 30));
}

TEST(Font, MissingFileFallsBackToFixedMetrics) {
    Font& font = Font::Default();
    font.SetPath("/nonexistent/font.ttf");
    EXPECT_FALSE(font.HasFontFile());
    EXPECT_FLOAT_EQ(font.Width("ab背包", 20), 10 + 10 + 20 + 20);
    EXPECT_FLOAT_EQ(font.LineHeight(20), 25.0f);
    font.SetPath(std::string(Font::kDefaultPath));
}

TEST(TextLayout, LinesSplitAtBreaksAndWrapAtWords) {
    Font& font = Font::Default();
    font.SetPath("/nonexistent/font.ttf"); // fixed metrics: 5 px per Latin char at size 10
    // The width is that of the longest line: four characters of 5 px.
    auto single = TextLayout::Build(Plain("ab\ncdef", 10), font);
    ASSERT_EQ(single.lines.size(), 2u);
    EXPECT_FLOAT_EQ(single.width, 20.0f);
    EXPECT_FLOAT_EQ(single.height, 2 * 12.5f);

    // The first seven characters take 35 px, and adding the third word would make 55. The space at
    // the break belongs to neither line.
    auto wrapped = TextLayout::Build(Plain("aaa bbb ccc", 10), font, 40.0f);
    ASSERT_EQ(wrapped.lines.size(), 2u);
    EXPECT_EQ(wrapped.lines[0].runs[0].run.text, "aaa bbb");
    EXPECT_EQ(wrapped.lines[1].runs[0].run.text, "ccc");

    // Each character is 10 px wide, so two fit into 25 and the five split as 2, 2 and 1.
    auto han = TextLayout::Build(Plain("一二三四五", 10), font, 25.0f);
    EXPECT_EQ(han.lines.size(), 3u); // CJK breaks between any two characters
    EXPECT_FLOAT_EQ(han.width, 20.0f);

    auto mixed = TextLayout::Build(RichText::Parse("a<size=20>b</size>", 10, Color{}), font);
    ASSERT_EQ(mixed.lines.size(), 1u);
    EXPECT_FLOAT_EQ(mixed.width, 5 + 10);
    EXPECT_FLOAT_EQ(mixed.height, 25.0f); // tallest run sets the line height
    // A run's x counts from the start of its line, here after the 5 px of the first letter.
    EXPECT_FLOAT_EQ(mixed.lines[0].runs[1].x, 5.0f);
    font.SetPath(std::string(Font::kDefaultPath));
}

#include "UITestScene.h"
#include "engine/ui/Text.h"

using TextComponentTest = UITestScene;

TEST_F(TextComponentTest, LinesAreAlignedInTheRectangleAndWrapAtItsWidth) {
    Font& font = Font::Default();
    font.SetPath("/nonexistent/font.ttf");
    GameObject* object = Make("msg", nullptr, {0, 0}, {60, 60}, false);
    auto* text = object->AddComponent<Text>();
    text->fontSize = 10;
    text->text = "abcd efgh ijkl mnop";
    text->alignment = TextAnchor::MiddleCenter;
    ASSERT_EQ(text->Layout().lines.size(), 2u); // two 45 px lines in 60 px
    // The preferred width ignores wrapping, 19 characters of 5 px, while the preferred height
    // counts the two wrapped lines of 12.5 px.
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 95.0f);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 25.0f);
    // The origin is the line's top left corner relative to the rectangle's centre, here (-22.5,
    // 12.5).
    EXPECT_EQ(text->LineOrigin(0), Vector2(-30 + (60 - 45) / 2.0f, 30 - (60 - 25) / 2.0f));
    text->alignment = TextAnchor::LowerRight;
    // The block is 25 px high and rests on the bottom edge, so the second line starts 12.5 px
    // below the block's top, at y = -17.5.
    EXPECT_EQ(text->LineOrigin(1), Vector2(30 - 45, -30 + 25 - 12.5f));
    text->horizontalOverflow = Text::HorizontalOverflow::Overflow;
    EXPECT_EQ(text->Layout().lines.size(), 1u);
    font.SetPath(std::string(Font::kDefaultPath));
}
