#include "engine/render/SceneDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {

namespace {

// Bits of a surface's pipeline state, so that equal states sort next to each other.
std::uint64_t PipelineBits(const SurfaceState& s) {
    return (static_cast<std::uint64_t>(s.kind) << 11) | (static_cast<std::uint64_t>(s.srcBlend & 15) << 7) |
           (static_cast<std::uint64_t>(s.dstBlend & 15) << 3) | (s.zWrite ? 4u : 0u) |
           (s.alphaTest ? 2u : 0u) | (s.premultiply ? 1u : 0u);
}

std::uint64_t DepthBits(float depth) {
    return std::bit_cast<std::uint32_t>(std::max(depth, 0.0f));
}

const SurfaceState& DefaultSurface() {
    static const SurfaceState state = StandardShader::Read(*StandardShader::CreateMaterial());
    return state;
}

} // namespace

template <class Accept> void SceneDrawList::Collect(const View& view, bool casters, Accept accept) {
    items.clear();
    unsorted.clear();
    states.clear();
    materialSlots.NextFrame();
    meshSlots.NextFrame();
    considered = 0;
    const Frustum frustum(view.viewProjection);
    for (MeshRenderer* renderer : MeshRenderer::AllEnabled()) {
        const Mesh* mesh = renderer->DrawnMesh();
        if (!mesh || mesh->indices.empty()) continue;
        if (!(view.cullingMask & (1 << (renderer->GetGameObject()->layer & 31)))) continue;
        if (casters && !renderer->castShadows) continue;
        ++considered;
        const Matrix4x4 model = renderer->GetTransform()->LocalToWorldMatrix();
        const Bounds bounds = renderer->WorldBounds(model);
        if (!frustum.Intersects(bounds)) continue;

        const Material* material =
            renderer->sharedMaterials.empty() ? nullptr : renderer->sharedMaterials[0].get();
        bool isNew = false;
        std::uint32_t state = materialSlots.Number(material, isNew);
        if (isNew) states.push_back(material ? StandardShader::Read(*material) : DefaultSurface());
        const SurfaceState& surface = states[state];
        if (!accept(surface)) continue;

        const float depth = Vector3::Dot(bounds.center - view.eye, view.forward);
        const std::uint64_t meshId = meshSlots.Number(mesh, isNew) & 0xFFFF;
        const std::uint64_t queue = static_cast<std::uint64_t>(std::clamp(surface.queue, 0, 8191));
        std::uint64_t key;
        if (casters)
            key = meshId;
        else if (surface.Transparent())
            key = (queue << 51) | ((~DepthBits(depth) & 0xFFFFFFFFull) << 19) | (PipelineBits(surface) << 7);
        else
            key = (queue << 51) | (PipelineBits(surface) << 39) | (meshId << 23) | (DepthBits(depth) >> 9);

        InstanceData instance;
        std::memcpy(instance.model, model.m.data(), sizeof instance.model);
        instance.color[0] = surface.color.r;
        instance.color[1] = surface.color.g;
        instance.color[2] = surface.color.b;
        instance.color[3] = surface.color.a;
        items.push_back({key, mesh, state, static_cast<std::uint32_t>(unsorted.size())});
        unsorted.push_back(instance);
    }
}

void SceneDrawList::Build(const View& view) {
    Collect(view, false, [](const SurfaceState&) { return true; });
    SortAndBatch(false);
}

void SceneDrawList::BuildShadowCasters(const View& lightView) {
    Collect(lightView, true,
            [](const SurfaceState& s) { return !s.Transparent() && s.kind == SurfaceState::Kind::Standard; });
    SortAndBatch(true);
}

void SceneDrawList::SortAndBatch(bool casters) {
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
    instances.clear();
    batches.clear();
    for (const Item& item : items) {
        instances.push_back(unsorted[item.instance]);
        const auto index = static_cast<std::uint32_t>(instances.size() - 1);
        if (!batches.empty()) {
            DrawBatch& last = batches.back();
            if (last.mesh == item.mesh && (casters || states[last.state].SameDraw(states[item.state]))) {
                ++last.instanceCount;
                continue;
            }
        }
        batches.push_back({item.mesh, casters ? 0 : item.state, index, 1});
    }
}

} // namespace engine
