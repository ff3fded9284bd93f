/*
 * Checks parsing of hex colour strings, conversion between float and byte colours, and colour
 * arithmetic. Parsing returns an empty optional for malformed text.
 */
#include "engine/math/Color.h"

#include "tests/engine/math/MathExpect.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::Color32;

TEST(Color, ParsesHexForms) {
    struct Case {
        const char* text;
        Color expected;
    };
    // Three- and four-digit forms double each digit, so #369 equals #336699. Without alpha digits
    // the colour is opaque.
    const Case cases[] = {
        {"#FF0000", Color::red()},
        {"#00ff0080", {0, 1, 0, 128 / 255.0f}},
        {"#fff", Color::white()},
        {"#0000", Color::clear()},
        {"#336699", {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}},
        {"#369", {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}},
    };
    for (const Case& c : cases) {
        std::optional<Color> parsed = Color::FromHex(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

TEST(Color, RejectsMalformedHex) {
    // Covers a missing #, digits that aren't hex, wrong digit counts and stray spaces.
    for (const char* text :
         {"", "#", "FF0000", "#GG0000", "#12345", "#1234567", "#FF00000", " #FF0000", "#FF 000"})
        EXPECT_FALSE(Color::FromHex(text).has_value()) << '"' << text << '"';
}

TEST(Color, Color32ConversionRoundsAndClamps) {
    // Channels are clamped to 0..1 first; 0.5 * 255 = 127.5 then rounds up to 128.
    EXPECT_EQ((Color{1.2f, -0.1f, 0.5f, 1}).ToColor32(), (Color32{255, 0, 128, 255}));
    // Every byte value must survive the trip through float unchanged.
    for (int v = 0; v < 256; ++v) {
        auto byte = static_cast<std::uint8_t>(v);
        Color32 c{byte, byte, byte, byte};
        EXPECT_EQ(Color(c).ToColor32(), c) << v;
    }
}

TEST(Color, Arithmetic) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3), Color::white());
    EXPECT_EQ(Color::red() * Color::gray(), (Color{0.5f, 0, 0, 1}));
    // Scaling by a number scales alpha too.
    EXPECT_EQ(Color::white() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_NEAR(Color::white().Grayscale(), 1, 1e-5f);
}
