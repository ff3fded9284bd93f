/*
 * Checks the three date parsers of DateText, each of which turns header-style text into a UTC
 * instant or gives no value. Accepted spellings are all compared with one shared instant, so a
 * wrong zone shift shows at once.
 */
#include "game/core/DateText.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace std::chrono;

// 5 March 2024, 01:02:03 UTC, a Tuesday.
const sys_seconds kInstant = sys_days{year{2024} / March / 5} + hours{1} + minutes{2} + seconds{3};

TEST(DateTextTest, GmtForm) {
    EXPECT_EQ(DateText::ParseGmt("Tue, 05 Mar 2024 01:02:03 GMT"), kInstant);
    EXPECT_EQ(DateText::ParseGmt("Tue, 5 Mar 2024 01:02:03 GMT"), kInstant);
    // This parser wants the literal GMT; a numeric zone is refused even when it means the same.
    EXPECT_EQ(DateText::ParseGmt("Tue, 05 Mar 2024 01:02:03 +0000"), std::nullopt);
}

TEST(DateTextTest, OffsetForm) {
    EXPECT_EQ(DateText::ParseWithOffset("Tue, 05 Mar 2024 01:02:03 +0000"), kInstant);
    EXPECT_EQ(DateText::ParseWithOffset("Tue, 05 Mar 2024 01:02:03 +00:00"), kInstant);
    // The offset is subtracted: 09:02:03 minus 8 hours is 01:02:03.
    EXPECT_EQ(DateText::ParseWithOffset("Tue, 05 Mar 2024 09:02:03 +0800"), kInstant);
    // 20:02:03 plus 5 hours passes midnight, and the weekday belongs to the local date, Monday.
    EXPECT_EQ(DateText::ParseWithOffset("Mon, 04 Mar 2024 20:02:03 -05:00"), kInstant);
}

TEST(DateTextTest, GeneralForms) {
    EXPECT_EQ(DateText::ParseGeneral("05 Mar 2024 01:02:03 UTC"), kInstant);
    EXPECT_EQ(DateText::ParseGeneral("Tue, 05 Mar 2024 01:02:03 Z"), kInstant);
    EXPECT_EQ(DateText::ParseGeneral("Mon, 04 Mar 2024 21:02:03 -0400"), kInstant);
    // Without a zone the time is read as UTC.
    EXPECT_EQ(DateText::ParseGeneral("Tue Mar  5 01:02:03 2024"), kInstant);
}

TEST(DateTextTest, RejectsWhatIsNotADate) {
    // Among the rejected texts are a time without seconds, hour 24, 30 February, and a weekday
    // that contradicts its date.
    for (const char* text : {"", "yesterday", "Tue, 05 Mar 2024 01:02 GMT", "Tue, 05 Mar 2024 24:00:00 GMT",
                             "Tue, 30 Feb 2024 01:02:03 GMT", "Wed, 05 Mar 2024 01:02:03 GMT",
                             "Tue, 05 Mar 2024 01:02:03 GMT trailing", "Tue, 05 Foo 2024 01:02:03 GMT"}) {
        EXPECT_EQ(DateText::ParseGmt(text), std::nullopt) << text;
        EXPECT_EQ(DateText::ParseGeneral(text), std::nullopt) << text;
    }
    EXPECT_EQ(DateText::ParseWithOffset("Tue, 05 Mar 2024 01:02:03 +2500"), std::nullopt);
}

} // namespace
