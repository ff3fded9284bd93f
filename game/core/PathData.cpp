/*
 * Holds the interstitial positions read from the ad settings, together with the last used index of
 * each panel. Both public accessors go through Positions, which loads the settings on first use,
 * while the loaders write to Storage directly. Table and indexes are cleared and refilled
 * together, so their keys match.
 */
#include "game/core/PathData.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

constexpr std::string_view kAdSettings = "settings/ads";

struct AdPositions {
    bool loaded = false;
    PathData::AdPositionTable table;
    nlohmann::ordered_map<std::string, int> current;
};

AdPositions& Storage() {
    static AdPositions positions;
    return positions;
}

// The shipped settings are read on first use.
AdPositions& Positions() {
    // LoadAdPositions must use Storage, not this function, or the first load would call itself
    // without end.
    if (!Storage().loaded) PathData::LoadAdPositions();
    return Storage();
}

// Every row must be a list of non-empty texts; a row without any position is left out.
PathData::AdPositionTable ParseAdPositions(std::string_view settingsText) {
    const auto settings = nlohmann::ordered_json::parse(settingsText);
    PathData::AdPositionTable table;
    // A missing \"interstitialPositions\" entry throws here. As an example, {\"A\": [\"x\",
    // \"y\"], \"B\": []} under that key gives one row, A, with two positions.
    for (const auto& [panel, ids] : settings.at("interstitialPositions").items()) {
        auto positions = ids.get<std::vector<std::string>>();
        for (const auto& id : positions) {
            if (id.empty()) throw std::invalid_argument("empty ad position in row " + panel);
        }
        if (!positions.empty()) table.emplace(panel, std::move(positions));
    }
    return table;
}

} // namespace

const PathData::AdPositionTable& PathData::OPPOID() {
    return Positions().table;
}

nlohmann::ordered_map<std::string, int>& PathData::currentADID() {
    return Positions().current;
}

void PathData::LoadAdPositions() {
    // A missing resource is replaced by an empty object, which then fails in ParseAdPositions and
    // takes the same logged path as a bad text.
    LoadAdPositions(engine::Resources::LoadText(kAdSettings).value_or("{}"));
}

void PathData::LoadAdPositions(std::string_view settingsText) {
    auto& positions = Storage();
    // Set before parsing, so that unreadable settings are reported once and not read again at each
    // access.
    positions.loaded = true;
    positions.table.clear();
    positions.current.clear();
    try {
        // Assigned only when the whole text has been parsed: one bad row leaves the table empty,
        // not half filled.
        positions.table = ParseAdPositions(settingsText);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Ad position settings unreadable, no interstitials: ") + error.what());
    }
    for (const auto& row : positions.table)
        positions.current.emplace(row.first, -1);
}
