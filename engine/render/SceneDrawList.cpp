/*
 * Turns poses into instanced draw batches for one view. Collect filters the poses by layer, shadow
 * casting, frustum and surface, picks a mesh for each survivor and gives it a 64-bit sort key;
 * SortAndBatch then orders the items by key and merges neighbours that can be drawn together. The
 * overloads without poses gather their own first. A list holds one result at a time, as each build
 * overwrites the last.
 */
#include "engine/render/SceneDrawList.h"

#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TerrainTile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Bits of a surface's pipeline state, so that equal states sort next to each other.
std::uint64_t PipelineBits(const SurfaceState& s) {
    return (static_cast<std::uint64_t>(s.kind) << 11) | (static_cast<std::uint64_t>(s.srcBlend & 15) << 7) |
           (static_cast<std::uint64_t>(s.dstBlend & 15) << 3) | (s.zWrite ? 4u : 0u) |
           (s.alphaTest ? 2u : 0u) | (s.premultiply ? 1u : 0u);
}

// Below these shares of the view's height a mesh is drawn as its coarser one, and that as its own.
constexpr float kCoarseShare = 0.06f;
constexpr float kCoarserShare = 0.025f;

// The mesh to draw for a pose: a terrain tile's level by distance; a mesh's coarser ones while its
// bounds look small.
const Mesh* MeshToDraw(const RendererPoses::Pose& pose, const SceneDrawList::View& view) {
    const float distance = std::sqrt(pose.bounds.SqrDistance(view.eye));
    if (pose.tile) return &pose.tile->LevelFor(distance);
    const Mesh* mesh = pose.mesh;
    if (!mesh->coarser || view.focal <= 0) return mesh;
    // The bounds' radius on screen over half the view's height. With extents of 0.5 a side (radius
    // 0.87) and a focal of 1.73, 30 units away gives 0.05, one step coarser; 100 away gives 0.015,
    // two steps. The floor on the distance avoids dividing by zero.
    const float share = pose.bounds.extents.Magnitude() * view.focal / std::max(distance, 1e-3f);
    for (float limit : {kCoarseShare, kCoarserShare})
        if (share < limit && mesh->coarser) mesh = mesh->coarser.get();
    return mesh;
}

// The bit patterns of non-negative floats sort like their values: 1.0 is 0x3F800000, 2.0 is
// 0x40000000. Negative depths, centres behind the eye, count as 0 because their sign bit would
// sort them last.
std::uint64_t DepthBits(float depth) {
    return std::bit_cast<std::uint32_t>(std::max(depth, 0.0f));
}

} // namespace

SceneDrawList::View SceneDrawList::ViewOf(const Camera& camera) {
    const Transform* t = camera.GetTransform();
    const Matrix4x4 projection = camera.ProjectionMatrix();
    return {projection * camera.WorldToCameraMatrix(), t->Position(), t->Forward(), camera.cullingMask,
            projection(1, 1)};
}

Vector3 SceneDrawList::SunDirection() {
    const Light* sun = Light::Sun();
    return sun ? sun->GetTransform()->Forward() : Vector3{0.3f, -0.8f, 0.5f}.Normalized();
}

SceneDrawList::View SceneDrawList::SunShadowView(const View& camera) {
    const Vector3 direction = SunDirection();
    const float reach = RenderSettings::shadowDistance;
    // With a reach of 60 the centre is 24 ahead and the box extends 36 to each side, so along a
    // view direction square to the light it covers from 12 behind the eye to 60 ahead.
    const Vector3 centre = camera.eye + camera.forward * (reach * 0.4f);
    // A light shining almost straight up or down is nearly parallel to the up axis, which would
    // leave the rotation undefined.
    const Vector3 up = std::abs(direction.y) > 0.99f ? Vector3::forward() : Vector3::up();
    const Matrix4x4 lightView =
        Matrix4x4::TRS(centre - direction * 200.0f, Quaternion::LookRotation(direction, up), Vector3::one())
            .Inverse();
    const float half = reach * 0.6f;
    return {Matrix4x4::Ortho(-half, half, -half, half, 1.0f, 400.0f) * lightView, camera.eye, direction,
            camera.cullingMask, camera.focal};
}

template <class Accept>
void SceneDrawList::Collect(const RendererPoses& poses, const View& view, bool casters, Accept accept) {
    items.clear();
    unsorted.clear();
    states = &poses.States();
    meshSlots.NextFrame();
    considered = 0;
    const Frustum frustum(view.viewProjection);
    for (const RendererPoses::Pose& pose : poses.Poses()) {
        if (!(static_cast<std::uint32_t>(view.cullingMask) & pose.layerBit)) continue;
        if (casters && !pose.castShadows) continue;
        ++considered;
        if (!frustum.Intersects(pose.bounds)) continue;
        const SurfaceState& surface = (*states)[pose.state];
        if (!accept(surface)) continue;

        const float depth = Vector3::Dot(pose.bounds.center - view.eye, view.forward);
        const Mesh* mesh = MeshToDraw(pose, view);
        bool isNew = false;
        // Past 65536 meshes the ids repeat. That can only split batches, not mix them, since
        // SortAndBatch compares the mesh pointers.
        const std::uint64_t meshId = meshSlots.Number(mesh, isNew) & 0xFFFF;
        const std::uint64_t queue = static_cast<std::uint64_t>(std::clamp(surface.queue, 0, 8191));
        // Opaque keys hold the queue from bit 51, pipeline from 39, mesh from 23 and the top 23
        // bits of depth, so near goes before far only within one state and mesh. Transparent keys
        // put the inverted depth right below the queue, so far goes first whatever the state.
        // Casters need only the mesh.
        std::uint64_t key;
        if (casters)
            key = meshId;
        else if (surface.Transparent())
            key = (queue << 51) | ((~DepthBits(depth) & 0xFFFFFFFFull) << 19) | (PipelineBits(surface) << 7);
        else
            key = (queue << 51) | (PipelineBits(surface) << 39) | (meshId << 23) | (DepthBits(depth) >> 9);

        InstanceData& instance = unsorted.emplace_back();
        std::memcpy(instance.model, pose.model.m.data(), sizeof instance.model);
        instance.color[0] = surface.color.r;
        instance.color[1] = surface.color.g;
        instance.color[2] = surface.color.b;
        instance.color[3] = surface.color.a;
        items.push_back({key, mesh, pose.state, static_cast<std::uint32_t>(unsorted.size() - 1)});
    }
}

void SceneDrawList::Build(const RendererPoses& poses, const View& view) {
    Collect(poses, view, false, [](const SurfaceState&) { return true; });
    SortAndBatch(false);
}

void SceneDrawList::BuildShadowCasters(const RendererPoses& poses, const View& lightView) {
    Collect(poses, lightView, true,
            [](const SurfaceState& s) { return !s.Transparent() && s.kind == SurfaceState::Kind::Standard; });
    SortAndBatch(true);
}

void SceneDrawList::Build(const View& view) {
    ownPoses.Gather();
    Build(ownPoses, view);
}

void SceneDrawList::BuildShadowCasters(const View& lightView) {
    ownPoses.Gather();
    BuildShadowCasters(ownPoses, lightView);
}

void SceneDrawList::SortAndBatch(bool casters) {
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
    instances.clear();
    batches.clear();
    triangles = 0;
    for (const Item& item : items) {
        // Copied in sorted order, so that a batch is one unbroken run: first instance and count
        // describe it.
        instances.push_back(unsorted[item.instance]);
        triangles += item.mesh->TriangleCount();
        const auto index = static_cast<std::uint32_t>(instances.size() - 1);
        if (!batches.empty()) {
            DrawBatch& last = batches.back();
            // Only the latest batch is tried, because joining an earlier one would break the draw
            // order. Meshes A, A, B, A in one state give three batches, starting at instances 0, 2
            // and 3.
            if (last.mesh == item.mesh &&
                (casters || (*states)[last.state].SameDraw((*states)[item.state]))) {
                ++last.instanceCount;
                continue;
            }
        }
        batches.push_back({item.mesh, casters ? 0 : item.state, index, 1});
    }
}

} // namespace engine
