#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/PointerSlots.h"
#include "engine/render/StandardShader.h"

#include <cstdint>
#include <vector>

namespace engine {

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
// state and mesh, then queues above 2500 back to front. Buffers are reused from frame to frame.
class SceneDrawList {
public:
    struct View {
        Matrix4x4 viewProjection;
        Vector3 eye;
        Vector3 forward;
        int cullingMask = -1;
    };

    // Every enabled MeshRenderer on a layer of the mask whose bounds meet the view.
    void Build(const View& view);
    // Opaque shadow casters meeting the light's view, batched by mesh (state 0).
    void BuildShadowCasters(const View& lightView);

    const std::vector<DrawBatch>& Batches() const { return batches; }
    const std::vector<InstanceData>& Instances() const { return instances; }
    const std::vector<SurfaceState>& States() const { return states; }
    int Considered() const { return considered; }
    int Visible() const { return static_cast<int>(items.size()); }

private:
    struct Item {
        std::uint64_t key;
        const Mesh* mesh;
        std::uint32_t state;
        std::uint32_t instance;
    };
    template <class Accept> void Collect(const View& view, bool casters, Accept accept);
    void SortAndBatch(bool casters);

    std::vector<Item> items;
    std::vector<InstanceData> unsorted;
    std::vector<InstanceData> instances;
    std::vector<DrawBatch> batches;
    std::vector<SurfaceState> states;
    PointerSlots materialSlots;
    PointerSlots meshSlots;
    int considered = 0;
};

} // namespace engine
