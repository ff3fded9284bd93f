/*
 * Keeps a fixed tag list, built on the first call to All, and checks names by a linear,
 * case-sensitive search: "Player" is found, "player" is not. The views point at literals, so they
 * never dangle.
 */
#include "engine/physics/Tags.h"

#include <algorithm>

namespace engine {

const std::vector<std::string_view>& Tags::All() {
    static const std::vector<std::string_view> tags = {
        "Untagged",     "Respawn", "Finish",    "EditorOnly", "MainCamera",     "Player",    "GameController",
        "Enemy",        "Mount",   "Prop",      "Bed",        "WaterDevice",    "WorkBench", "Furnace",
        "CampingFrame", "Storage", "Warehouse", "Cropland",   "B_Rail_Upgrade", "House",     "B_Rail"};
    return tags;
}

bool Tags::IsDefined(std::string_view tag) {
    const auto& tags = All();
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

} // namespace engine
