/*
 * Checks the shipped configuration file against the validator, and the validator against
 * deliberately damaged copies of that file. The file is parsed once into a shared constant
 * document; two plain tests require that it parses and yields no breach. The parameterised test
 * then takes a private copy for its case, applies one damage, validates the copy and searches the
 * reported lines for an expected fragment. The damage cases lean on the positions and contents of
 * the shipped rows, so moving or removing rows in the file can mean updating the cases here.
 */
#include "content/ConfigsValidator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <string>

using nlohmann::json;

namespace {

std::string ConfigsPath() {
    return std::string(CASTAWAY_SOURCE_DIR) + "/content/data/configs.json";
}

// Parses the file on first use and keeps the result for the whole run. The reference leads to
// shared constant data, so a test that wants to alter the document must copy it first.
const json& ShippedConfigs() {
    static const json configs = [] {
        std::ifstream in(ConfigsPath());
        // The last argument turns exceptions off: a file that is absent or has bad syntax gives a
        // discarded value instead of a throw. That is why each test asks is_discarded() before it
        // uses the document.
        return json::parse(in, nullptr, false);
    }();
    return configs;
}

// Puts each breach on its own indented line for a failure message; an empty list gives an empty
// string.
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += "  " + line + "\n";
    return text;
}

} // namespace

TEST(ConfigsValidation, ShippedFileParses) {
    ASSERT_FALSE(ShippedConfigs().is_discarded()) << "cannot parse " << ConfigsPath();
}

TEST(ConfigsValidation, ShippedFileKeepsEveryRule) {
    // Stops here on a failed parse, because a discarded document would only produce the breach
    // about the root not being an object and hide the real cause.
    ASSERT_FALSE(ShippedConfigs().is_discarded());
    const std::vector<std::string> breaches = ConfigsValidator(ShippedConfigs()).Validate();
    EXPECT_TRUE(breaches.empty()) << breaches.size() << " breaches in " << ConfigsPath() << ":\n"
                                  << Join(breaches);
}

// Each case damages one thing in a copy of the shipped file; the validator must name the table, row and
// field.
struct Damage {
    const char* what;
    std::function<void(json&)> apply;
    // Matched as a substring, so it can stop before the end of a message or leave out a row number
    // that depends on the table's length, as the case with a second recipe does.
    const char* expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label for a parameter
// instead of the raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* os) {
    *os << damage.what;
}

class ConfigsDamage : public testing::TestWithParam<Damage> {};

TEST_P(ConfigsDamage, IsReportedWithTableRowAndField) {
    ASSERT_FALSE(ShippedConfigs().is_discarded());
    // A deep copy, so the damage of one case cannot reach the next through the shared document.
    json configs = ShippedConfigs();
    GetParam().apply(configs);
    const std::vector<std::string> breaches = ConfigsValidator(configs).Validate();
    // Other breaches may surround the expected one. Swapping missions 2 and 4, for instance, puts
    // them out of tutorial order and also off their positional ids, so the number of breaches is
    // not tested.
    const bool found = std::any_of(breaches.begin(), breaches.end(), [](const std::string& line) {
        return line.find(GetParam().expected) != std::string::npos;
    });
    EXPECT_TRUE(found) << GetParam().what << ": expected a breach containing \"" << GetParam().expected
                       << "\", got:\n"
                       << Join(breaches);
}

// Row numbers are zero-based positions. Each damage is chosen to cross one limit: atkDis 350 falls
// between the melee maximum of 299 and the gun minimum of 1000, and erasing material row 17 leaves
// id 1018 without a row. A new rule in the validator should get a case here, which proves that the
// rule can fire.
INSTANTIATE_TEST_SUITE_P(
    Rules, ConfigsDamage,
    testing::Values(
        Damage{"table removed", [](json& c) { c.erase("PayDataConfigs"); }, "PayDataConfigs: table missing"},
        Damage{"misspelt member",
               [](json& c) {
                   // The rename causes two breaches, price missing and prise unknown; the case
                   // looks for the first.
                   c["ShopDataConfigs"][1].erase("price");
                   c["ShopDataConfigs"][1]["prise"] = 10;
               },
               "ShopDataConfigs row 1 field price: member missing"},
        Damage{"string where a number belongs",
               [](json& c) { c["MaterialDataConfigs"][0]["maxCount"] = "99"; },
               "MaterialDataConfigs row 0 field maxCount: member has the wrong type"},
        Damage{"stack limit 0", [](json& c) { c["ConsumablesDataConfigs"][3]["maxCount"] = 0; },
               "ConsumablesDataConfigs row 3 field maxCount"},
        Damage{"material row missing", [](json& c) { c["MaterialDataConfigs"].erase(17); },
               "MaterialDataConfigs field propID: no row for id 1018"},
        Damage{"weapon stacks", [](json& c) { c["WeaponDataConfigs"][2]["maxCount"] = 5; },
               "WeaponDataConfigs row 2 field maxCount"},
        Damage{"weapon without durability", [](json& c) { c["WeaponDataConfigs"][5]["hpValue"] = 0; },
               "WeaponDataConfigs row 5 field hpValue"},
        Damage{"reach between melee and gun", [](json& c) { c["WeaponDataConfigs"][6]["atkDis"] = 350; },
               "WeaponDataConfigs row 6 field atkDis"},
        Damage{"melee reach too short", [](json& c) { c["WeaponDataConfigs"][1]["atkDis"] = 90; },
               "WeaponDataConfigs row 1 field atkDis"},
        Damage{"weapons reordered",
               [](json& c) { std::swap(c["WeaponDataConfigs"][3], c["WeaponDataConfigs"][4]); },
               "WeaponDataConfigs row 3 field propID"},
        Damage{"armour too strong", [](json& c) { c["EquipmentDataConfigs"][11]["defense"] = 80; },
               "EquipmentDataConfigs field defense: five strongest pieces"},
        Damage{"uneven recipe arrays", [](json& c) { c["MakeDataConfigs"][4]["countArr"].push_back(1); },
               "MakeDataConfigs row 4 field countArr: length differs"},
        Damage{"recipe without a place", [](json& c) { c["MakeDataConfigs"][7]["makePos"] = json::array(); },
               "MakeDataConfigs row 7 field makePos"},
        Damage{"rock axe needs a workbench", [](json& c) { c["MakeDataConfigs"][0]["makePos"] = {5008}; },
               "recipe of 4002 must be made at 5015"},
        Damage{"second recipe for a product",
               [](json& c) { c["MakeDataConfigs"].push_back(c["MakeDataConfigs"][5]); },
               "field makePropID: product already has a recipe in row 5"},
        Damage{"unknown ingredient", [](json& c) { c["MakeDataConfigs"][3]["propArr"][0] = 1099; },
               "MakeDataConfigs row 3 field propArr: id 1099 is not in the item tables"},
        Damage{"tree yields too little",
               [](json& c) {
                   // The counts sum to 4, one short of the 5 that tool-gathered loot must reach.
                   c["MapAssetsGoConfigs"][3]["countArr"] = {2, 2};
               },
               "MapAssetsGoConfigs row 3 field countArr: tool-gathered"},
        Damage{"chest needs a tool", [](json& c) { c["MapAssetsGoConfigs"][25]["getTool"] = {4002}; },
               "MapAssetsGoConfigs row 25 field getTool: chests"},
        Damage{"world object row shifted", [](json& c) { c["MapAssetsGoConfigs"][4]["id"] = 9; },
               "MapAssetsGoConfigs row 4 field id"},
        Damage{"creature without rebirth", [](json& c) { c["MapAssetsZooConfigs"][2]["resetTime"] = 0; },
               "MapAssetsZooConfigs row 2 field resetTime"},
        Damage{"tamable creature without foods",
               [](json& c) { c["MapAssetsZooConfigs"][0]["liveFoods"] = json::array(); },
               "MapAssetsZooConfigs row 0 field liveFoods"},
        Damage{"sound missing", [](json& c) { c["MapAssetsZooConfigs"][5]["sound_die"] = ""; },
               "MapAssetsZooConfigs row 5 field sound_die"},
        Damage{"tutorial out of order",
               [](json& c) { std::swap(c["MissionDataConfigs"][2], c["MissionDataConfigs"][4]); },
               "MissionDataConfigs row 2 field missionPropID"},
        Damage{"mission id off its position", [](json& c) { c["MissionDataConfigs"][20]["id"] = 21; },
               "MissionDataConfigs row 20 field id"},
        Damage{"uneven rewards",
               [](json& c) {
                   // The breach comes from differing lengths, so this relies on row 1 not having
                   // exactly two reward ids.
                   c["AchievementDataConfigs"][1]["awardCountArr"] = {1, 2};
               },
               "AchievementDataConfigs row 1 field awardCountArr"},
        Damage{"taming an untamable kind",
               [](json& c) { c["AchievementDataConfigs"][16]["missionPropID"] = 6018; },
               "AchievementDataConfigs row 16 field missionPropID: taming"},
        Damage{"six sign-in days", [](json& c) { c["SigninDataConfigs"].erase(6); },
               "needs seven sign-in days"},
        Damage{"equipment in the weapon box",
               [](json& c) { c["LotteryWeaponDataConfigs"][0]["propID"] = 3001; },
               "LotteryWeaponDataConfigs row 0 field propID"},
        Damage{"chest count range reversed", [](json& c) { c["MainBoxDataConfigs"][1]["minCount"] = 30; },
               "MainBoxDataConfigs row 1 field maxCount"},
        Damage{"pack id out of range", [](json& c) { c["PayDataConfigs"][0]["id"] = 20; },
               "PayDataConfigs row 0 field id"},
        Damage{"pen level 3 missing", [](json& c) { c["BuildUpgradeDataConfigs"].erase(1); },
               "no pen upgrade to level 3"},
        Damage{"pocket cannot grow", [](json& c) { c["KnapsackDataConfigs"][2]["maxRow"] = 4; },
               "KnapsackDataConfigs row 2 field line: pocket"},
        Damage{"mailbox with slots", [](json& c) { c["KnapsackDataConfigs"][6]["row"] = 1; },
               "KnapsackDataConfigs row 6 field row: mailbox"}));
