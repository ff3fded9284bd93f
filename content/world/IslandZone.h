#pragma once

#include <string_view>

namespace castaway {

// What kind of ground a point of the island is; decides what grows and lives there.
enum class IslandZone { Sea, Lake, Beach, Grassland, Forest, Hills, Peaks, LakeShore, Camp };

constexpr std::string_view IslandZoneName(IslandZone zone) {
    switch (zone) {
    case IslandZone::Sea:
        return "Sea";
    case IslandZone::Lake:
        return "Lake";
    case IslandZone::Beach:
        return "Beach";
    case IslandZone::Grassland:
        return "Grassland";
    case IslandZone::Forest:
        return "Forest";
    case IslandZone::Hills:
        return "Hills";
    case IslandZone::Peaks:
        return "Peaks";
    case IslandZone::LakeShore:
        return "LakeShore";
    case IslandZone::Camp:
        return "Camp";
    }
    return "";
}

} // namespace castaway
