/*
 * Checks how the configuration tables are read from JSON text, and how the lottery draw picks a
 * row. A loading test starts from MinimalConfigs, replaces the tables it is about and passes the
 * dumped text to PropData::InitDataConfigs, which returns nothing on success and a message on
 * failure. The loaded tables are static state that outlives a test, so each test that looks up
 * rows does its own load first. The draw tests need no load: they hand RandomDraw their own rows
 * and a scripted source of numbers.
 */
#include "game/core/PropData.h"
#include "castaway/Version.h"
#include "engine/core/Resources.h"
#include "game/core/ConfigFixture.h"
#include "game/items/KnapsackManager.h"
#include "game/items/MaterialProp.h"
#include "game/items/WeaponProp.h"

#include <gtest/gtest.h>

#include <deque>

using namespace KnapsackModule;

namespace {

// ASSERT_FALSE returns only from this helper, so after a failed load the calling test still runs
// on, with the failure already recorded.
void Load(const nlohmann::json& configs) {
    const auto error = PropData::InitDataConfigs(configs.dump());
    ASSERT_FALSE(error) << *error;
}

// An empty string means the load succeeded, so a broken configuration that gets accepted shows up
// as a mismatch with the expected message.
std::string LoadError(const nlohmann::json& configs) {
    const auto error = PropData::InitDataConfigs(configs.dump());
    return error ? *error : "";
}

} // namespace

TEST(PropDataTest, FirstRowWinsOnDuplicateKeys) {
    auto configs = MinimalConfigs();
    // Both rows make prop 4002. The lookup must keep the first and drop the second, without
    // merging them or failing the load.
    configs["MakeDataConfigs"] = {{{"name", "first"}, {"makePropID", 4002}, {"makePos", {5015}}},
                                  {{"name", "second"}, {"makePropID", 4002}, {"makePos", {5008}}}};
    configs["MainBoxDataConfigs"] = {{{"propID", 1001}, {"minCount", 1}},
                                     {{"propID", 1001}, {"minCount", 9}}};
    // The ids differ here and only the prop repeats, which shows that mounts are looked up by prop
    // and not by id.
    configs["MapAssetsZooConfigs"] = {{{"id", 0}, {"prop", 6011}, {"name", "渡渡鸟"}},
                                      {{"id", 1}, {"prop", 6011}, {"name", "copy"}}};
    configs["MaterialDataConfigs"] = {{{"propID", 1001}, {"name", "木头"}, {"maxCount", 99}},
                                      {{"propID", 1001}, {"name", "copy"}, {"maxCount", 5}}};
    Load(configs);
    EXPECT_EQ(PropData::GetMakeData(PropID::W_Rock_Axe)->name, "first");
    EXPECT_EQ(PropData::GetMainBoxData(PropID::M_Wood)->minCount, 1);
    EXPECT_EQ(PropData::GetMountData(MountSaveData(PropID::Z_DODO, 10, 1, "k"))->name, "渡渡鸟");
    EXPECT_EQ(KnapsackManager::GetPropData(PropID::M_Wood)->Name(), "木头");
    // A prop without a row gives a null pointer, not a default record, so code that looks one up
    // has to allow for null.
    EXPECT_EQ(PropData::GetMakeData(PropID::W_Iron_Axe), nullptr);
    EXPECT_EQ(PropData::GetMainBoxData(PropID::M_Rock), nullptr);
    EXPECT_EQ(PropData::GetMountData(MountSaveData(PropID::Z_T_Rex, 10, 1, "k")), nullptr);
}

TEST(PropDataTest, WeaponTypeIsTheRowIndex) {
    auto configs = MinimalConfigs();
    // The type comes from the position in the table, not from the prop: 4011 in row 0 becomes FIST
    // and 4001 in row 1 becomes ROCK_AXE. Inserting or reordering weapon rows therefore changes
    // the type of every row that moves.
    configs["WeaponDataConfigs"] = {{{"propID", 4011}, {"maxCount", 1}},
                                    {{"propID", 4001}, {"maxCount", 1}},
                                    {{"propID", 4020}, {"hpValue", 300}, {"atkDis", 5000}, {"maxCount", 1}}};
    Load(configs);
    EXPECT_EQ(WeaponProp(PropID::W_Fusee_Gun).weaponType, WeaponType::FIST);
    EXPECT_EQ(WeaponProp(PropID::W_Fist).weaponType, WeaponType::ROCK_AXE);
    const WeaponProp gun(PropID::W_HeavyShot_Gun);
    EXPECT_EQ(static_cast<int>(gun.weaponType), 2);
    EXPECT_EQ(gun.Hp(), 300);
    EXPECT_EQ(gun.atkDis, 5000);
    EXPECT_EQ(gun.PropType(), PropType::Weapon);
}

TEST(PropDataTest, RowWithoutMaxCountGivesStackLimitZero) {
    auto configs = MinimalConfigs();
    // Only the id and the name are given. Absent numbers load as 0 and absent text as an empty
    // string, so leaving out maxCount means a limit of 0, not an unlimited stack.
    configs["MaterialDataConfigs"] = {{{"propID", 1003}, {"name", "纤维"}}};
    Load(configs);
    const auto fiber = KnapsackManager::GetPropData(PropID::M_Fiber);
    ASSERT_TRUE(fiber);
    EXPECT_EQ(fiber->MaxCount(), 0);
    EXPECT_EQ(fiber->SPrice(), 0);
    EXPECT_EQ(fiber->GetText(), "");
}

TEST(PropDataTest, DrawAcceptsWhenProbabilityReachesTheRoll) {
    // A row is accepted when its probability is at least the roll. Over the rolls 0 to 99 a
    // probability p therefore passes p + 1 times: 0 still wins on a roll of 0, and 99 already wins
    // on every roll.
    EXPECT_TRUE(PropData::IsDrawAccepted(0, 0));
    EXPECT_FALSE(PropData::IsDrawAccepted(0, 1));
    EXPECT_FALSE(PropData::IsDrawAccepted(0, 99));
    for (int roll = 0; roll < 100; ++roll)
        EXPECT_TRUE(PropData::IsDrawAccepted(99, roll)) << roll;
    EXPECT_TRUE(PropData::IsDrawAccepted(100, 99));
}

TEST(PropDataTest, DrawRepeatsUntilARowIsAccepted) {
    using JsonDataModule::LotteryData;
    const std::vector<LotteryData> rows = {{PropID::W_Big_RPG, 0}, {PropID::W_Mack, 50}};
    // (row, roll) pairs: rare row refused at 1, common row refused at 51, rare row accepted at 0.
    std::deque<int> script = {0, 1, 1, 51, 0, 0};
    std::vector<std::pair<int, int>> asked;
    // Hands out the scripted numbers in order and notes the bounds of each request, so the test
    // can check both the result and how it was reached.
    const auto range = [&](int min, int max) {
        asked.emplace_back(min, max);
        const int value = script.front();
        script.pop_front();
        return value;
    };
    EXPECT_EQ(PropData::RandomDraw(rows, range), PropID::W_Big_RPG);
    // All six numbers are used up, so the draw went on through both refusals and stopped at the
    // first accepted row.
    EXPECT_TRUE(script.empty());
    // Each attempt asks for a row index below 2, the number of rows, and then for a roll below
    // 100. A refusal picks a new row instead of rolling again for the same one.
    EXPECT_EQ(asked,
              (std::vector<std::pair<int, int>>{{0, 2}, {0, 100}, {0, 2}, {0, 100}, {0, 2}, {0, 100}}));
}

TEST(PropDataTest, DrawOverATableThatCanNeverAcceptGivesNull) {
    using JsonDataModule::MainBoxDataConfigs;
    // Any request for a number throws and fails the test, so the draw has to see that no row can
    // win before it starts rolling.
    const auto never = [](int, int) -> int { throw std::logic_error("no roll expected"); };
    EXPECT_EQ(PropData::RandomDraw(std::vector<MainBoxDataConfigs>{}, never), PropID::Null);
    // A probability of -1 is below the lowest roll, 0, so repeating until a row is accepted would
    // never end.
    EXPECT_EQ(PropData::RandomDraw(std::vector<MainBoxDataConfigs>{{PropID::M_Wood, -1, 1, 2}}, never),
              PropID::Null);
}

TEST(PropDataTest, MalformedConfigurationNamesTableRowAndField) {
    struct Case {
        const char* what;
        // Edits a valid configuration in place, so that the one fault put in is the only thing the
        // load can complain about.
        std::function<void(nlohmann::json&)> damage;
        std::string message;
    };
    const Case cases[] = {
        {"missing table", [](auto& c) { c.erase("ShopDataConfigs"); },
         R"(configuration table "ShopDataConfigs" is missing)"},
        {"table not an array", [](auto& c) { c["PayDataConfigs"] = 3; },
         R"(configuration table "PayDataConfigs" is not an array of rows)"},
        {"wrong field type",
         [](auto& c) {
             // Rows are counted from 0, so the text "99" in the second row is reported as row 1.
             // The first row, with no maxCount at all, is accepted.
             c["MaterialDataConfigs"] = {{{"propID", 1001}}, {{"propID", 1002}, {"maxCount", "99"}}};
         },
         R"(configuration table "MaterialDataConfigs", row 1, field "maxCount": expected a whole number, found string "99")"},
        {"bad array element",
         [](auto& c) {
             // For a fault inside an array the message adds the position of the element to the
             // field name, here propArr[1].
             c["MakeDataConfigs"] = {{{"makePropID", 4002}, {"propArr", {1001, "x"}}, {"makePos", {5015}}}};
         },
         R"(configuration table "MakeDataConfigs", row 0, field "propArr[1]": expected a whole number, found string "x")"},
        {"row not an object",
         [](auto& c) {
             c["SigninDataConfigs"] = {{{"propID", 2001}, {"count", 5}}, 7};
         },
         R"(configuration table "SigninDataConfigs", row 1, expected an object, found number 7)"},
        {"parallel arrays differ",
         [](auto& c) {
             // Awards and their counts are paired by position, so two props with a single count
             // are refused instead of guessing the second count.
             c["MissionDataConfigs"] = {{{"id", 0}, {"awardPropArr", {2001, 1001}}, {"awardCountArr", {5}}}};
         },
         R"(configuration table "MissionDataConfigs", row 0, field "awardCountArr": has 1 entries but "awardPropArr" has 2)"},
        {"recipe without a place",
         [](auto& c) {
             // A recipe must have at least one makePos entry. Leaving the field out counts as an
             // empty list and is an error, unlike an absent number, which loads as 0.
             c["MakeDataConfigs"] = {{{"makePropID", 4002}}};
         },
         R"(configuration table "MakeDataConfigs", row 0, field "makePos": needs at least one entry)"},
        {"too few container layouts", [](auto& c) { c["KnapsackDataConfigs"].erase(7); },
         R"(configuration table "KnapsackDataConfigs" needs a row for each of the 8 container kinds)"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so the damage done by one does not reach the next.
        auto configs = MinimalConfigs();
        c.damage(configs);
        EXPECT_EQ(LoadError(configs), c.message) << c.what;
    }
    // Only part of the message is compared, because the rest comes from the JSON reader.
    EXPECT_NE(PropData::InitDataConfigs("{\"KnapsackDataConfigs\": [").value_or("").find("not valid JSON"),
              std::string::npos);
}

TEST(PropDataTest, TextThatIsNotJsonNamesWhereItFailed) {
    // Numbers beyond a double and nesting beyond the reader's bound fail while the text is read.
    auto configs = MinimalConfigs();
    // 7777 is a marker to be replaced in the dumped text, since the values tested below cannot be
    // built as a JSON object first.
    configs["MaterialDataConfigs"] = {{{"propID", 1001}}, {{"propID", 1002}, {"maxCount", 7777}}};
    std::string text = configs.dump();
    text.replace(text.find("7777"), 4, "1e400");
    EXPECT_EQ(PropData::InitDataConfigs(text).value_or(""),
              R"(configuration table "MaterialDataConfigs", row 1, field "maxCount": )"
              R"(not valid JSON: number overflow parsing '1e400')");
    text = configs.dump();
    text.replace(text.find("7777"), 4, std::string(100000, '['));
    std::string field = "maxCount";
    // Document, table and row take three of the 64 levels, leaving 61 for nested arrays. The 62nd
    // bracket is the first one too deep, and its path has one "[0]" for each of the 61 arrays
    // around it.
    for (int level = 3; level < 64; ++level) // document, table and row come first
        field += "[0]";
    EXPECT_EQ(PropData::InitDataConfigs(text).value_or(""),
              R"(configuration table "MaterialDataConfigs", row 1, field ")" + field +
                  R"(": not valid JSON: nested deeper than 64 levels)");
}

TEST(PropDataTest, FailedLoadKeepsTheTablesLoadedBefore) {
    auto configs = MinimalConfigs();
    configs["SigninDataConfigs"] = {{{"propID", 2001}, {"count", 100}}};
    Load(configs);
    // The signin row is still present in this second text. A load that cleared or appended rows
    // before failing would leave 0 or 2 of them instead of 1.
    configs.erase("MaterialDataConfigs");
    EXPECT_TRUE(PropData::InitDataConfigs(configs.dump()));
    ASSERT_EQ(PropData::SigninData().size(), 1u);
    EXPECT_EQ(PropData::SigninData()[0], PropTable(PropID::C_Gold, 100));
    EXPECT_EQ(PropData::KnapsackJsonData().size(), 8u);
}

TEST(PropDataTest, ShippedConfigurationLoadsIntoItsRecords) {
    const std::string previous = engine::Resources::ContentRoot();
    engine::Resources::SetContentRoot(castaway::kContentDir);
    const auto error = PropData::InitDataConfigs();
    // The content root is shared by the whole process. It is put back before the assertion,
    // because a failed ASSERT leaves the test at once and later tests would keep the shipped
    // folder.
    engine::Resources::SetContentRoot(previous);
    ASSERT_FALSE(error) << *error;
    EXPECT_GE(PropData::KnapsackJsonData().size(), 8u);
    EXPECT_FALSE(PropData::MissionData().empty());
    // Each weapon row must also be reachable as a prop through KnapsackManager, which ties the two
    // lookups together for the real data.
    for (const auto& row : PropData::WeaponJsonData())
        EXPECT_TRUE(KnapsackManager::GetPropData(row.propID));
}
