#pragma once

namespace engine {
class Transform;
} // namespace engine

namespace castaway {

// Dresses a boss area (a 160 x 160 m arena centred on its origin, walls at the edges, the arrival
// south of the middle): the solid "Ground" on the "Terrain" layer, top at height 0, that the
// navigation mesh is built on, and under a child "Scenery" a coloured floor, scenery beyond the
// fight and cover inside it (cut out of the mesh).
class ArenaBuilder {
public:
    // Black lava rock, glowing lava pools and the volcano looming in the north.
    static void BuildVolcanoArena(engine::Transform* arena);
    // A jungle clearing ringed by giant trees, with ferns and fallen logs.
    static void BuildForestArena(engine::Transform* arena);
    // Golden dunes, sandstone pillars, cacti and bleached bones.
    static void BuildDesertArena(engine::Transform* arena);
};

} // namespace castaway
