/*
 * Checks the conversion of records to JSON text and back through JsonMapping. The helpers build a
 * sample container, parse text into a freshly constructed record and turn a mapping error into its
 * message. With them the tests pin the exact output, the round trip, the tolerance for missing,
 * null and unknown members, the wording of errors, and what becomes of text and numbers that JSON
 * cannot carry.
 */
#include "game/core/JsonMapping.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/records/KnapsackData.h"

#include <gtest/gtest.h>

#include <limits>

using namespace KnapsackModule;

namespace {

// lineNum and container3D keep their constructor values, which is why the expected text shows 5
// and null for them.
KnapsackData SampleContainer() {
    KnapsackData data;
    data.knapsackType = KnapsackType::Pocket;
    data.id = 7;
    data.name = "背包";
    data.row = 2;
    data.maxRow = 4;
    // The arguments are id, count, index, hp, raw index and how the item was obtained. The axe
    // omits the last one, which is then written as 0.
    data.propDataList = {ItemGridData(PropID::M_Wood, 20, 0, 0, 0, PropGetType::Gether),
                         ItemGridData(PropID::W_Iron_Axe, 1, 1, 250, 1)};
    return data;
}

// Mapping fills a new record, so a member the text leaves out shows its constructor value.
KnapsackData Parse(const std::string& text) {
    KnapsackData data;
    JsonMapping::FromJson(nlohmann::json::parse(text), data);
    return data;
}

// The defaults are non-zero and distinct, so a member skipped on reading can be told from one set
// to 0.
struct Position {
    double x = 1;
    double y = 2;
    float z = 3;
    CASTAWAY_JSON_FIELDS(x, y, z)
};

// Only mapping errors are caught; malformed JSON throws a different nlohmann exception and fails
// the test. Text that maps cleanly returns an empty string, which matches none of the expected
// messages.
std::string ErrorOf(const std::string& text) {
    try {
        Parse(text);
    } catch (const JsonMapping::MappingError& error) {
        return error.what();
    }
    return "";
}

} // namespace

TEST(JsonMappingTest, WritesMembersInFieldOrderWithEnumsAsIntegersAndAbsentAsNull) {
    const std::string text = JsonMapping::ToText(SampleContainer());
    EXPECT_EQ(text,
              R"({"knapsackType":2,"id":7,"name":"背包","row":2,"maxRow":4,"lineNum":5,"propDataList":[)"
              R"({"propID":1001,"propGetType":1,"count":20,"index":0,"hp":0,"rawIndex":0},)"
              R"({"propID":4003,"propGetType":0,"count":1,"index":1,"hp":250,"rawIndex":1}],)"
              R"("container3D":null})");
    EXPECT_EQ(Parse(text), SampleContainer());
}

TEST(JsonMappingTest, NestedReferenceRoundTrips) {
    KnapsackData data = SampleContainer();
    auto* box = engine::GameObject::Create("Storage");
    // These values are exact in binary, so their decimal text needs no rounding.
    box->GetTransform()->SetPosition({1.5f, 0.0f, -2.25f});
    data.container3D = KnapsackSaveContainer3D("GameScene", *box, "储物箱");
    EXPECT_EQ(data.container3D->posX, "1.5");
    EXPECT_EQ(data.container3D->posZ, "-2.25");
    engine::Engine::Reset();
    EXPECT_EQ(Parse(JsonMapping::ToText(data)), data);
}

TEST(JsonMappingTest, MissingOrNullMembersKeepTheConstructorValues) {
    // An explicit null (row) and an absent member (id) are treated alike, and the same holds
    // inside list elements: the item gives only its count.
    const KnapsackData data = Parse(R"({"name":"邮箱","row":null,"propDataList":[{"count":3}]})");
    EXPECT_EQ(data.name, "邮箱");
    EXPECT_EQ(data.id, -1);
    EXPECT_EQ(data.row, 1);
    EXPECT_EQ(data.maxRow, 2);
    EXPECT_EQ(data.lineNum, 5);
    ASSERT_EQ(data.propDataList.size(), 1u);
    EXPECT_EQ(data.propDataList[0], ItemGridData(PropID::Null, 3, 0, 0, 0));
    EXPECT_FALSE(data.container3D);
}

TEST(JsonMappingTest, UnknownMembersAreIgnoredAndWholeFloatsAccepted) {
    const KnapsackData data = Parse(R"({"future":[1,2],"row":3.0})");
    EXPECT_EQ(data.row, 3);
}

TEST(JsonMappingTest, TypeErrorsNameTheField) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Errors carry the full path, so a fault in the second item reads propDataList[1].hp.
    // 3000000000 is whole but exceeds 2147483647, the largest signed 32-bit value. Short values
    // are quoted in full, while the deeply nested array and the nine-member object are reduced to
    // a count.
    for (const Case& c : {
             Case{R"({"row":"2"})", R"(field "row": expected a whole number, found string "2")"},
             Case{R"({"row":2.5})", R"(field "row": expected a whole number, found number 2.5)"},
             Case{R"({"row":3000000000})", R"(field "row": value 3000000000 is out of range)"},
             Case{R"({"name":5})", R"(field "name": expected a string, found number 5)"},
             Case{R"({"propDataList":{}})", R"(field "propDataList": expected an array, found object {})"},
             Case{R"({"propDataList":[{},{"hp":true}]})",
                  R"(field "propDataList[1].hp": expected a whole number, found boolean true)"},
             Case{R"({"container3D":{"posX":1}})",
                  R"(field "container3D.posX": expected a string, found number 1)"},
             Case{R"([1])", R"(expected an object, found array [1])"},
             Case{R"({"row":[[[[1]]]]})",
                  R"(field "row": expected a whole number, found array of 1 elements)"},
             Case{R"({"name":{"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9}})",
                  R"(field "name": expected a string, found object of 9 members)"},
         })
        EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
}

TEST(JsonMappingTest, StringsAreEscapedAndRoundTrip) {
    // The explicit length 9 keeps the embedded nul: three letters, the nul, four letters and the
    // bell. Without it the string would end after "nul".
    for (const std::string& name :
         std::vector<std::string>{"引号\"和\\反斜杠", "line\nbreak\ttab\r", std::string("nul\0bell\x07", 9),
                                  "emoji \xF0\x9F\xA6\x96", "\x7F"}) {
        KnapsackData data;
        data.name = name;
        const std::string text = JsonMapping::ToText(data);
        EXPECT_EQ(Parse(text).name, name) << text;
    }
}

TEST(JsonMappingTest, InvalidUtf8IsReplacedInsteadOfBreakingTheFile) {
    struct Case {
        std::string written, read;
    };
    const std::string replacement = "\xEF\xBF\xBD";
    // Each byte of a broken sequence becomes its own replacement character: the cut-off E4 B8
    // gives two, the surrogate ED A0 80 three and the overlong C0 AF two.
    for (const Case& c : {Case{"bad\xff", "bad" + replacement}, Case{"\xC3", replacement},
                          Case{"\xE4\xB8", replacement + replacement},
                          Case{"\xED\xA0\x80", replacement + replacement + replacement},
                          Case{"\xC0\xAF", replacement + replacement}}) {
        KnapsackData data;
        data.name = c.written;
        EXPECT_EQ(Parse(JsonMapping::ToText(data)).name, c.read);
    }
}

TEST(JsonMappingTest, NonFiniteNumbersAreWrittenAsNull) {
    const Position written{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -0.5f};
    const std::string text = JsonMapping::ToText(written);
    EXPECT_EQ(text, R"({"x":null,"y":null,"z":-0.5})");
    // Null counts as absent on reading, so x and y come back as the defaults 1 and 2 instead of
    // NaN and infinity.
    Position read;
    JsonMapping::FromJson(nlohmann::json::parse(text), read);
    EXPECT_EQ(read.x, 1);
    EXPECT_EQ(read.y, 2);
    EXPECT_EQ(read.z, -0.5f);
}
