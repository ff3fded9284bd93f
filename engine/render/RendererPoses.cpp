/*
 * Flattens enabled mesh renderers and terrain tiles into one list of poses and one table of
 * surfaces. Gather empties both and refills them, while StateOf turns a first material into an
 * index, reading it once per Gather however many renderers share it. Poses keep bare pointers to
 * meshes and tiles, so they hold good only while those stay in place.
 */
#include "engine/render/RendererPoses.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TerrainRenderer.h"

namespace engine {

namespace {

const SurfaceState& DefaultSurface() {
    static const SurfaceState state = StandardShader::Read(*StandardShader::CreateMaterial());
    return state;
}

const Material* FirstMaterial(const MeshRenderer& renderer) {
    return renderer.sharedMaterials.empty() ? nullptr : renderer.sharedMaterials[0].get();
}

std::uint32_t LayerBit(const MeshRenderer& renderer) {
    // Layers wrap at 32, which keeps the shift in range: layer 33 gives bit 1.
    return 1u << (renderer.GetGameObject()->layer & 31);
}

} // namespace

std::uint32_t RendererPoses::StateOf(const Material* material) {
    bool isNew = false;
    const std::uint32_t state = materialSlots.Number(material, isNew);
    // Numbers are dense, so a new one is the index this push fills. That holds only because Gather
    // clears states and calls NextFrame together. A null material takes a number too, so renderers
    // without one share an entry.
    if (isNew) states.push_back(material ? StandardShader::Read(*material) : DefaultSurface());
    return state;
}

void RendererPoses::Gather() {
    poses.clear();
    states.clear();
    materialSlots.NextFrame();
    for (MeshRenderer* renderer : MeshRenderer::AllEnabled()) {
        const Mesh* mesh = renderer->DrawnMesh();
        if (!mesh || mesh->indices.empty()) continue;
        Pose& pose = poses.emplace_back();
        pose.model = renderer->GetTransform()->LocalToWorldMatrix();
        pose.bounds = renderer->WorldBounds(pose.model);
        pose.mesh = mesh;
        pose.state = StateOf(FirstMaterial(*renderer));
        pose.layerBit = LayerBit(*renderer);
        pose.castShadows = renderer->castShadows;
    }
    for (TerrainRenderer* terrain : TerrainRenderer::AllEnabled()) {
        const Matrix4x4 model = terrain->GetTransform()->LocalToWorldMatrix();
        const std::uint32_t state = StateOf(FirstMaterial(*terrain));
        for (const TerrainTile& tile : terrain->tiles) {
            Pose& pose = poses.emplace_back();
            pose.model = model;
            pose.bounds = MeshRenderer::BoundsIn(model, tile.bounds);
            pose.tile = &tile;
            pose.state = state;
            pose.layerBit = LayerBit(*terrain);
            pose.castShadows = terrain->castShadows;
        }
    }
}

} // namespace engine
