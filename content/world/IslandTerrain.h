#pragma once

#include "content/world/IslandZone.h"
#include "content/world/TerrainSettings.h"
#include "content/world/ValueNoise.h"
#include "engine/physics/HeightField.h"

namespace castaway {

// The island's ground as a function of position, made from TerrainSettings: sea floor, beaches,
// rolling grassland, rocky hills, lake basins and the flat camp pad. Sampled on a grid it becomes the
// terrain collider's height field; the generator and the builder both use it, so they see one island.
class IslandTerrain {
public:
    explicit IslandTerrain(TerrainSettings settings);

    const TerrainSettings& Settings() const { return settings; }
    // Ground height of the smooth surface (the grid interpolates between samples of it).
    double Height(double x, double z) const;
    // Metres from the coast: positive on land, negative at sea.
    double Inland(double x, double z) const;
    IslandZone ZoneAt(double x, double z) const;
    // The heights on the grid of `cellSize`, covering the whole island.
    engine::HeightField BuildHeightField() const;

private:
    // 1 at a hill's foot centre falling to 0 at its radius; the strongest hill counts.
    double HillShape(const TerrainFeature& hill, double x, double z) const;
    double StrongestHill(double x, double z) const;

    TerrainSettings settings;
    ValueNoise coastNoise;
    ValueNoise groundNoise;
    ValueNoise rockNoise;
    ValueNoise forestNoise;
};

} // namespace castaway
