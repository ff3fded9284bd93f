#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/PointerSlots.h"
#include "engine/render/RendererPoses.h"
#include "engine/render/StandardShader.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Mesh;

// What one instance of a batch needs on the GPU: its model matrix and colour, 80 bytes.
struct InstanceData {
    float model[16];
    float color[4];
};

// A run of instances drawn with one call: same mesh, same pipeline state.
struct DrawBatch {
    const Mesh* mesh = nullptr;
    std::uint32_t state = 0; // index into States()
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
};

// The visible renderers of one view, culled, sorted and batched: opaque queues front to back grouped by
// state and mesh, then queues above 2500 back to front; terrain tiles at the level their distance asks
// for, meshes that look small as their coarser ones. Buffers are reused from frame to frame.
class SceneDrawList {
public:
    struct View {
        Matrix4x4 viewProjection;
        Vector3 eye;
        Vector3 forward;
        int cullingMask = -1;
        // The projection's vertical scale (1 / tan(fov / 2)) for sizing things on screen; 0 draws every
        // mesh at its finest.
        float focal = 0;
    };

    // What a camera drawing to the screen sees.
    static View ViewOf(const Camera& camera);
    // The sun's view of the part of a camera's view its shadows may fall on (RenderSettings::shadowDistance
    // ahead of the eye), with the camera's mask, eye and focal: only what the camera draws may shade it,
    // at the level of detail the camera draws it.
    static View SunShadowView(const View& camera);
    // The direction the sun shines along (a default when there is none).
    static Vector3 SunDirection();

    // Every renderer of the poses on a layer of the mask whose bounds meet the view. The poses must
    // outlive the list's use (States() are theirs).
    void Build(const RendererPoses& poses, const View& view);
    // Opaque shadow casters meeting the light's view, batched by mesh (state 0).
    void BuildShadowCasters(const RendererPoses& poses, const View& lightView);
    // The same from the renderers as they are now.
    void Build(const View& view);
    void BuildShadowCasters(const View& lightView);

    const std::vector<DrawBatch>& Batches() const { return batches; }
    const std::vector<InstanceData>& Instances() const { return instances; }
    const std::vector<SurfaceState>& States() const { return *states; }
    int Considered() const { return considered; }
    int Visible() const { return static_cast<int>(items.size()); }
    // Triangles the batches submit.
    int Triangles() const { return triangles; }

private:
    struct Item {
        std::uint64_t key;
        const Mesh* mesh;
        std::uint32_t state;
        std::uint32_t instance;
    };
    template <class Accept>
    void Collect(const RendererPoses& poses, const View& view, bool casters, Accept accept);
    void SortAndBatch(bool casters);

    RendererPoses ownPoses;
    const std::vector<SurfaceState>* states = &ownPoses.States();
    std::vector<Item> items;
    std::vector<InstanceData> unsorted;
    std::vector<InstanceData> instances;
    std::vector<DrawBatch> batches;
    PointerSlots meshSlots;
    int considered = 0;
    int triangles = 0;
};

} // namespace engine
