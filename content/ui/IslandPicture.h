#pragma once

#include "content/world/IslandTerrain.h"
#include "engine/math/Color.h"
#include "engine/render/TerrainMesh.h"

#include <optional>

namespace engine {
class Transform;
}

// The island drawn for the small and the full map as a player sees it: water, the ground's own sand,
// grass and rock colours, the forests' trees and the camp.
class IslandPicture {
public:
    enum class Ground { Sea, Lake, Sand, Grass, Forest, Rock, Camp };

    static constexpr engine::Color kSea{0.16f, 0.42f, 0.66f, 1};

    // None (and an error log) when the island's layout cannot be read.
    static std::optional<IslandPicture> Load();

    Ground GroundAt(double x, double z) const;
    engine::Color ColorOf(Ground ground) const;
    // Paints the grounds on a grid of cells x cells over a square picture of that size (in its own
    // units, from its lower-left corner), each row's runs of one colour merged into one strip.
    void Paint(engine::Transform* picture, float pictureSize, int cells) const;

private:
    explicit IslandPicture(const castaway::TerrainSettings& settings);

    castaway::IslandTerrain terrain;
    engine::TerrainPalette palette;
};
