/*
 * Checks the parsing of an answer made of key,value entries separated by semicolons.
 */
#include "game/ads/NativeAdAnswer.h"

#include <gtest/gtest.h>

namespace {

TEST(NativeAdAnswer, ReadsTheKnownKeysAndTrimsShortWebp) {
    const auto answer = NativeAdAnswer::Parse("clickBnText,立即下载;logo,https://a.test/l.png;img,https://"
                                              "a.test/p.jpg.short.webp;icon,https://a.test/i,1.png");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->clickBnText, "立即下载");
    EXPECT_EQ(answer->logo, "https://a.test/l.png");
    // The suffix ".short.webp" is cut off, which leaves the address of the plain jpg.
    EXPECT_EQ(answer->img, "https://a.test/p.jpg");
    EXPECT_EQ(answer->icon, "https://a.test/i,1.png") << "only the first comma separates";
    EXPECT_EQ(answer->Picture(), "https://a.test/p.jpg");
}

TEST(NativeAdAnswer, PictureFallsBackToTheIconAndAbsentKeysReadEmpty) {
    const auto answer = NativeAdAnswer::Parse("img,;icon,file:///a.png;title,x");
    ASSERT_TRUE(answer);
    // The img key is present but has no value, so the icon is taken. Unknown keys such as title do
    // no harm.
    EXPECT_EQ(answer->Picture(), "file:///a.png");
    EXPECT_EQ(answer->clickBnText, "");
    EXPECT_EQ(answer->logo, "");
}

TEST(NativeAdAnswer, SkipsEntriesWithoutACommaOrKey) {
    const auto answer = NativeAdAnswer::Parse("garbage;,file:///x.png;;clickBnText,ok;logo");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->clickBnText, "ok");
    EXPECT_EQ(answer->logo, "");
    EXPECT_EQ(answer->img, "");
}

TEST(NativeAdAnswer, NothingUsableIsNoAnswer) {
    // In ",a;,b;c" the first two entries lack a key and the last lacks a comma, so nothing
    // remains.
    for (const char* text : {"", ";", ";;;", "garbage", ",value", ",a;,b;c", "\0"})
        EXPECT_FALSE(NativeAdAnswer::Parse(text)) << text;
}

} // namespace
