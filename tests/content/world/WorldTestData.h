/*
 * Gives the world tests their expected data, read from the source tree rather than through the
 * engine's resources, so it does not depend on the content root or an engine reset.
 */
#pragma once

#include "content/world/IslandLayout.h"
#include "game/core/records/PropID.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace world_test {

inline std::string ReadSourceFile(const std::string& relative) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an
    // empty string, not an exception.
    std::ifstream in(std::string(CASTAWAY_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline const castaway::IslandLayout& ShippedLayout() {
    // Parsed on first use and kept for the whole process, so references to it stay valid between
    // tests. A failed parse gives a default-constructed layout.
    static const castaway::IslandLayout layout = [] {
        std::string error;
        auto parsed = castaway::IslandLayout::Parse(ReadSourceFile("content/world/island.json"), error);
        return parsed ? *parsed : castaway::IslandLayout{};
    }();
    return layout;
}

// PropID enumerator names of the rows of a configuration table, read by their "prop" field.
inline std::set<std::string> TableKinds(const char* table) {
    const auto configs = nlohmann::json::parse(ReadSourceFile("content/data/configs.json"));
    std::set<std::string> kinds;
    for (const auto& row : configs.at(table))
        kinds.insert(std::string(
            KnapsackModule::EnumName(static_cast<KnapsackModule::PropID>(row.at("prop").get<int>()))));
    return kinds;
}

inline const std::set<std::string>& BossKinds() {
    static const std::set<std::string> bosses = {"Z_FieryDragon", "Z_Scorpion", "Z_Gorilla"};
    return bosses;
}

} // namespace world_test
