#pragma once

#include "content/world/TerrainSettings.h"
#include "engine/math/Vector3.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace castaway {

// One world resource: `kind` is its PropID enumerator name ("D_Pine_Tree"), also its object name.
struct PropPlacement {
    std::string kind;
    engine::Vector3 position;
    // Euler angles in degrees.
    engine::Vector3 rotation;
    float scale = 1;
};

struct SpawnCreature {
    std::string kind; // the creature's PropID enumerator name ("Z_DODO")
    int maxCount = 0;
};

// A creature spawn area: where it lies, how far its creatures roam and which kinds it keeps.
struct SpawnArea {
    std::string habitat; // the IslandZone name of its ground
    std::string name;    // object name: its first creature kind
    engine::Vector3 position;
    float radius = 0;
    std::vector<SpawnCreature> creatures;
};

// The fixed camp: the give-up point, the mount pen and the cropland plots.
struct CampLayout {
    engine::Vector3 spawn;
    engine::Vector3 pen;
    float penYaw = 0;
    std::vector<engine::Vector3> croplands;
    float croplandYaw = 0;
};

// content/world/island.json: terrain settings plus everything placed on the island. Written once by
// the world generator, read by the island builder.
struct IslandLayout {
    static constexpr int kVersion = 1;

    std::uint64_t generatorSeed = 0;
    TerrainSettings terrain;
    CampLayout camp;
    std::vector<SpawnArea> spawnAreas;
    std::vector<PropPlacement> props;

    // The file's text: one placement and one spawn area a line, numbers with at most two decimals.
    std::string ToJson() const;
    // Nullopt and a reason in `error` when the text is not a layout of this version.
    static std::optional<IslandLayout> Parse(std::string_view text, std::string& error);
};

} // namespace castaway
