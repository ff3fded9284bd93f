#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/render/GlIndexBuffers.h"
#include "engine/render/GlProgram.h"
#include "engine/render/RenderStats.h"
#include "engine/render/SceneDrawList.h"
#include "engine/render/UiDrawBuilder.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class Mesh;

// The OpenGL (3.3 core or ES 3.0) side of the renderer: GPU copies of meshes and textures, the frame
// buffer everything is drawn into, shadow map, and the passes of a frame. Exists only while a context is
// current.
class GlRenderer {
public:
    static std::unique_ptr<GlRenderer> Create(std::string& error);
    // A copy would hold the same GL names, and two destructors could then delete the same objects.
    // Declaring these also suppresses the implicit moves.
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    void Render(RenderStats& stats);
    // The last frame as RGB rows from the top.
    bool ReadFrame(std::vector<std::uint8_t>& rgb, int& width, int& height) const;

private:
    struct GpuMesh {
        unsigned vao = 0, vertexBuffer = 0;
        std::uint64_t indexKey = 0;
        int indexCount = 0;
        unsigned version = 0;
        int lastUsed = 0;
    };
    struct Target {
        unsigned framebuffer = 0, color = 0, depthStencil = 0;
        int width = 0, height = 0;
    };
    struct ViewSetup {
        Matrix4x4 viewProjection;
        Vector3 eye;
        Vector3 forward;
        Vector3 right;
        Vector3 up;
        int viewportWidth = 0;
        int viewportHeight = 0;
    };

    GlRenderer() = default;
    bool Build(std::string& error);
    GpuMesh& MeshFor(const Mesh& mesh);
    // The ground's levels live on the GPU alone once uploaded, kept there while their terrain exists (a
    // disabled island comes back after a trip to an arena).
    void KeepTerrainOnGpuOnly();
    void EnsureTarget(Target& target, int width, int height);
    void FreeTarget(Target& target);
    void ReleaseTextures();
    unsigned TextureFor(std::uint32_t id);

    void RenderCamera(Camera& camera, const Target& target, RenderStats& stats);
    bool RenderShadowMap(const SceneDrawList::View& cameraView, Matrix4x4& lightViewProjection,
                         RenderStats& stats);
    void DrawSky(const ViewSetup& view);
    // The scene's batches, with the sky (when `sky`) after the opaque ones.
    void DrawScene(const ViewSetup& view, bool shadows, const Matrix4x4& lightViewProjection, bool sky,
                   RenderStats& stats);
    void DrawOutlines(const ViewSetup& view, RenderStats& stats);
    void DrawParticles(const ViewSetup& view, int cullingMask, RenderStats& stats);
    void DrawUi(RenderStats& stats);
    void UploadInstances(const InstanceData* data, size_t count);
    void DrawInstanced(const Mesh& mesh, std::uint32_t firstInstance, std::uint32_t count,
                       RenderStats& stats);
    void ApplySurface(const GlProgram& program, const SurfaceState& state);
    bool BuildMeshProgram(size_t variant, std::string& error);

    std::array<GlProgram, 4> meshPrograms; // by kWaterVariant and kProjectorVariant bits
    GlProgram depthProgram, outlineProgram, skyProgram, particleProgram, uiProgram;
    unsigned instanceBuffer = 0;
    size_t instanceCapacity = 0;
    unsigned emptyVao = 0;
    unsigned particleVao = 0, particleCorners = 0, particleBuffer = 0;
    size_t particleCapacity = 0;
    std::vector<ParticleVertex> particles;
    unsigned uiVao = 0, uiVertexBuffer = 0, uiIndexBuffer = 0;
    size_t uiVertexCapacity = 0, uiIndexCapacity = 0;
    unsigned shadowFramebuffer = 0, shadowDepth = 0;
    Target frame;
    std::unordered_map<std::uint64_t, GpuMesh> meshes;
    GlIndexBuffers indexBuffers;
    std::unordered_map<unsigned, Target> renderTargets;
    std::unordered_map<unsigned, unsigned> textures;
    std::vector<unsigned> atlasTextures;
    std::vector<unsigned> atlasVersions;
    RendererPoses poses;
    SceneDrawList scene;
    SceneDrawList casters;
    std::vector<InstanceData> outlineInstances;
    std::vector<const Mesh*> outlineMeshes;
    std::vector<float> outlineWidths;
    std::vector<Camera*> cameras;
    UiDrawBuilder ui;
    int frameNumber = 0;
    bool framePresent = false;
    bool binsOnCpu = false; // a software rasterizer, handed the frame in pieces
    long binnedTriangles = 0;
};

} // namespace engine
