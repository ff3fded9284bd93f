#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/PointerSlots.h"
#include "engine/render/StandardShader.h"

#include <cstdint>
#include <vector>

namespace engine {

class Mesh;
class TerrainTile;

// The enabled renderers that draw something, each with its world matrix, world bounds and surface,
// gathered once a frame so that every view of the frame culls the same flat list. A terrain gives one
// pose per tile, whose mesh each view picks by distance.
class RendererPoses {
public:
    struct Pose {
        Matrix4x4 model;
        Bounds bounds;
        const Mesh* mesh = nullptr;        // nullptr for a terrain tile
        const TerrainTile* tile = nullptr; // or the tile
        std::uint32_t state = 0;           // index into States()
        std::uint32_t layerBit = 0;
        bool castShadows = true;
    };

    void Gather();

    const std::vector<Pose>& Poses() const { return poses; }
    const std::vector<SurfaceState>& States() const { return states; }

private:
    std::uint32_t StateOf(const Material* material);

    std::vector<Pose> poses;
    std::vector<SurfaceState> states;
    PointerSlots materialSlots;
};

} // namespace engine
