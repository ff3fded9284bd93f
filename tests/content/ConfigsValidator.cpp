/*
 * Checks a parsed configuration document against a fixed schema and a set of game rules that span
 * tables, and returns the breaches as text lines. The schema pass runs first and marks rows with
 * missing or mistyped members; ForEachRow then hides those rows, which lets the rules read members
 * without testing them. Next, item and creature ids are indexed to their rows for look-ups between
 * tables. The rules need both steps done, but not each other: they append to one shared breach
 * list and carry on after a breach, so a single run can report many problems.
 */
#include "content/ConfigsValidator.h"

#include <algorithm>
#include <functional>
#include <numeric>

using nlohmann::json;

namespace {

// JSON types a member can be required to have. Int takes whole numbers only, while Number takes
// whole and fractional ones, so a field such as walkSpeed may be written as 2 or 2.5.
enum class Kind { Int, Number, Bool, String, IntArray, StringArray };

struct Field {
    const char* name;
    Kind kind;
};

// The field list is closed. CheckSchema reports a listed member that a row lacks and also a row
// member that is not listed, so a new member in the file needs an entry here as well.
struct TableSchema {
    const char* table;
    std::vector<Field> fields;
};

// Members shared by the five item tables. CheckItemTexts, StackLimit and IndexItems depend on them
// being present in each of those tables.
const std::vector<Field> kItemFields = {
    {"propType", Kind::Int}, {"propID", Kind::Int},   {"name", Kind::String},    {"message", Kind::String},
    {"skin", Kind::String},  {"maxCount", Kind::Int}, {"getText", Kind::String}, {"sPrice", Kind::Int}};

// Appends to a copy of the shared list, so one table's extra fields do not show up in another
// table's schema.
std::vector<Field> ItemFields(std::vector<Field> extra) {
    std::vector<Field> fields = kItemFields;
    fields.insert(fields.end(), extra.begin(), extra.end());
    return fields;
}

// Missions and achievements have the same record, which is why CheckMissionTargets can serve both
// tables.
const std::vector<Field> kMissionFields = {{"id", Kind::Int},
                                           {"missionPropID", Kind::Int},
                                           {"count", Kind::Int},
                                           {"awardPropArr", Kind::IntArray},
                                           {"awardCountArr", Kind::IntArray},
                                           {"propGetType", Kind::Int},
                                           {"title", Kind::String},
                                           {"message", Kind::String},
                                           {"dialog", Kind::StringArray}};

const std::vector<Field> kLotteryFields = {{"propID", Kind::Int}, {"probability", Kind::Int}};

// Every table of the file with the members of its record, in load order.
const std::vector<TableSchema>& Schemas() {
    // Built on the first call and reused afterwards. A rule may only visit tables listed here,
    // because rows of an unlisted table would never have had their members checked.
    static const std::vector<TableSchema> schemas = {
        {"KnapsackDataConfigs",
         {{"name", Kind::String}, {"row", Kind::Int}, {"maxRow", Kind::Int}, {"line", Kind::Int}}},
        {"MaterialDataConfigs", ItemFields({{"price", Kind::Int}})},
        {"ConsumablesDataConfigs", ItemFields({{"price", Kind::Int},
                                               {"hpValue", Kind::Int},
                                               {"mp", Kind::Int},
                                               {"foodFullValue", Kind::Int},
                                               {"moistureValue", Kind::Int}})},
        {"WeaponDataConfigs", ItemFields({{"rarity", Kind::Int},
                                          {"atkValue", Kind::Int},
                                          {"atkDis", Kind::Int},
                                          {"atkCD", Kind::Int},
                                          {"hpValue", Kind::Int},
                                          {"atkSpeed", Kind::Int},
                                          {"animMoveID", Kind::Int},
                                          {"animAtkID", Kind::Int},
                                          {"sound", Kind::String},
                                          {"weaponDisType", Kind::Int}})},
        {"EquipmentDataConfigs", ItemFields({{"rarity", Kind::Int},
                                             {"equipmentType", Kind::Int},
                                             {"defense", Kind::Int},
                                             {"moveSpeed", Kind::Int},
                                             {"hpValue", Kind::Int}})},
        {"BuildingDataConfigs", ItemFields({{"lv", Kind::Int}, {"openPanel", Kind::String}})},
        {"SigninDataConfigs", {{"propID", Kind::Int}, {"count", Kind::Int}}},
        {"MakeDataConfigs",
         {{"name", Kind::String},
          {"makePropID", Kind::Int},
          {"propArr", Kind::IntArray},
          {"countArr", Kind::IntArray},
          {"makeCount", Kind::Int},
          {"makePos", Kind::IntArray},
          {"makeTime", Kind::Int}}},
        {"MapAssetsGoConfigs",
         {{"id", Kind::Int},
          {"name", Kind::String},
          {"prop", Kind::Int},
          {"hp", Kind::Int},
          {"resetTime", Kind::Int},
          {"getTool", Kind::IntArray},
          {"propArr", Kind::IntArray},
          {"countArr", Kind::IntArray}}},
        {"MapAssetsZooConfigs",
         {{"id", Kind::Int},
          {"name", Kind::String},
          {"prop", Kind::Int},
          {"isRiding", Kind::Bool},
          {"atkType", Kind::Int},
          {"lv", Kind::Int},
          {"tamePoint", Kind::Int},
          {"hp", Kind::Int},
          {"resetTime", Kind::Int},
          {"propArr", Kind::IntArray},
          {"countArr", Kind::IntArray},
          {"territorialLimits", Kind::Int},
          {"safeDistance", Kind::Int},
          {"atkValue", Kind::Int},
          {"atkDis", Kind::Int},
          {"walkSpeed", Kind::Number},
          {"runSpeed", Kind::Int},
          {"liveFoods", Kind::IntArray},
          {"message", Kind::String},
          {"skin", Kind::String},
          {"sound_atk", Kind::String},
          {"sound_bellow", Kind::String},
          {"sound_die", Kind::String},
          {"sound_walk", Kind::String},
          {"sound_skill", Kind::String}}},
        {"ShopDataConfigs", {{"propID", Kind::Int}, {"count", Kind::Int}, {"price", Kind::Int}}},
        {"MissionDataConfigs", kMissionFields},
        {"AchievementDataConfigs", kMissionFields},
        {"BuildUpgradeDataConfigs",
         {{"propID", Kind::Int},
          {"lv", Kind::Int},
          {"propIDArr", Kind::IntArray},
          {"countArr", Kind::IntArray},
          {"makeTime", Kind::Int},
          {"name", Kind::String},
          {"pos", Kind::IntArray}}},
        {"LotteryWeaponDataConfigs", kLotteryFields},
        {"LotteryEquipmentDataConfigs", kLotteryFields},
        {"MainBoxDataConfigs",
         {{"propID", Kind::Int},
          {"probability", Kind::Int},
          {"minCount", Kind::Int},
          {"maxCount", Kind::Int}}},
        {"PayDataConfigs",
         {{"id", Kind::Int},
          {"name", Kind::String},
          {"rawPrice", Kind::Number},
          {"price", Kind::Number},
          {"disCounts", Kind::Number},
          {"propIDArr", Kind::IntArray},
          {"countArr", Kind::IntArray},
          {"unitPrice", Kind::Number},
          {"goldPrice", Kind::Int},
          {"message", Kind::String}}},
    };
    return schemas;
}

// Tells whether a value has the JSON type that the schema asks for. The test is strict: "99" is
// not an Int, and neither is 99.0, which the parser stores as a floating-point number.
bool HasKind(const json& value, Kind kind) {
    // An empty array passes for both array kinds, since there is no element to fail the test.
    // Rules that need at least one element must check for that themselves.
    const auto allOf = [&value](auto test) {
        return value.is_array() && std::all_of(value.begin(), value.end(), test);
    };
    switch (kind) {
    case Kind::Int:
        return value.is_number_integer();
    case Kind::Number:
        return value.is_number();
    case Kind::Bool:
        return value.is_boolean();
    case Kind::String:
        return value.is_string();
    case Kind::IntArray:
        return allOf([](const json& v) { return v.is_number_integer(); });
    case Kind::StringArray:
        return allOf([](const json& v) { return v.is_string(); });
    }
    // Reached only if the value of kind has no case above; a new Kind needs its own case or its
    // fields will be reported as mistyped.
    return false;
}

// Item identifiers of the game, by kind: the table that defines them, its key and the contiguous id range.
struct IdRange {
    const char* table;
    const char* key;
    // Both bounds are inclusive.
    int first;
    int last;
    int propType; // category written in the row, 0 when the table has none
};

// CheckIdCoverage uses the ranges in both directions: an id outside its range is reported, and so
// is an id inside it that has no row. Adding material 1019 therefore takes a new row and a last
// value of 1019.
const std::vector<IdRange> kIdRanges = {
    {"MaterialDataConfigs", "propID", 1001, 1018, 1},  {"ConsumablesDataConfigs", "propID", 2001, 2027, 2},
    {"EquipmentDataConfigs", "propID", 3001, 3015, 3}, {"WeaponDataConfigs", "propID", 4001, 4020, 4},
    {"BuildingDataConfigs", "propID", 5001, 5015, 5},  {"MapAssetsZooConfigs", "prop", 6001, 6023, 0},
    {"MapAssetsGoConfigs", "prop", 7001, 7027, 0}};

// Tables keyed by propID that share the item fields. Creatures are keyed by prop and have no stack
// limit, so IndexItems adds them separately.
const std::vector<const char*> kItemTables = {"MaterialDataConfigs", "ConsumablesDataConfigs",
                                              "EquipmentDataConfigs", "WeaponDataConfigs",
                                              "BuildingDataConfigs"};

// Fields holding item ids (single or array) that must name an item, creature or building of the item tables.
const std::vector<std::pair<const char*, const char*>> kReferences = {
    {"SigninDataConfigs", "propID"},
    {"MakeDataConfigs", "makePropID"},
    {"MakeDataConfigs", "propArr"},
    {"MakeDataConfigs", "makePos"},
    {"MapAssetsGoConfigs", "getTool"},
    {"MapAssetsGoConfigs", "propArr"},
    {"MapAssetsZooConfigs", "propArr"},
    {"MapAssetsZooConfigs", "liveFoods"},
    {"ShopDataConfigs", "propID"},
    {"MissionDataConfigs", "missionPropID"},
    {"MissionDataConfigs", "awardPropArr"},
    {"AchievementDataConfigs", "missionPropID"},
    {"AchievementDataConfigs", "awardPropArr"},
    {"BuildUpgradeDataConfigs", "propID"},
    {"BuildUpgradeDataConfigs", "propIDArr"},
    {"LotteryWeaponDataConfigs", "propID"},
    {"LotteryEquipmentDataConfigs", "propID"},
    {"MainBoxDataConfigs", "propID"},
    {"PayDataConfigs", "propIDArr"}};

// Id arrays with a parallel count array: same length, every count at least 1.
struct ParallelArrays {
    const char* table;
    const char* ids;
    const char* counts;
};

const std::vector<ParallelArrays> kParallelArrays = {
    {"MakeDataConfigs", "propArr", "countArr"},
    {"MapAssetsGoConfigs", "propArr", "countArr"},
    {"MapAssetsZooConfigs", "propArr", "countArr"},
    {"MissionDataConfigs", "awardPropArr", "awardCountArr"},
    {"AchievementDataConfigs", "awardPropArr", "awardCountArr"},
    {"BuildUpgradeDataConfigs", "propIDArr", "countArr"},
    {"PayDataConfigs", "propIDArr", "countArr"}};

// Tables whose `id` must equal the row position.
const std::vector<const char*> kPositionalIds = {"MapAssetsGoConfigs", "MapAssetsZooConfigs",
                                                 "MissionDataConfigs", "AchievementDataConfigs"};

// The values are row positions in KnapsackDataConfigs, so their order must match the order of the
// rows. Slots takes them as an index.
enum KnapsackType {
    EquipmentColumn = 0,
    ForgeList,
    Pocket,
    ZooBackpack,
    GAMBox,
    SaveBox,
    Mail,
    Make,
    // Not a container but the number of them, 8, because counting starts at 0. It must stay last.
    KnapsackTypes
};
// Counting starts at 1, which leaves 0 free to mean any type in the tutorial steps of
// CheckMissionChain.
enum GetType { Gether = 1, Award, MakeType, Hunting, Tame, Build };

constexpr int kGold = 2001;
// Lower end of the edible ids. The range 2002 to 2027, closed by kWatermelon, leaves out gold at
// 2001.
constexpr int kWater = 2002;
constexpr int kBerry = 2003;
constexpr int kBarbecue = 2012;
constexpr int kPumpkin = 2023;
constexpr int kCarrot = 2024;
constexpr int kRaw = 2004;
constexpr int kWatermelon = 2027;
constexpr int kPumpkinSeed = 1016;
constexpr int kWatermelonSeed = 1017;
constexpr int kCarrotSeed = 1018;
constexpr int kFist = 4001;
constexpr int kRockAxe = 4002;
constexpr int kRockPickAxe = 4004;
constexpr int kCampingFrame = 5006;
constexpr int kWorkBench = 5008;
constexpr int kCropland = 5013;
constexpr int kRail = 5014;
constexpr int kKnapsack = 5015;
constexpr int kPterosaur = 6002;
constexpr int kDodo = 6011;
constexpr int kMainBox = 7026;
constexpr int kPackage = 7027;
// These creatures must have a tamePoint of 0, and the mission chain must have a hunting mission
// for each of them after the tutorial.
const std::vector<int> kBosses = {6018, 6019, 6020};

constexpr int kEquipmentColumnSlots = 8; // two weapons, one consumable, five armour pieces
constexpr int kArmourSlots = 5;
// Limits the sum over the five strongest pieces, not a single piece; one piece is held to
// kPreviewMaxDefence.
constexpr int kMaxWornDefence = 200;
constexpr int kChestMostPicks = 5;
constexpr int kLikedFoodSlots = 3;
constexpr int kPreviewMaxAtk = 100;
constexpr int kPreviewMaxDefence = 100;
constexpr int kPreviewMaxHp = 300;

// Reads the kind of an id from its leading digit: 4002 gives 4, a weapon, and 5008 gives 5, a
// building. It does not prove that the id exists, since 5 and 50 also give 5; existence is left to
// CheckReferences. A negative id starts with a minus sign and gives -3, which matches no kind.
int FirstDigit(int id) {
    const std::string text = std::to_string(id);
    return text.empty() ? -1 : text[0] - '0';
}

// Formats ids for a message, such as [4001,4002]; an empty list gives [].
std::string Ids(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids)
        text += (text.empty() ? "" : ",") + std::to_string(id);
    return "[" + text + "]";
}

// Number of stacks needed for a units at b units a stack, rounded up: 25 units at 10 a stack give
// 34 / 10 = 3. A limit of 0, which StackLimit returns for an unknown id, avoids the division and
// counts one slot for each unit.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}

} // namespace

ConfigsValidator::ConfigsValidator(const json& configs) : configs(configs) {}

// Runs the whole check and returns a copy of the breach list, empty when no rule is broken. The
// state of an earlier run is cleared first, so repeated calls do not pile up breaches.
std::vector<std::string> ConfigsValidator::Validate() {
    breaches.clear();
    malformedRows.clear();
    items.clear();
    // Tables are looked up by name, which only an object root allows. Without this stop each table
    // would be reported as missing.
    if (!configs.is_object()) {
        Breach("(file)", -1, "", "the configuration is not a JSON object");
        return breaches;
    }
    // The order is fixed: CheckSchema fills malformedRows, and IndexItems relies on it to skip
    // rows whose id cannot be read. The rules below rely on both.
    CheckSchema();
    IndexItems();
    // A new rule must be added to this list to run. The position of a rule only decides where its
    // breaches appear in the result.
    const std::vector<void (ConfigsValidator::*)()> rules = {
        &ConfigsValidator::CheckIdCoverage,   &ConfigsValidator::CheckItemTexts,
        &ConfigsValidator::CheckReferences,   &ConfigsValidator::CheckParallelArrays,
        &ConfigsValidator::CheckRowIds,       &ConfigsValidator::CheckContainers,
        &ConfigsValidator::CheckWeapons,      &ConfigsValidator::CheckEquipment,
        &ConfigsValidator::CheckConsumables,  &ConfigsValidator::CheckRecipes,
        &ConfigsValidator::CheckWorldObjects, &ConfigsValidator::CheckCreatures,
        &ConfigsValidator::CheckMissionChain, &ConfigsValidator::CheckRewards,
        &ConfigsValidator::CheckDrawTables,   &ConfigsValidator::CheckUpgrades};
    for (auto rule : rules)
        (this->*rule)();
    // Called outside the list because it takes the table name as an argument.
    CheckMissionTargets("MissionDataConfigs");
    CheckMissionTargets("AchievementDataConfigs");
    return breaches;
}

// Builds the line and appends it, for example "WeaponDataConfigs row 6 field atkDis: ...". A
// negative row or an empty field leaves out that part, which suits breaches of a whole table. The
// tests search for this exact form, so changing the wording here breaks them.
void ConfigsValidator::Breach(const std::string& table, int row, const std::string& field,
                              const std::string& what) {
    std::string line = table;
    if (row >= 0) line += " row " + std::to_string(row);
    if (!field.empty()) line += " field " + field;
    breaches.push_back(line + ": " + what);
}

// Compares each table with its schema and records the rows that later rules must not read. A
// missing table is reported once here; the rules then simply find no rows in it.
void ConfigsValidator::CheckSchema() {
    for (const TableSchema& schema : Schemas()) {
        const json* table = Table(schema.table);
        if (!table) {
            Breach(schema.table, -1, "", "table missing or not an array");
            continue;
        }
        // An empty table is reported here because the rules that walk rows would pass it without a
        // word.
        if (table->empty()) Breach(schema.table, -1, "", "table has no rows");
        for (int i = 0; i < static_cast<int>(table->size()); ++i) {
            const json& row = (*table)[i];
            if (!row.is_object()) {
                Breach(schema.table, i, "", "row is not an object");
                // The member checks are skipped for such a row, since they would only report each
                // field as missing on top of this breach.
                malformedRows.emplace(schema.table, i);
                continue;
            }
            for (const Field& field : schema.fields) {
                // The presence test must come first: reading an absent key of a constant JSON
                // object is undefined behaviour. A row with several bad fields is marked more than
                // once, which does no harm.
                if (!row.contains(field.name)) {
                    Breach(schema.table, i, field.name, "member missing");
                    malformedRows.emplace(schema.table, i);
                } else if (!HasKind(row[field.name], field.kind)) {
                    Breach(schema.table, i, field.name, "member has the wrong type");
                    malformedRows.emplace(schema.table, i);
                }
            }
            // Catches misspelt and leftover members. The row is not marked as malformed for this,
            // because the rules read listed fields only and these may all be in order.
            for (const auto& member : row.items()) {
                const bool known = std::any_of(schema.fields.begin(), schema.fields.end(),
                                               [&member](const Field& f) { return member.key() == f.name; });
                if (!known) Breach(schema.table, i, member.key(), "member is not a field of the record");
            }
        }
    }
}

// Returns a pointer into the configuration, or null when the table is absent or not an array, so
// callers can treat both alike.
const json* ConfigsValidator::Table(const std::string& table) const {
    const auto it = configs.find(table);
    return it != configs.end() && it->is_array() ? &*it : nullptr;
}

// Counts malformed rows too, unlike ForEachRow, so a row with a bad member does not also upset the
// rules on table size. A missing table counts as 0.
int ConfigsValidator::RowCount(const std::string& table) const {
    const json* rows = Table(table);
    return rows ? static_cast<int>(rows->size()) : 0;
}

// Visits the rows that passed the schema check, in file order. The index is the position in the
// file, not a running count of visited rows, so rules on row positions stay correct after a
// skipped row.
void ConfigsValidator::ForEachRow(const std::string& table, const RowVisitor& visit) const {
    const json* rows = Table(table);
    if (!rows) return;
    for (int i = 0; i < static_cast<int>(rows->size()); ++i)
        if (!malformedRows.contains({table, i})) visit(i, (*rows)[i]);
}

// Maps ids to the rows that define them. An id that appears twice keeps its first row. The map
// holds pointers into the configuration, which must not change while they are in use.
void ConfigsValidator::IndexItems() {
    for (const char* table : kItemTables)
        ForEachRow(table, [this](int, const Row& row) { items.emplace(row["propID"].get<int>(), &row); });
    // Creatures join the index because missions can name them as targets. World objects are left
    // out, so their ids never become valid references through this map.
    ForEachRow("MapAssetsZooConfigs",
               [this](int, const Row& row) { items.emplace(row["prop"].get<int>(), &row); });
}

// Returns how many units of an item fit in one slot. It gives 0 for an unknown id and for a
// creature, whose record has no maxCount; callers must be ready for that 0.
int ConfigsValidator::StackLimit(int id) const {
    const auto it = items.find(id);
    if (it == items.end() || !it->second->contains("maxCount")) return 0;
    return (*it->second)["maxCount"].get<int>();
}

// Returns the recipe that makes the product, or null when there is none. The walk cannot be cut
// short, so the test on found keeps a later duplicate from replacing the first match.
const ConfigsValidator::Row* ConfigsValidator::FirstRecipe(int product) const {
    const Row* found = nullptr;
    ForEachRow("MakeDataConfigs", [&](int, const Row& row) {
        if (!found && row["makePropID"] == product) found = &row;
    });
    return found;
}

// Looks a creature up by prop, its game-wide id such as 6011, and not by its id member, which is
// only the row position. Returns null for items and unknown ids.
const ConfigsValidator::Row* ConfigsValidator::Creature(int id) const {
    const Row* found = nullptr;
    ForEachRow("MapAssetsZooConfigs", [&](int, const Row& row) {
        if (!found && row["prop"] == id) found = &row;
    });
    return found;
}

// Tells whether the id is in the loot of at least one world object or creature. Shops, chests and
// rewards do not count as a source here.
bool ConfigsValidator::IsDropped(int id) const {
    bool dropped = false;
    for (const char* table : {"MapAssetsGoConfigs", "MapAssetsZooConfigs"})
        ForEachRow(table, [&](int, const Row& row) {
            const auto& loot = row["propArr"];
            dropped = dropped || std::find(loot.begin(), loot.end(), id) != loot.end();
        });
    return dropped;
}

// Starting capacity of a container: 2 rows of 5 give 10 slots. The argument must be a
// KnapsackType, as a negative index is not caught. A missing or malformed row gives 0, so rules
// that demand a minimum report it again.
int ConfigsValidator::Slots(int knapsackType) const {
    const json* rows = Table("KnapsackDataConfigs");
    if (!rows || knapsackType >= static_cast<int>(rows->size()) ||
        malformedRows.contains({"KnapsackDataConfigs", knapsackType}))
        return 0;
    const json& row = (*rows)[knapsackType];
    return row["row"].get<int>() * row["line"].get<int>();
}

// Checks that the ids of a table fill their range exactly, with no foreign ids, repeats or gaps. A
// malformed row is not visited, so its id is also reported as having no row.
void ConfigsValidator::CheckIdCoverage() {
    for (const IdRange& range : kIdRanges) {
        // Maps an id to the first row that has it, so that a repeat can name that row.
        std::map<int, int> seen;
        ForEachRow(range.table, [&](int i, const Row& row) {
            const int id = row[range.key].get<int>();
            if (id < range.first || id > range.last)
                Breach(range.table, i, range.key,
                       "id " + std::to_string(id) + " is not of this table's kind");
            else if (seen.contains(id))
                Breach(range.table, i, range.key,
                       "id " + std::to_string(id) + " repeats row " + std::to_string(seen[id]));
            // Leaves an existing entry alone, so a third row with the same id still points to the
            // first. Foreign ids go in as well, but the loop over the range never asks for them.
            seen.emplace(id, i);
            // The test for 0 must stay in front: creature and world object records have no
            // propType to read.
            if (range.propType != 0 && row["propType"] != range.propType)
                Breach(range.table, i, "propType", "category must be " + std::to_string(range.propType));
        });
        // Gaps belong to no row, so they are reported for the table as a whole.
        for (int id = range.first; id <= range.last; ++id)
            if (!seen.contains(id)) Breach(range.table, -1, range.key, "no row for id " + std::to_string(id));
    }
}

// Rules common to the item tables. The schema only proves that the texts are strings and the stack
// limit is an integer; empty texts and limits below 1 are caught here.
void ConfigsValidator::CheckItemTexts() {
    for (const char* table : kItemTables)
        ForEachRow(table, [&](int i, const Row& row) {
            for (const char* field : {"name", "message", "skin", "getText"})
                if (row[field].get<std::string>().empty()) Breach(table, i, field, "text is empty");
            if (row["maxCount"].get<int>() < 1)
                Breach(table, i, "maxCount", "stack limit must be at least 1");
        });
}

// Reports ids that point nowhere. It covers existence only; whether the id is of a fitting kind,
// such as a weapon for getTool, is up to the rule of the table concerned.
void ConfigsValidator::CheckReferences() {
    for (const auto& [table, field] : kReferences)
        ForEachRow(table, [&](int i, const Row& row) {
            const json& value = row[field];
            // Wraps a single id in a list of one, so plain and array fields go through the same
            // loop. An empty array yields no ids and passes.
            std::vector<int> ids =
                value.is_array() ? value.get<std::vector<int>>() : std::vector<int>{value.get<int>()};
            for (int id : ids)
                if (!IsItem(id))
                    Breach(table, i, field, "id " + std::to_string(id) + " is not in the item tables");
        });
}

// Entry k of the counts belongs to entry k of the ids, so differing lengths would leave an id
// without an amount or an amount without an id. Two empty arrays pass; tables that need content
// check for it elsewhere.
void ConfigsValidator::CheckParallelArrays() {
    for (const ParallelArrays& arrays : kParallelArrays)
        ForEachRow(arrays.table, [&](int i, const Row& row) {
            if (row[arrays.ids].size() != row[arrays.counts].size())
                Breach(arrays.table, i, arrays.counts, std::string("length differs from ") + arrays.ids);
            for (int count : row[arrays.counts].get<std::vector<int>>())
                if (count < 1) Breach(arrays.table, i, arrays.counts, "count below 1");
        });
}

// Positions count from 0, so the row at position 20 must have id 20. Inserting a row means
// renumbering the ones after it.
void ConfigsValidator::CheckRowIds() {
    for (const char* table : kPositionalIds)
        ForEachRow(table, [&](int i, const Row& row) {
            if (row["id"] != i) Breach(table, i, "id", "must equal the row position " + std::to_string(i));
        });
}

// Checks the containers on their own and then against the tables that must fit into them: recipes,
// creature loot and chest contents. Capacities are the starting ones, row times line, and do not
// count growth up to maxRow.
void ConfigsValidator::CheckContainers() {
    const std::string table = "KnapsackDataConfigs";
    // Containers are found by position, so a surplus or absent row could shift the meaning of the
    // others.
    if (RowCount(table) != KnapsackTypes)
        Breach(table, -1, "",
               "needs exactly one row per container kind (8), has " + std::to_string(RowCount(table)));
    ForEachRow(table, [&](int i, const Row& row) {
        const int rows = row["row"], maxRow = row["maxRow"], line = row["line"];
        if (rows < 0 || maxRow < rows)
            Breach(table, i, "maxRow", "must be at least row, which must be 0 or more");
        if (line < 1) Breach(table, i, "line", "needs at least one slot per row");
    });
    if (Slots(EquipmentColumn) < kEquipmentColumnSlots)
        Breach(table, EquipmentColumn, "row",
               "equipment column needs 8 slots: two weapons, a consumable, five armour");
    ForEachRow(table, [&](int i, const Row& row) {
        // Starting rows must be at least 1 and below maxRow: with 4 rows, a maxRow of 4 is a
        // breach because nothing is left to add.
        if (i == Pocket && (row["line"] != 5 || row["row"] < 1 || row["row"] >= row["maxRow"]))
            Breach(table, i, "line", "pocket must have 5 slots a row, start with a row and be able to grow");
        // A line of at least 1 is required above, so in practice the mailbox must have 0 in row.
        if (i == Mail && Slots(Mail) != 0) Breach(table, i, "row", "mailbox must start with no slots");
    });
    // Each recipe takes a slot of its own. RowCount includes malformed recipes, so the need is not
    // understated.
    if (Slots(Make) < RowCount("MakeDataConfigs"))
        Breach(table, Make, "row", "recipe list has fewer slots than there are recipes");
    if (Slots(SaveBox) < 1) Breach(table, SaveBox, "row", "storage box needs slots");
    ForEachRow("MapAssetsZooConfigs", [&](int i, const Row& row) {
        // Adds up the slots taken by the full loot of one creature. Amounts of 25 and 3 with stack
        // limits of 10 and 99 need 3 + 1 = 4 slots.
        int stacks = 0;
        // Bounded by both arrays, since unequal lengths are reported by CheckParallelArrays but do
        // not keep the row from getting here.
        for (std::size_t k = 0; k < row["propArr"].size() && k < row["countArr"].size(); ++k)
            stacks += CeilDiv(row["countArr"][k].get<int>(), StackLimit(row["propArr"][k]));
        if (stacks > Slots(ZooBackpack))
            Breach("MapAssetsZooConfigs", i, "propArr", "loot does not fit the loot box");
    });
    int chestStack = 0;
    ForEachRow("MainBoxDataConfigs", [&](int, const Row& row) {
        // Largest amount one pick can give, with maxCount taken as an exclusive bound: 2 and 6
        // give at most 5. When both are equal, as in 3 and 3, the maximum with minCount keeps the
        // result at 3 instead of 2.
        const int most = std::max(row["minCount"].get<int>(), row["maxCount"].get<int>() - 1);
        chestStack = std::max(chestStack, CeilDiv(most, StackLimit(row["propID"])));
    });
    // Worst case, in which all five picks are the item that needs the most slots: 2 stacks a pick
    // ask for 10 slots.
    if (chestStack * kChestMostPicks > Slots(GAMBox))
        Breach(table, GAMBox, "row", "a chest of five picks may not fit the chest's slots");
}

// Checks weapons row by row and then the bare hands, which have a reach rule of their own.
void ConfigsValidator::CheckWeapons() {
    const std::string table = "WeaponDataConfigs";
    ForEachRow(table, [&](int i, const Row& row) {
        // weaponType is the row index, so the rows keep identifier order
        if (row["propID"] != 4001 + i)
            Breach(table, i, "propID", "weapons must be listed in identifier order");
        if (row["maxCount"] != 1) Breach(table, i, "maxCount", "weapons stack to 1");
        if (row["hpValue"] < 1) Breach(table, i, "hpValue", "durability must be at least 1");
        if (row["atkValue"] < 1 || row["atkValue"] > kPreviewMaxAtk)
            Breach(table, i, "atkValue", "must be 1..100");
        if (row["hpValue"] > kPreviewMaxHp) Breach(table, i, "hpValue", "durability above 300");
        const int dis = row["atkDis"];
        // The reach sorts weapons into melee and guns, and the values from 300 to 999 belong to
        // neither. So 299 and 1000 pass, while 90 and 350 are breaches.
        if (!((dis >= 100 && dis < 300) || dis >= 1000))
            Breach(table, i, "atkDis",
                   "melee reach must be 100..299 and guns 1000 or more, got " + std::to_string(dis));
        if (row["animMoveID"] < 1 || row["animMoveID"] > 5) Breach(table, i, "animMoveID", "must be 1..5");
        if (row["animAtkID"] < 0 || row["animAtkID"] > 5) Breach(table, i, "animAtkID", "must be 0..5");
        if (row["sound"].get<std::string>().empty()) Breach(table, i, "sound", "text is empty");
    });
    // The row rule above accepts a gun's reach for any weapon, so bare hands need this extra
    // limit. If 4001 has no usable row the check is skipped, and CheckIdCoverage reports the gap.
    if (const Row* fist = items.contains(kFist) ? items.at(kFist) : nullptr; fist && (*fist)["atkDis"] >= 300)
        Breach(table, 0, "atkDis", "bare hands must be melee");
}

// Limits single pieces and then the best set that could be worn. Defences are gathered during the
// walk because the second rule needs the whole table.
void ConfigsValidator::CheckEquipment() {
    const std::string table = "EquipmentDataConfigs";
    std::vector<int> defences;
    ForEachRow(table, [&](int i, const Row& row) {
        if (row["maxCount"] != 1) Breach(table, i, "maxCount", "armour stacks to 1");
        if (row["hpValue"] < 1 || row["hpValue"] > kPreviewMaxHp)
            Breach(table, i, "hpValue", "durability must be 1..300");
        if (row["equipmentType"] < 0 || row["equipmentType"] > 5)
            Breach(table, i, "equipmentType", "must be 0..5");
        if (row["defense"] < 0 || row["defense"] > kPreviewMaxDefence)
            Breach(table, i, "defense", "must be 0..100");
        if (row["moveSpeed"] < 0) Breach(table, i, "moveSpeed", "must not be negative");
        defences.push_back(row["defense"]);
    });
    // Sorting through reverse iterators puts the largest values first, ready for the cut to five.
    std::sort(defences.rbegin(), defences.rend());
    // The minimum keeps a table with fewer than five pieces at its own length.
    defences.resize(std::min<std::size_t>(defences.size(), kArmourSlots));
    // The sum ignores equipmentType, so it is an upper bound even if some of the pieces share a
    // type. Defences of 60, 50, 40, 30, 25 and 10 give 205 from the first five, which is over the
    // limit of 200.
    const int worn = std::accumulate(defences.begin(), defences.end(), 0);
    if (worn > kMaxWornDefence)
        Breach(table, -1, "defense", "five strongest pieces sum to " + std::to_string(worn) + ", above 200");
}

// Negative values are reported under hpValue, whichever of the three is at fault.
void ConfigsValidator::CheckConsumables() {
    const std::string table = "ConsumablesDataConfigs";
    ForEachRow(table, [&](int i, const Row& row) {
        const int hp = row["hpValue"], food = row["foodFullValue"], water = row["moistureValue"];
        if (hp < 0 || food < 0 || water < 0)
            Breach(table, i, "hpValue", "restored values must not be negative");
        const int id = row["propID"];
        // Gold is a consumable by table but lies below the edible range, so it may restore
        // nothing. The mp member does not count as an effect here.
        if (id >= kWater && id <= kWatermelon && hp + food + water == 0)
            Breach(table, i, "foodFullValue", "edible item restores nothing");
    });
}

// Checks recipes row by row and then a fixed set of recipes whose place or ingredient must not
// change. A recipe is identified by its product.
void ConfigsValidator::CheckRecipes() {
    const std::string table = "MakeDataConfigs";
    std::map<int, int> products;
    ForEachRow(table, [&](int i, const Row& row) {
        // look-ups take the first recipe, so a second one for the same product is never used
        const auto [first, added] = products.emplace(row["makePropID"].get<int>(), i);
        if (!added)
            Breach(table, i, "makePropID",
                   "product already has a recipe in row " + std::to_string(first->second));
        const auto& place = row["makePos"];
        // The test for an empty list guards the read of its first element. Further places are not
        // checked for their kind here.
        if (place.empty() || FirstDigit(place[0]) != 5)
            Breach(table, i, "makePos", "first production place must be a building");
        if (row["makeTime"] < 0) Breach(table, i, "makeTime", "must not be negative");
        if (row["name"].get<std::string>().empty()) Breach(table, i, "name", "text is empty");
    });
    struct Expected {
        int product;
        int place;
        int ingredient; // 0 = any
    };
    // Recipes the game depends on, with the place that must come first in makePos. The three crop
    // recipes also fix their seed as the ingredient.
    const std::vector<Expected> expected = {
        {kRockAxe, kKnapsack, 0},          {kRockPickAxe, kKnapsack, 0},
        {kWorkBench, kKnapsack, 0},        {kCampingFrame, kWorkBench, 0},
        {kBarbecue, kCampingFrame, 0},     {kPumpkin, kCropland, kPumpkinSeed},
        {kCarrot, kCropland, kCarrotSeed}, {kWatermelon, kCropland, kWatermelonSeed}};
    for (const Expected& e : expected) {
        // Returns the row without its position, so the breaches below name the product instead of
        // a row.
        const Row* recipe = FirstRecipe(e.product);
        const std::string what = "recipe of " + std::to_string(e.product);
        if (!recipe) {
            Breach(table, -1, "makePropID", what + " missing");
            continue;
        }
        // Only the first place counts. A rock axe with makePos [5008] is a breach because 5015 is
        // expected, and 5015 in second place would not help.
        if ((*recipe)["makePos"].empty() || (*recipe)["makePos"][0] != e.place)
            Breach(table, -1, "makePos", what + " must be made at " + std::to_string(e.place));
        // Compares whole arrays, so a second ingredient next to the seed is a breach too. The
        // amount is not looked at.
        if (e.ingredient != 0 && (*recipe)["propArr"] != json::array({e.ingredient}))
            Breach(table, -1, "propArr", what + " must take only " + std::to_string(e.ingredient));
    }
}

// Separates objects picked by hand from those gathered with tools, since the two groups have
// different rules for their loot.
void ConfigsValidator::CheckWorldObjects() {
    const std::string table = "MapAssetsGoConfigs";
    ForEachRow(table, [&](int i, const Row& row) {
        if (row["hp"] < 1) Breach(table, i, "hp", "must be at least 1");
        if (row["resetTime"] < 1) Breach(table, i, "resetTime", "must be at least 1");
        if (row["name"].get<std::string>().empty()) Breach(table, i, "name", "text is empty");
        const auto tools = row["getTool"].get<std::vector<int>>();
        // True only when bare hands are the sole tool. An empty list therefore counts as
        // tool-gathered and meets the loot minimum below as well.
        const bool byHand = tools == std::vector<int>{kFist};
        if (tools.empty()) Breach(table, i, "getTool", "no gathering tool");
        for (int tool : tools)
            if (FirstDigit(tool) != 4)
                Breach(table, i, "getTool", "tool " + std::to_string(tool) + " is not a weapon");
        // Bare hands must stand alone: [4001] passes, while [4001,4002] is a breach.
        if (!byHand && std::find(tools.begin(), tools.end(), kFist) != tools.end())
            Breach(table, i, "getTool", "bare hands mixed with tools " + Ids(tools));
        const int prop = row["prop"];
        if ((prop == kMainBox || prop == kPackage) && !byHand)
            Breach(table, i, "getTool", "chests and packages are picked by hand");
        const auto counts = row["countArr"].get<std::vector<int>>();
        // The minimum applies to the sum over the loot, not to one entry: 2 and 3 pass, 2 and 2 do
        // not.
        const int total = std::accumulate(counts.begin(), counts.end(), 0);
        if (!byHand && total < 5) Breach(table, i, "countArr", "tool-gathered loot must total at least 5");
        // Chests and packages are exempt, so they may have no loot in this table.
        if (byHand && prop != kMainBox && prop != kPackage && counts.empty())
            Breach(table, i, "propArr", "hand-picked object yields nothing");
        // A package is the one world object that may hold gold.
        for (int id : row["propArr"].get<std::vector<int>>())
            if (id == kGold && prop != kPackage)
                Breach(table, i, "propArr", "gold goes to the balance, not the pocket");
    });
}

// Checks each creature and then the dodo, on which the tutorial depends. An id in liveFoods that
// exists but is not edible passes CheckReferences and is caught here.
void ConfigsValidator::CheckCreatures() {
    const std::string table = "MapAssetsZooConfigs";
    ForEachRow(table, [&](int i, const Row& row) {
        for (const char* field :
             {"hp", "resetTime", "territorialLimits", "safeDistance", "atkDis", "runSpeed"})
            if (row[field] < 1) Breach(table, i, field, "must be at least 1");
        // Read as a double because walkSpeed may be fractional; the limit of 1 used for the
        // integer fields would reject 0.5.
        if (row["walkSpeed"].get<double>() <= 0) Breach(table, i, "walkSpeed", "must be above 0");
        if (row["atkType"] < 0 || row["atkType"] > 2) Breach(table, i, "atkType", "must be 0..2");
        for (const char* field : {"name", "message", "skin", "sound_atk", "sound_bellow", "sound_die",
                                  "sound_walk", "sound_skill"})
            if (row[field].get<std::string>().empty()) Breach(table, i, field, "text is empty");
        const auto foods = row["liveFoods"].get<std::vector<int>>();
        // A tamePoint above 0 marks a tamable kind. Others may leave the food list empty, though
        // foods they do list must still be edible.
        if (row["tamePoint"] > 0 && foods.empty())
            Breach(table, i, "liveFoods", "tamable kind needs liked foods");
        if (foods.size() > kLikedFoodSlots)
            Breach(table, i, "liveFoods", "more liked foods than the taming panel shows");
        for (int food : foods)
            if (food < kWater || food > kWatermelon)
                Breach(table, i, "liveFoods", "food " + std::to_string(food) + " cannot be eaten");
        for (int id : row["propArr"].get<std::vector<int>>())
            if (id == kGold) Breach(table, i, "propArr", "gold goes to the balance, not the loot box");
        const int prop = row["prop"];
        // For bosses the value must be exactly 0, so a negative one is a breach as well.
        if (std::find(kBosses.begin(), kBosses.end(), prop) != kBosses.end() && row["tamePoint"] != 0)
            Breach(table, i, "tamePoint", "bosses cannot be tamed");
    });
    const Row* dodo = Creature(kDodo);
    // Accepts a null row and answers false, so it can be used on a creature that was not found.
    const auto likes = [](const Row* row, int food) {
        return row && std::find((*row)["liveFoods"].begin(), (*row)["liveFoods"].end(), food) !=
                          (*row)["liveFoods"].end();
    };
    // A missing dodo is reported here; the two checks after this one skip it instead of reading
    // through a null pointer.
    if (!dodo || (*dodo)["tamePoint"] < 1 || !likes(dodo, kBerry))
        Breach(table, -1, "liveFoods", "the tutorial tames a dodo with berries");
    // Looks at the first loot entry only, so raw meat further down the list is not enough. The
    // next check reads the amount at the same position.
    if (dodo && !(*dodo)["propArr"].empty() && (*dodo)["propArr"][0] != kRaw)
        Breach(table, -1, "propArr", "the dodo's first loot must be raw meat for the tutorial barbecue");
    if (dodo && !(*dodo)["countArr"].empty() && (*dodo)["countArr"][0] < 2)
        Breach(table, -1, "countArr", "the dodo must always drop raw meat (count of at least 2)");
}

// Checks that each goal can be reached with the other tables. Run for missions and achievements
// alike; rules on order and story belong to CheckMissionChain.
void ConfigsValidator::CheckMissionTargets(const std::string& table) {
    ForEachRow(table, [&](int i, const Row& row) {
        const int id = row["missionPropID"], type = row["propGetType"];
        if (row["count"] < 1) Breach(table, i, "count", "target must be at least 1");
        if (row["title"].get<std::string>().empty()) Breach(table, i, "title", "text is empty");
        if (row["awardPropArr"].empty()) Breach(table, i, "awardPropArr", "pays nothing");
        // Null when the target is an item or building. Hunting and taming both depend on this, so
        // it is looked up once before the switch.
        const Row* creature = Creature(id);
        switch (type) {
        case Gether:
            // An item that can only be bought, made or won fails here.
            if (!IsDropped(id))
                Breach(table, i, "missionPropID", "no world object or creature yields this item");
            break;
        case MakeType:
            if (!FirstRecipe(id)) Breach(table, i, "missionPropID", "item has no recipe");
            break;
        case Hunting:
            if (!creature) Breach(table, i, "missionPropID", "hunting needs a creature");
            break;
        case Tame:
            // Being a creature is not enough: a boss such as 6018 must have a tamePoint of 0, so
            // it can be hunted but not tamed.
            if (!creature || (*creature)["tamePoint"] < 1)
                Breach(table, i, "missionPropID", "taming needs a tamable creature");
            break;
        case Build:
            // Both parts are needed, as a weapon can have a recipe and a building can be without
            // one.
            if (FirstDigit(id) != 5 || !FirstRecipe(id))
                Breach(table, i, "missionPropID", "needs a buildable building");
            break;
        default:
            Breach(table, i, "propGetType", "must be a counted way of obtaining (1..6)");
        }
    });
}

// Holds the first 13 missions to the tutorial and asks the remaining ones to cover certain goals
// in whatever order. Row positions matter, so inserting a mission early shifts all later steps.
void ConfigsValidator::CheckMissionChain() {
    const std::string table = "MissionDataConfigs";
    // One expected mission. Zero can stand for any because neither item ids nor GetType values use
    // it, and {0, 0} accepts whatever mission is there.
    struct Step {
        int item; // 0 = any
        int type; // 0 = any
    };
    // One row per tutorial step, in the order the tutorial walks them.
    const std::vector<Step> tutorial = {{0, Gether},
                                        {0, Gether},
                                        {kRockAxe, MakeType},
                                        {0, Gether},
                                        {kRockPickAxe, MakeType},
                                        {0, Gether},
                                        {kWorkBench, MakeType},
                                        {kWorkBench, Build},
                                        {0, 0},
                                        {kDodo, Hunting},
                                        {kDodo, Tame},
                                        {kCampingFrame, 0},
                                        {kBarbecue, MakeType}};
    // Item and type of each mission past the tutorial. Kept apart so that tutorial steps, such as
    // taming the dodo, cannot satisfy the demands made on the later chain.
    std::vector<std::pair<int, int>> afterTutorial;
    ForEachRow(table, [&](int i, const Row& row) {
        const int item = row["missionPropID"], type = row["propGetType"];
        if (row["dialog"].empty()) Breach(table, i, "dialog", "chain missions end with a story line");
        // Uses the position in the file, so a malformed tutorial row is passed over without moving
        // the steps behind it. With missions 2 and 4 swapped, row 2 has 4004 where 4002 is
        // expected.
        if (i < static_cast<int>(tutorial.size())) {
            if (tutorial[i].item != 0 && item != tutorial[i].item)
                Breach(table, i, "missionPropID",
                       "tutorial step expects " + std::to_string(tutorial[i].item));
            if (tutorial[i].type != 0 && type != tutorial[i].type)
                Breach(table, i, "propGetType", "tutorial step expects " + std::to_string(tutorial[i].type));
        } else {
            afterTutorial.emplace_back(item, type);
        }
    });
    // Looks for a later mission of the given type, with item 0 matching any target.
    const auto has = [&afterTutorial](int item, int type) {
        return std::any_of(afterTutorial.begin(), afterTutorial.end(),
                           [&](const auto& m) { return (item == 0 || m.first == item) && m.second == type; });
    };
    // With 13 tutorial rows this means at least 43 well-formed missions in all.
    if (afterTutorial.size() < 30) Breach(table, -1, "", "the chain after the tutorial is too short");
    if (!has(0, Build)) Breach(table, -1, "propGetType", "the chain never builds the camp");
    if (!has(0, Tame)) Breach(table, -1, "propGetType", "the chain never tames a mount");
    // Stricter than the check before it: taming another creature satisfies that one but not this
    // one.
    if (!has(kPterosaur, Tame))
        Breach(table, -1, "missionPropID", "the chain never tames the flying mount to ride");
    if (!has(kRail, Build)) Breach(table, -1, "missionPropID", "the chain never upgrades the pen");
    for (int boss : kBosses)
        if (!has(boss, Hunting))
            Breach(table, -1, "missionPropID", "no mission defeats boss " + std::to_string(boss));
}

// Covers the sign-in, shop and pack tables. Whether the ids in them exist is checked by
// CheckReferences.
void ConfigsValidator::CheckRewards() {
    if (RowCount("SigninDataConfigs") != 7) Breach("SigninDataConfigs", -1, "", "needs seven sign-in days");
    ForEachRow("SigninDataConfigs", [&](int i, const Row& row) {
        if (row["count"] < 1) Breach("SigninDataConfigs", i, "count", "must be at least 1");
    });
    ForEachRow("ShopDataConfigs", [&](int i, const Row& row) {
        if (row["price"] < 1) Breach("ShopDataConfigs", i, "price", "must be at least 1");
        // One purchase must fit in a single stack. An unknown item has a limit of 0, so it breaks
        // this rule whatever its count.
        if (row["count"] < 1 || row["count"] > StackLimit(row["propID"]))
            Breach("ShopDataConfigs", i, "count", "must be 1 up to the item's stack limit");
        if (row["propID"] == kGold) Breach("ShopDataConfigs", i, "propID", "gold cannot be bought with gold");
    });
    std::set<int> packs;
    ForEachRow("PayDataConfigs", [&](int i, const Row& row) {
        const int id = row["id"];
        // The range tests come before the insert, so a foreign id never enters the set. An insert
        // that reports no change means the id was already used.
        if (id < 21 || id > 26 || !packs.insert(id).second)
            Breach("PayDataConfigs", i, "id", "pack ids are 21..26, each once");
        if (row["price"].get<double>() < 1) Breach("PayDataConfigs", i, "price", "needs at least one video");
        if (row["propIDArr"].empty()) Breach("PayDataConfigs", i, "propIDArr", "pack holds nothing");
    });
    // Since the set holds only ids from 21 to 26, a size of 6 proves that all of them are there. A
    // pack renumbered to 20 is reported for its row and again here.
    if (packs.size() != 6) Breach("PayDataConfigs", -1, "id", "needs the six packs 21..26");
}

// Checks the two lottery boxes and the chest table. Probabilities are tested row by row, and their
// sum is not checked.
void ConfigsValidator::CheckDrawTables() {
    const std::vector<std::pair<const char*, int>> lotteries = {{"LotteryWeaponDataConfigs", 4},
                                                                {"LotteryEquipmentDataConfigs", 3}};
    // The number is the leading digit that prize ids must have: 4 for weapons and 3 for equipment.
    // So 3001 is a breach in the weapon box.
    for (const auto& [table, kind] : lotteries)
        ForEachRow(table, [&](int i, const Row& row) {
            // Bare hands have a weapon id but are no prize, so the digit alone does not settle it.
            if (FirstDigit(row["propID"]) != kind || row["propID"] == kFist)
                Breach(table, i, "propID", "prize is not of this box's kind");
        });
    for (const char* table :
         {"LotteryWeaponDataConfigs", "LotteryEquipmentDataConfigs", "MainBoxDataConfigs"})
        ForEachRow(table, [&](int i, const Row& row) {
            if (row["probability"] < 0 || row["probability"] > 100)
                Breach(table, i, "probability", "must be 0..100");
        });
    const std::string table = "MainBoxDataConfigs";
    ForEachRow(table, [&](int i, const Row& row) {
        if (row["minCount"] < 1) Breach(table, i, "minCount", "must be at least 1");
        // Equal values are allowed and mean a fixed amount, which matches how CheckContainers
        // works out the largest pick.
        if (row["minCount"] > row["maxCount"]) Breach(table, i, "maxCount", "must not be below minCount");
        if (row["propID"] == kGold) Breach(table, i, "propID", "gold goes to the balance, not the chest");
    });
}

// Checks the upgrade rows and that the pen can be raised step by step. Upgrades of other buildings
// may be listed, but none are demanded.
void ConfigsValidator::CheckUpgrades() {
    const std::string table = "BuildUpgradeDataConfigs";
    std::set<int> levels;
    ForEachRow(table, [&](int i, const Row& row) {
        // Only levels of the pen are gathered, so a level 3 row for another building cannot hide a
        // gap in the pen's own.
        if (row["propID"] == kRail) levels.insert(row["lv"].get<int>());
        if (row["name"].get<std::string>().empty()) Breach(table, i, "name", "model name is empty");
        // The schema lets an integer array have any length, so the size is settled here.
        if (!row["pos"].empty() && row["pos"].size() != 3)
            Breach(table, i, "pos", "holds three values or none");
        if (row["propIDArr"].empty()) Breach(table, i, "propIDArr", "upgrade costs nothing");
    });
    // Each level needs its own row: with level 3 gone, level 2 alone still leaves a breach.
    // Further levels are accepted without comment.
    for (int lv : {2, 3})
        if (!levels.contains(lv)) Breach(table, -1, "lv", "no pen upgrade to level " + std::to_string(lv));
}
