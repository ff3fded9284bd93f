#include "engine/render/TerrainTile.h"

#include <array>

namespace engine {

namespace {
// How far, in tile sizes, each level but the coarsest reaches.
constexpr std::array kReach{1.5f, 4.0f, 8.0f};
} // namespace

const Mesh& TerrainTile::LevelFor(float distance) const {
    size_t level = 0;
    while (level + 1 < levels.size() && level < kReach.size() && distance > kReach[level] * size)
        ++level;
    return levels[level];
}

} // namespace engine
