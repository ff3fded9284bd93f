#pragma once

#include "content/world/IslandLayout.h"

#include <cstdint>

namespace castaway {

// Makes the island layout from a seed: the terrain settings (the island's authored shape), the camp,
// spawn areas snapped onto their habitat and every world resource scattered over its zones. The same
// seed always gives the same layout, byte for byte; tools/worldgen writes it to content/world/island.json.
class IslandGenerator {
public:
    // The seed of the shipped island.
    static constexpr std::uint64_t kSeed = 20260523;

    static IslandLayout Generate(std::uint64_t seed = kSeed);
};

} // namespace castaway
