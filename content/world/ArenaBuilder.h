#pragma once

namespace engine {
class Transform;
} // namespace engine

namespace castaway {

// Dresses a boss area (a 160 x 160 m arena centred on its origin, floor at height 0, walls at the
// edges, "startPos" by the south wall): a coloured floor, scenery beyond the fight and cover inside
// it. All it adds lives under a child "Scenery".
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
