#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/TerrainTile.h"

#include <vector>

namespace engine {

// Draws the ground as tiles (TerrainMesh::BuildTiles) in the object's space with its first material,
// instead of a MeshFilter's mesh: every view culls the tiles and draws each at the level of detail its
// distance asks for. Collisions and height queries keep the full-resolution field (TerrainCollider).
class TerrainRenderer : public MeshRenderer {
public:
    std::vector<TerrainTile> tiles;

    TerrainRenderer();
    ~TerrainRenderer() override;
    TerrainRenderer(const TerrainRenderer&) = delete;
    TerrainRenderer& operator=(const TerrainRenderer&) = delete;

    static const std::vector<TerrainRenderer*>& AllEnabled();
    // Every terrain that exists, enabled or not: what the GPU must keep once the tiles' CPU copies are gone.
    static const std::vector<TerrainRenderer*>& AllAlive();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
