#pragma once

#include <cstdint>
#include <vector>

namespace castaway {

// A round feature of the terrain: centre on the ground plane, radius, and a height or depth.
struct TerrainFeature {
    double x = 0;
    double z = 0;
    double radius = 0;
    double height = 0;
};

// A lake: the water lies at `level`; the basin is `depth` deep at the centre and its shore blends back
// to the surrounding ground over `shore` metres.
struct LakeFeature {
    double x = 0;
    double z = 0;
    double radius = 0;
    double level = 0;
    double depth = 0;
    double shore = 0;
};

// A flat pad at `height`, blending back to the ground over `blend` metres; the coast is kept at least
// `landRadius` away from its centre.
struct FlatPad {
    double x = 0;
    double z = 0;
    double radius = 0;
    double height = 0;
    double blend = 0;
    double landRadius = 0;
};

// Everything the island's heights are made from. Distances and heights in metres; the island covers
// x and z from 0 to `size`.
struct TerrainSettings {
    std::uint32_t seed = 0;
    double size = 600;
    double cellSize = 2;
    double seaLevel = 20;
    // Deepest sea floor below the sea level, and how fast the floor falls off the coast.
    double seaDepth = 12;
    double seaSlope = 0.25;

    // The coast is a rounded square (a superellipse of this half size and exponent about the centre)
    // pushed in and out by noise of the given amplitude (fraction of the half size) and wavelength.
    double coastHalfSize = 272;
    double coastExponent = 3.5;
    double coastNoise = 0.11;
    double coastWavelength = 130;
    // Open sea kept along the island's border.
    double borderSea = 10;

    // Beach: from the water line up `beachHeight` over `beachWidth`. Inland the ground rises another
    // `inlandHeight` over `inlandRise` and rolls by `groundNoise` at `groundWavelength`.
    double beachWidth = 18;
    double beachHeight = 3;
    double inlandHeight = 12;
    double inlandRise = 70;
    double groundNoise = 3;
    double groundWavelength = 90;
    // Share of a hill's height that its rocky crests add or take away.
    double rockiness = 0.35;
    double rockWavelength = 35;

    std::vector<TerrainFeature> hills;
    // Bays eat into the coast: land within their radius is pushed below the sea.
    std::vector<TerrainFeature> bays;
    std::vector<LakeFeature> lakes;
    // Woodland: which ground counts as forest (no effect on the heights).
    std::vector<TerrainFeature> forests;
    FlatPad camp;
};

} // namespace castaway
