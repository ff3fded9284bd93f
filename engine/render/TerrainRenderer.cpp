/*
 * Tracks terrains in two global lists of non-owning pointers: one spans construction to
 * destruction, the other the time between OnEnable and OnDisable.
 */
#include "engine/render/TerrainRenderer.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<TerrainRenderer*>& Registry() {
    static std::vector<TerrainRenderer*> list;
    return list;
}
std::vector<TerrainRenderer*>& Alive() {
    static std::vector<TerrainRenderer*> list;
    return list;
}
} // namespace

TerrainRenderer::TerrainRenderer() {
    Alive().push_back(this);
}

TerrainRenderer::~TerrainRenderer() {
    // Leaves both lists, as a terrain destroyed while still enabled would otherwise remain as a
    // dangling pointer.
    std::erase(Alive(), this);
    std::erase(Registry(), this);
}

const std::vector<TerrainRenderer*>& TerrainRenderer::AllEnabled() {
    return Registry();
}

const std::vector<TerrainRenderer*>& TerrainRenderer::AllAlive() {
    return Alive();
}

// Kept apart from the mesh renderers: the tiles are drawn, not a MeshFilter's mesh.
void TerrainRenderer::OnEnable() {
    // The search keeps a repeated OnEnable from listing the terrain twice.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void TerrainRenderer::OnDisable() {
    std::erase(Registry(), this);
}

} // namespace engine
