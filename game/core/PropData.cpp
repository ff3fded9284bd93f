/*
 * Loads the game's configuration tables from one JSON document and hands them out as constant
 * references. InitDataConfigs parses the text, converts and checks table after table into a local
 * set, and moves that set over the shared one only when all have passed, so a failed load leaves
 * the previous tables in place. Problems travel as exceptions inside the load and leave it as a
 * message; an empty optional means success. The accessors and lookups read the shared set, which
 * has no rows until a load succeeds.
 */
#include "game/core/PropData.h"

#include "engine/core/Resources.h"
#include "game/core/JsonMangaer.h"
#include "game/core/JsonReader.h"
#include "game/core/TableLookup.h"
#include "game/core/records/KnapsackType.h"

#include <stdexcept>

using namespace JsonDataModule;
using KnapsackModule::PropID;

namespace {

// One complete set of tables, filled and replaced as a whole so that tables from two documents
// never mix.
struct Tables {
    std::vector<KnapsackJsonData> knapsackJsonData;
    std::vector<MaterialJsonData> materialJsonData;
    std::vector<ConsumablesJsonData> consumablesJsonData;
    std::vector<WeaponJsonData> weaponJsonData;
    std::vector<EquipmentJsonData> equipmentJsonData;
    std::vector<BuildingJsonData> bulidingJsonData;
    std::vector<KnapsackModule::PropTable> signinData;
    std::vector<MakeData> makeData;
    std::vector<MapAssetsGoData> mapAssetsGoData;
    std::vector<MapAssetsZooData> mapAssetsZooData;
    std::vector<ShopDataJsonData> shopData;
    std::vector<MissionData> missionData;
    std::vector<MissionData> achievementData;
    std::vector<BuildUpgradeData> buildUpgradeData;
    std::vector<LotteryData> lotteryWeaponData;
    std::vector<LotteryData> lotteryEquipmentData;
    std::vector<MainBoxDataConfigs> mainBoxDataConfigs;
    std::vector<PayDataConfigs> payDataConfigs;
};

// The shared set, built on the first call. A later load assigns into this same object, so a
// reference to a table stays valid, but pointers and references to its rows do not.
Tables& Loaded() {
    static Tables tables;
    return tables;
}

// Rows whose consumers index one array by another, or read a first element, are checked here so
// that a bad row stops start-up instead of failing later in play.
template <class A, class B>
std::optional<std::string> Parallel(const char* nameA, const std::vector<A>& a, const char* nameB,
                                    const std::vector<B>& b) {
    // Two empty arrays pass as well. With three entries in propArr and two in countArr the message
    // reads: field "countArr": has 2 entries but "propArr" has 3.
    if (a.size() == b.size()) return std::nullopt;
    return "field \"" + std::string(nameB) + "\": has " + std::to_string(b.size()) + " entries but \"" +
           nameA + "\" has " + std::to_string(a.size());
}

std::optional<std::string> NonEmpty(const char* name, const std::vector<PropID>& values) {
    if (!values.empty()) return std::nullopt;
    return "field \"" + std::string(name) + "\": needs at least one entry";
}

// The fallback for row types that need no check. A plain overload for a row type wins over this
// template, but it has to be declared before Load; otherwise Load would take this one and let the
// rows through unchecked.
template <class Row> std::optional<std::string> RowProblem(const Row&) {
    return std::nullopt;
}
std::optional<std::string> RowProblem(const MapAssetsGoData& row) {
    // A row with both problems reports this one, since the first problem found is returned.
    if (auto problem = NonEmpty("getTool", row.getTool)) return problem;
    return Parallel("propArr", row.propArr, "countArr", row.countArr);
}
std::optional<std::string> RowProblem(const MapAssetsZooData& row) {
    return Parallel("propArr", row.propArr, "countArr", row.countArr);
}
std::optional<std::string> RowProblem(const MakeData& row) {
    if (auto problem = NonEmpty("makePos", row.makePos)) return problem;
    return Parallel("propArr", row.propArr, "countArr", row.countArr);
}
// Serves missions and achievements alike, as both tables use this row type.
std::optional<std::string> RowProblem(const MissionData& row) {
    return Parallel("awardPropArr", row.awardPropArr, "awardCountArr", row.awardCountArr);
}
std::optional<std::string> RowProblem(const BuildUpgradeData& row) {
    return Parallel("propIDArr", row.propIDArr, "countArr", row.countArr);
}
std::optional<std::string> RowProblem(const PayDataConfigs& row) {
    return Parallel("propIDArr", row.propIDArr, "countArr", row.countArr);
}

// The row type follows from the vector passed in, and with it the conversion and the RowProblem
// overload. The first bad row ends the load, and its message carries the table's key and the row's
// index counted from 0.
template <class Row> void Load(const nlohmann::json& document, std::string_view key, std::vector<Row>& rows) {
    rows = JsonMangaer::AnalysisJsonDataArray<Row>(document, key);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (auto problem = RowProblem(rows[i]))
            throw std::runtime_error(JsonMangaer::RowError(key, i, *problem));
}

// Where in the document text that is not JSON failed: table, row and field when it is inside a row.
std::string SyntaxProblem(const JsonReader::Error& error) {
    const auto& path = error.Path();
    // A place inside a row starts with a named step, the table, and then an unnamed one, the row's
    // index. For MakeDataConfigs, [3], propArr, [1] the message names the table, row 3 and the
    // field "propArr[1]".
    if (path.size() >= 2 && !path[0].key.empty() && path[1].key.empty()) {
        // Skips the table and row steps. It is empty when the row itself is at fault, and the
        // field part is then left out.
        const std::string field = error.PathText(2);
        return JsonMangaer::RowError(path[0].key, path[1].index,
                                     (field.empty() ? "" : "field \"" + field + "\": ") +
                                         "not valid JSON: " + error.Problem());
    }
    // The failure lies at the table itself, before a row was reached.
    if (path.size() == 1 && !path[0].key.empty())
        return JsonMangaer::TableError(path[0].key, error.Problem());
    // What remains is a failure at the top level or at a path that does not fit table and row.
    return "configuration file is not valid JSON: " + error.Problem();
}

// Taken from the enum's own table, so adding a container kind also raises the number of rows
// required.
constexpr std::size_t kContainerKinds =
    KnapsackModule::EnumTable<KnapsackModule::KnapsackType>::entries.size();

} // namespace

std::optional<std::string> PropData::InitDataConfigs() {
    const auto text = engine::Resources::LoadText("Data/configs");
    if (!text) return std::string("configuration file \"Data/configs\" could not be read");
    return InitDataConfigs(*text);
}

std::optional<std::string> PropData::InitDataConfigs(std::string_view text) {
    // Filled locally, so that leaving early at any point below discards the partial result.
    Tables tables;
    try {
        const auto document = JsonReader::Parse(text);
        // Valid JSON such as [] is turned away here, because the tables are looked up by name.
        if (!document.is_object()) return "configuration file: expected one object holding the tables";
        Load(document, "KnapsackDataConfigs", tables.knapsackJsonData);
        // Extra rows are accepted; too few end the load before the other tables are read.
        if (tables.knapsackJsonData.size() < kContainerKinds)
            return JsonMangaer::TableError("KnapsackDataConfigs", "needs a row for each of the " +
                                                                      std::to_string(kContainerKinds) +
                                                                      " container kinds");
        Load(document, "MaterialDataConfigs", tables.materialJsonData);
        Load(document, "ConsumablesDataConfigs", tables.consumablesJsonData);
        Load(document, "WeaponDataConfigs", tables.weaponJsonData);
        Load(document, "EquipmentDataConfigs", tables.equipmentJsonData);
        Load(document, "BuildingDataConfigs", tables.bulidingJsonData);
        Load(document, "SigninDataConfigs", tables.signinData);
        Load(document, "MakeDataConfigs", tables.makeData);
        Load(document, "MapAssetsGoConfigs", tables.mapAssetsGoData);
        Load(document, "MapAssetsZooConfigs", tables.mapAssetsZooData);
        Load(document, "ShopDataConfigs", tables.shopData);
        Load(document, "MissionDataConfigs", tables.missionData);
        Load(document, "AchievementDataConfigs", tables.achievementData);
        Load(document, "BuildUpgradeDataConfigs", tables.buildUpgradeData);
        Load(document, "LotteryWeaponDataConfigs", tables.lotteryWeaponData);
        Load(document, "LotteryEquipmentDataConfigs", tables.lotteryEquipmentData);
        Load(document, "MainBoxDataConfigs", tables.mainBoxDataConfigs);
        Load(document, "PayDataConfigs", tables.payDataConfigs);
    } catch (const JsonReader::Error& error) {
        // JsonReader::Error derives from std::runtime_error, so its handler has to come first;
        // otherwise the path would be lost and the message could not name table and row.
        return SyntaxProblem(error);
    } catch (const std::runtime_error& error) {
        // Row problems thrown by Load arrive here with their place already in the text, so it is
        // passed on unchanged.
        return std::string(error.what());
    } catch (const std::exception& error) {
        // Other library failures, such as running out of memory, carry no place in the document
        // and get a general prefix.
        return std::string("configuration file could not be loaded: ") + error.what();
    }
    // Reached only when all tables have passed; from here on the accessors show the new rows.
    Loaded() = std::move(tables);
    return std::nullopt;
}

// The references returned by these accessors lead into the shared set and show the new contents
// after a reload.
const std::vector<KnapsackJsonData>& PropData::KnapsackJsonData() {
    return Loaded().knapsackJsonData;
}
const std::vector<MaterialJsonData>& PropData::MaterialJsonData() {
    return Loaded().materialJsonData;
}
const std::vector<ConsumablesJsonData>& PropData::ConsumablesJsonData() {
    return Loaded().consumablesJsonData;
}
const std::vector<WeaponJsonData>& PropData::WeaponJsonData() {
    return Loaded().weaponJsonData;
}
const std::vector<EquipmentJsonData>& PropData::EquipmentJsonData() {
    return Loaded().equipmentJsonData;
}
const std::vector<BuildingJsonData>& PropData::BulidingJsonData() {
    return Loaded().bulidingJsonData;
}
const std::vector<KnapsackModule::PropTable>& PropData::SigninData() {
    return Loaded().signinData;
}
const std::vector<MakeData>& PropData::MakeData() {
    return Loaded().makeData;
}
const std::vector<MapAssetsGoData>& PropData::MapAssetsGoData() {
    return Loaded().mapAssetsGoData;
}
const std::vector<MapAssetsZooData>& PropData::MapAssetsZooData() {
    return Loaded().mapAssetsZooData;
}
const std::vector<ShopDataJsonData>& PropData::ShopData() {
    return Loaded().shopData;
}
const std::vector<MissionData>& PropData::MissionData() {
    return Loaded().missionData;
}
const std::vector<MissionData>& PropData::AchievementData() {
    return Loaded().achievementData;
}
const std::vector<BuildUpgradeData>& PropData::BuildUpgradeData() {
    return Loaded().buildUpgradeData;
}
const std::vector<LotteryData>& PropData::LotteryWeaponData() {
    return Loaded().lotteryWeaponData;
}
const std::vector<LotteryData>& PropData::LotteryEquipmentData() {
    return Loaded().lotteryEquipmentData;
}
const std::vector<MainBoxDataConfigs>& PropData::MainBoxDataConfigs() {
    return Loaded().mainBoxDataConfigs;
}
const std::vector<PayDataConfigs>& PropData::PayDataConfigs() {
    return Loaded().payDataConfigs;
}

const MapAssetsZooData* PropData::GetMountData(const KnapsackModule::MountSaveData& mount) {
    // The row type needs its namespace here: inside a member function the bare name would find the
    // accessor MapAssetsZooData instead.
    return FirstRow(Loaded().mapAssetsZooData, &JsonDataModule::MapAssetsZooData::prop, mount.propID);
}

const MainBoxDataConfigs* PropData::GetMainBoxData(PropID id) {
    return FirstRow(Loaded().mainBoxDataConfigs, &JsonDataModule::MainBoxDataConfigs::propID, id);
}

const MakeData* PropData::GetMakeData(PropID id) {
    // Matched on makePropID, the row's own id, not on the ids listed in its propArr.
    return FirstRow(Loaded().makeData, &JsonDataModule::MakeData::makePropID, id);
}
