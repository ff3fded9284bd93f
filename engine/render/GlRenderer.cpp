/*
 * Draws a whole frame with OpenGL: for each camera an optional shadow map, the batched scene,
 * particles and outlines, then the UI, with the main off-screen target copied to the window at the
 * end. Create loads the functions and builds programs and buffers; after that Render runs once per
 * frame and hands each camera's ViewSetup to the drawing methods. Meshes, pictures and camera
 * targets are made on first use and cached by serial or id. GL state carries over from pass to
 * pass, so a pass sets what it depends on, and the order of the passes matters. The context must
 * be current throughout, also in the destructor.
 */
#include "engine/render/GlRenderer.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/QualitySettings.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlShaders.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Skybox.h"
#include "engine/render/TerrainRenderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace engine {

namespace {

// Side of the square shadow map in texels: at 2 bytes each, 1024 by 1024 takes 2 MB.
constexpr int kShadowMapSize = 1024;
// Sizes the arrays in DrawScene, which skips further enabled projectors once it has four.
constexpr int kMaxProjectors = 4;
// Render compares with greater-than, so a mesh last used in frame 100 is still kept in frame 400
// and goes in frame 401.
constexpr int kMeshEvictFrames = 300;
// A rasterizer on the CPU bins every triangle of a pass in memory until it is flushed; handing it the
// frame in pieces of this many triangles keeps that memory small (several MB for a view of the island).
constexpr int kBinnedTriangles = 4096;
// Bits that combine into an index of meshPrograms: 0 is plain, 1 water, 2 projectors and 3 both. A
// new bit doubles the number of programs needed.
constexpr size_t kWaterVariant = 1, kProjectorVariant = 2;

// The code is the position in the table, so the order of the entries must not change: 5 gives
// GL_SRC_ALPHA and 10 gives GL_ONE_MINUS_SRC_ALPHA. Codes outside 0 to 10 give GL_ONE.
GLenum BlendFactor(int code) {
    static constexpr GLenum factors[] = {GL_ZERO,
                                         GL_ONE,
                                         GL_DST_COLOR,
                                         GL_SRC_COLOR,
                                         GL_ONE_MINUS_DST_COLOR,
                                         GL_SRC_ALPHA,
                                         GL_ONE_MINUS_SRC_COLOR,
                                         GL_DST_ALPHA,
                                         GL_ONE_MINUS_DST_ALPHA,
                                         GL_SRC_ALPHA_SATURATE,
                                         GL_ONE_MINUS_SRC_ALPHA};
    return code >= 0 && code <= 10 ? factors[code] : GL_ONE;
}

// The elements go over untransposed, so GL reads each run of four floats as a column.
void SetMatrix(int location, const Matrix4x4& m) {
    gl::UniformMatrix4fv(location, 1, GL_FALSE, m.m.data());
}

void SetVector(int location, Vector3 v) {
    gl::Uniform3f(location, v.x, v.y, v.z);
}

// Alpha is dropped; the shaders take these colours as three floats.
void SetColor(int location, const Color& c) {
    gl::Uniform3f(location, c.r, c.g, c.b);
}

// Without a sun the colour is black, so callers need no case of their own for it.
Color SunColor() {
    const Light* sun = Light::Sun();
    return sun ? sun->color * sun->intensity : Color{0, 0, 0, 1};
}

// Writes the layout that DrawInstanced describes to GL: the matrix first, then the colour as four
// floats.
void FillInstance(InstanceData& out, const Matrix4x4& model, const Color& color) {
    std::memcpy(out.model, model.m.data(), sizeof out.model);
    out.color[0] = color.r;
    out.color[1] = color.g;
    out.color[2] = color.b;
    out.color[3] = color.a;
}

} // namespace

// Has to come before any other use of the renderer, since gl::Load fetches the functions
// everything else calls. On failure it returns null with the reason in error.
std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
    if (const char* missing = gl::Load(); *missing) {
        error = std::string("OpenGL function missing: ") + missing;
        return nullptr;
    }
    Log::Info(std::string("Renderer: ") + reinterpret_cast<const char*>(gl::GetString(GL_VERSION)));
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    const std::string device = reinterpret_cast<const char*>(gl::GetString(GL_RENDERER));
    // Mesa's software rasterizers are recognised by name; for them DrawInstanced flushes after
    // every few thousand triangles.
    renderer->binsOnCpu =
        device.find("llvmpipe") != std::string::npos || device.find("softpipe") != std::string::npos;
    // Returning null here also destroys the half-built renderer, so its destructor must cope with
    // objects that were never made.
    if (!renderer->Build(error)) return nullptr;
    return renderer;
}

// Only the plain mesh variant is built here; the others wait until DrawScene first needs them. The
// chain stops at the first program that fails, so error holds that program's message.
bool GlRenderer::Build(std::string& error) {
    if (!BuildMeshProgram(0, error) ||
        !depthProgram.Build(shaders::kDepthVertex, shaders::kDepthFragment, error) ||
        !outlineProgram.Build(shaders::kOutlineVertex, shaders::kFlatFragment, error) ||
        !skyProgram.Build(shaders::kSkyVertex, shaders::kSkyFragment, error) ||
        !particleProgram.Build(shaders::kParticleVertex, shaders::kParticleFragment, error) ||
        !uiProgram.Build(shaders::kUiVertex, shaders::kUiFragment, error))
        return false;
    gl::GenBuffers(1, &instanceBuffer);
    // A core profile refuses to draw without a bound vertex array, even when no attributes are
    // read; DrawSky binds this one.
    gl::GenVertexArrays(1, &emptyVao);

    // Particles: one square of corners, instanced with each particle's centre, size and colour.
    static constexpr float kCorners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    gl::GenVertexArrays(1, &particleVao);
    gl::GenBuffers(1, &particleCorners);
    gl::GenBuffers(1, &particleBuffer);
    gl::BindVertexArray(particleVao);
    gl::BindBuffer(GL_ARRAY_BUFFER, particleCorners);
    gl::BufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    // An attribute pointer remembers the buffer bound at the time of the call, so this bind must
    // stand between the corners' pointer and the particles' pointers.
    gl::BindBuffer(GL_ARRAY_BUFFER, particleBuffer);
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                            reinterpret_cast<void*>(offsetof(ParticleVertex, position)));
    // Steps once per instance instead of once per vertex; attribute 0 keeps the default and runs
    // through the six corners for every particle.
    gl::VertexAttribDivisor(1, 1);
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                            reinterpret_cast<void*>(offsetof(ParticleVertex, color)));
    gl::VertexAttribDivisor(2, 1);

    gl::GenVertexArrays(1, &uiVao);
    gl::GenBuffers(1, &uiVertexBuffer);
    gl::GenBuffers(1, &uiIndexBuffer);
    gl::BindVertexArray(uiVao);
    gl::BindBuffer(GL_ARRAY_BUFFER, uiVertexBuffer);
    // The vertex array remembers this binding, so DrawUi gets the index buffer just by binding
    // uiVao. The array buffer binding is not remembered and has to be made again there.
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndexBuffer);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                            reinterpret_cast<void*>(offsetof(UiVertex, x)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                            reinterpret_cast<void*>(offsetof(UiVertex, u)));
    gl::EnableVertexAttribArray(2);
    // Normalized: a byte of 255 reaches the shader as 1.0.
    gl::VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                            reinterpret_cast<void*>(offsetof(UiVertex, color)));
    // Unbound so that later element buffer binds don't change uiVao.
    gl::BindVertexArray(0);

    gl::GenTextures(1, &shadowDepth);
    gl::BindTexture(GL_TEXTURE_2D, shadowDepth);
    // 16 bits over the light's 400 m are steps of 6 mm, far finer than the shadow bias: half the memory.
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize, 0,
                   GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    // Lookups compare against the stored depth and blend the four nearest results.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // A lookup passes when its depth is no farther from the light than the stored one.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    gl::GenFramebuffers(1, &shadowFramebuffer);
    gl::BindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowDepth, 0);
    // The frame buffer has depth only. Desktop OpenGL may call it incomplete while a colour buffer
    // is still named for drawing or reading.
    const GLenum noColor = GL_NONE;
    gl::DrawBuffers(1, &noColor);
    gl::ReadBuffer(GL_NONE);
    if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "shadow map frame buffer is incomplete";
        return false;
    }
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

// Needs the context that made the objects. The programs aren't listed because each GlProgram
// member deletes its own afterwards.
GlRenderer::~GlRenderer() {
    for (auto& [serial, mesh] : meshes) {
        gl::DeleteVertexArrays(1, &mesh.vao);
        gl::DeleteBuffers(1, &mesh.vertexBuffer);
        // Index buffers may be shared, so each mesh only gives up its share; the last one deletes
        // the buffer.
        indexBuffers.Release(mesh.indexKey);
    }
    for (auto& [id, target] : renderTargets)
        FreeTarget(target);
    for (auto& [id, texture] : textures)
        gl::DeleteTextures(1, &texture);
    if (!atlasTextures.empty())
        gl::DeleteTextures(static_cast<GLsizei>(atlasTextures.size()), atlasTextures.data());
    FreeTarget(frame);
    gl::DeleteFramebuffers(1, &shadowFramebuffer);
    gl::DeleteTextures(1, &shadowDepth);
    gl::DeleteBuffers(1, &instanceBuffer);
    gl::DeleteBuffers(1, &uiVertexBuffer);
    gl::DeleteBuffers(1, &uiIndexBuffer);
    gl::DeleteVertexArrays(1, &uiVao);
    gl::DeleteVertexArrays(1, &emptyVao);
    gl::DeleteBuffers(1, &particleCorners);
    gl::DeleteBuffers(1, &particleBuffer);
    gl::DeleteVertexArrays(1, &particleVao);
}

// Variant 3 puts both defines in front of the same two sources.
bool GlRenderer::BuildMeshProgram(size_t variant, std::string& error) {
    const std::string defines = std::string(variant & kWaterVariant ? "#define WATER\n" : "") +
                                (variant & kProjectorVariant ? "#define PROJECTORS\n" : "");
    return meshPrograms[variant].Build(shaders::kMeshVertex, shaders::kMeshFragment, error, defines);
}

// Returns the GPU copy of a mesh, uploading it when it is new or its version has changed. The
// vertex array is not left bound for the caller: a cached mesh returns without binding anything,
// and an upload ends with none bound.
GlRenderer::GpuMesh& GlRenderer::MeshFor(const Mesh& mesh) {
    GpuMesh& gpu = meshes[mesh.Serial()];
    // Stamped before the early return, so that drawing a cached mesh also puts off its eviction.
    gpu.lastUsed = frameNumber;
    if (gpu.vao && gpu.version == mesh.Version()) return gpu;
    const bool uploaded = gpu.vao != 0;
    if (!uploaded) {
        gl::GenVertexArrays(1, &gpu.vao);
        gl::GenBuffers(1, &gpu.vertexBuffer);
        gl::BindVertexArray(gpu.vao);
        gl::BindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        gl::EnableVertexAttribArray(0);
        gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        gl::EnableVertexAttribArray(1);
        gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        gl::EnableVertexAttribArray(2);
        gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        gl::EnableVertexAttribArray(3);
        gl::VertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                reinterpret_cast<void*>(offsetof(MeshVertex, color)));
        // Attributes 4 to 7 take the columns of the model matrix and 8 the colour, one set per
        // instance. Their pointers depend on the batch's first instance, so DrawInstanced sets
        // them for each draw.
        for (int i = 4; i <= 8; ++i) {
            gl::EnableVertexAttribArray(static_cast<GLuint>(i));
            gl::VertexAttribDivisor(static_cast<GLuint>(i), 1);
        }
    } else {
        gl::BindVertexArray(gpu.vao);
        gl::BindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    }
    // This replaces the storage under the same buffer name, so the attribute pointers stay good
    // even when the number of vertices changes.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                   mesh.vertices.data(), GL_STATIC_DRAW);
    // The vertex array must be bound here, because the element buffer that Acquire binds is
    // recorded in it.
    const std::uint64_t indexKey = indexBuffers.Acquire(mesh.indices);
    // The old share goes only after the new one is taken. If just the vertices changed, the users
    // go from 1 to 2 and back to 1; the other way round the buffer would be deleted and uploaded
    // again.
    if (uploaded) indexBuffers.Release(gpu.indexKey);
    gpu.indexKey = indexKey;
    gpu.indexCount = static_cast<int>(mesh.indices.size());
    gpu.version = mesh.Version();
    // The next Acquire binds an element buffer too, and would otherwise put it into this mesh's
    // vertex array.
    gl::BindVertexArray(0);
    return gpu;
}

// Once a terrain level is on the GPU its copy in main memory is freed. From then on it can't be
// uploaded again, so its GPU copy is marked as used every frame, drawn or not, to keep Render from
// evicting it.
void GlRenderer::KeepTerrainOnGpuOnly() {
    for (TerrainRenderer* terrain : TerrainRenderer::AllAlive())
        for (TerrainTile& tile : terrain->tiles)
            for (Mesh& level : tile.levels) {
                const auto gpu = meshes.find(level.Serial());
                // A level that was never drawn, or has changed since its upload, keeps its data
                // because MeshFor still has to read it.
                if (gpu == meshes.end() || gpu->second.version != level.Version()) continue;
                gpu->second.lastUsed = frameNumber;
                if (!level.CpuCopyReleased()) level.ReleaseCpuCopy();
            }
}

// Does nothing while the size stays the same; otherwise it frees the old objects and makes new
// ones. It may leave the target's frame buffer bound, so callers bind the one they want
// afterwards.
void GlRenderer::EnsureTarget(Target& target, int width, int height) {
    if (target.framebuffer && target.width == width && target.height == height) return;
    FreeTarget(target);
    target.width = width;
    target.height = height;
    gl::GenTextures(1, &target.color);
    gl::BindTexture(GL_TEXTURE_2D, target.color);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter reads mipmaps, and none are made here; without this line the texture
    // would be incomplete and could not be sampled.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::GenRenderbuffers(1, &target.depthStencil);
    gl::BindRenderbuffer(GL_RENDERBUFFER, target.depthStencil);
    // The stencil half is what DrawOutlines marks silhouettes in.
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    gl::GenFramebuffers(1, &target.framebuffer);
    gl::BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                target.depthStencil);
}

// Resetting the struct makes a second call harmless and tells EnsureTarget to build anew.
void GlRenderer::FreeTarget(Target& target) {
    if (!target.framebuffer) return;
    gl::DeleteFramebuffers(1, &target.framebuffer);
    gl::DeleteTextures(1, &target.color);
    gl::DeleteRenderbuffers(1, &target.depthStencil);
    target = {};
}

// Frees what belongs to textures the game has let go of. An id doesn't tell whether a camera drew
// into it or it was uploaded as a picture, so both maps are searched.
void GlRenderer::ReleaseTextures() {
    for (unsigned id : Texture::TakeReleased()) {
        if (auto it = renderTargets.find(id); it != renderTargets.end()) {
            FreeTarget(it->second);
            renderTargets.erase(it);
        }
        if (auto it = textures.find(id); it != textures.end()) {
            gl::DeleteTextures(1, &it->second);
            textures.erase(it);
        }
    }
}

// Finds the GL texture for an id in a UI command: atlas pages by their flag bit, then camera
// targets, then pictures already uploaded, and last a picture uploaded now. Returns 0 when nothing
// fits. An upload changes the binding of the active texture unit.
unsigned GlRenderer::TextureFor(std::uint32_t id) {
    if (id & UiCommand::kAtlasPage) {
        // Clearing the flag bit leaves the page number; a page without a texture gives 0.
        const auto page = id & ~UiCommand::kAtlasPage;
        return page < atlasTextures.size() ? atlasTextures[page] : 0;
    }
    if (auto it = renderTargets.find(id); it != renderTargets.end()) return it->second.color;
    if (auto it = textures.find(id); it != textures.end()) return it->second;
    // Null for an unknown id and also for a texture of another kind, such as a camera's target
    // that hasn't been drawn into yet.
    const auto* picture = dynamic_cast<const Texture2D*>(Texture::Find(id));
    if (!picture) return 0;
    // Stored bottom row first, like the pictures cameras draw.
    const int w = picture->Width(), h = picture->Height();
    std::vector<std::uint8_t> flipped(picture->Pixels().size());
    // With three rows, row 0 of the upload comes from row 2 of the picture. The pixels are
    // expected as four bytes each with no gaps between rows.
    for (int row = 0; row < h; ++row)
        std::memcpy(&flipped[static_cast<size_t>(row) * w * 4],
                    &picture->Pixels()[static_cast<size_t>(h - 1 - row) * w * 4], static_cast<size_t>(w) * 4);
    unsigned texture = 0;
    gl::GenTextures(1, &texture);
    gl::BindTexture(GL_TEXTURE_2D, texture);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Later lookups return this texture until ReleaseTextures drops the id.
    textures.emplace(id, texture);
    return texture;
}

// The order is fixed: released textures go first, then cameras draw, then the UI over them, then
// unused meshes are evicted, and last the frame is copied to the window.
void GlRenderer::Render(RenderStats& stats) {
    stats = {};
    ++frameNumber;
    ReleaseTextures();
    // A window of size zero still gets a target of one pixel, since an empty one would be
    // incomplete.
    EnsureTarget(frame, std::max(Screen::width, 1), std::max(Screen::height, 1));

    gl::BindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
    gl::Viewport(0, 0, frame.width, frame.height);
    // Clearing obeys the scissor and all write masks, so anything left over from the last frame
    // would leave parts of the target uncleared.
    gl::Disable(GL_SCISSOR_TEST);
    gl::DepthMask(GL_TRUE);
    gl::StencilMask(0xFF);
    gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl::ClearColor(0, 0, 0, 1);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    // Gathered once and shared by the scene and shadow lists of all cameras in this frame.
    poses.Gather();
    cameras = Camera::AllCameras();
    // Cameras that draw into textures come first, so the UI shows this frame's pictures. After
    // that lower depth draws earlier: a texture camera of depth 5 and window cameras of depth 0
    // and -1 run as 5, -1, 0. Equal depths keep their order.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        const bool aTexture = a->targetTexture != nullptr, bTexture = b->targetTexture != nullptr;
        if (aTexture != bTexture) return aTexture;
        return a->depth < b->depth;
    });
    for (Camera* camera : cameras) {
        const Target* target = &frame;
        if (const auto& texture = camera->targetTexture) {
            // The first camera to draw into a texture creates its entry here, and EnsureTarget
            // rebuilds it if the texture's size differs.
            Target& own = renderTargets[texture->Id()];
            EnsureTarget(own, texture->Width(), texture->Height());
            target = &own;
        }
        RenderCamera(*camera, *target, stats);
    }
    DrawUi(stats);

    // Must come before the eviction below, because it refreshes the terrain's last use.
    KeepTerrainOnGpuOnly();
    for (auto it = meshes.begin(); it != meshes.end();) {
        if (frameNumber - it->second.lastUsed > kMeshEvictFrames) {
            gl::DeleteVertexArrays(1, &it->second.vao);
            gl::DeleteBuffers(1, &it->second.vertexBuffer);
            indexBuffers.Release(it->second.indexKey);
            it = meshes.erase(it);
        } else {
            ++it;
        }
    }

    // Show the frame in the window.
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, frame.framebuffer);
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A blit obeys the scissor test as well.
    gl::Disable(GL_SCISSOR_TEST);
    // Both rectangles are the same size, so pixels are copied one to one and the filter never has
    // to blend.
    gl::BlitFramebuffer(0, 0, frame.width, frame.height, 0, 0, frame.width, frame.height, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    // From now on ReadFrame has a picture to return.
    framePresent = true;
}

// Draws one camera's view into its target. The shadow map comes first because it switches the
// frame buffer and viewport; particles follow the scene so that its depth hides them, and outlines
// go on top.
void GlRenderer::RenderCamera(Camera& camera, const Target& target, RenderStats& stats) {
    ++stats.cameras;
    const bool toTexture = camera.targetTexture != nullptr;
    const Rect r = camera.rect;
    // The rect is given in fractions of the target: 0.5 of a width of 1280 starts at pixel 640.
    // Cameras drawing into a texture ignore it and fill the whole texture.
    const int x = toTexture ? 0 : static_cast<int>(r.x * target.width);
    const int y = toTexture ? 0 : static_cast<int>(r.y * target.height);
    // Even a rect that rounds down to nothing keeps one pixel.
    const int w = toTexture ? target.width : std::max(1, static_cast<int>(r.width * target.width));
    const int h = toTexture ? target.height : std::max(1, static_cast<int>(r.height * target.height));

    const Transform* view = camera.GetTransform();
    ViewSetup setup;
    // A texture's picture takes its aspect from the texture itself: 512 by 256 gives 2.
    const Matrix4x4 projection = toTexture
                                     ? Matrix4x4::Perspective(camera.fieldOfView, static_cast<float>(w) / h,
                                                              camera.nearClipPlane, camera.farClipPlane)
                                     : camera.ProjectionMatrix();
    // Applied from the right: world to camera first, then the projection.
    setup.viewProjection = projection * camera.WorldToCameraMatrix();
    setup.eye = view->Position();
    setup.forward = view->Forward();
    setup.right = view->Right();
    setup.up = view->Up();
    setup.viewportWidth = w;
    setup.viewportHeight = h;

    // The same view picks the scene's renderers and is the starting point for the sun's shadow
    // view.
    const SceneDrawList::View cull{setup.viewProjection, setup.eye, setup.forward, camera.cullingMask,
                                   projection(1, 1)};
    Matrix4x4 lightViewProjection = Matrix4x4::identity();
    const Light* sun = Light::Sun();
    // The shadow map is drawn only if all the checks before it pass. Otherwise the matrix stays
    // the identity and DrawScene tells the shaders to use no shadows.
    const bool shadows = QualitySettings::shadows && sun && sun->shadows != LightShadows::None &&
                         RenderShadowMap(cull, lightViewProjection, stats);

    gl::BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    gl::Viewport(x, y, w, h);
    // Clearing ignores the viewport, so without the scissor a camera covering half the window
    // would wipe the other half as well.
    gl::Enable(GL_SCISSOR_TEST);
    gl::Scissor(x, y, w, h);
    gl::DepthMask(GL_TRUE);
    gl::StencilMask(0xFF);
    // With a sky the colour isn't cleared, since DrawSky fills every pixel left open. A camera
    // that asks for a sky when none is set falls back to its background colour.
    const bool sky = camera.clearFlags == CameraClearFlags::Skybox && RenderSettings::skybox;
    GLbitfield clear = 0;
    if (camera.clearFlags == CameraClearFlags::SolidColor ||
        (camera.clearFlags == CameraClearFlags::Skybox && !RenderSettings::skybox)) {
        const Color c = camera.backgroundColor;
        // The window's frame stays opaque, while a texture keeps the camera's alpha so that the UI
        // can show it see-through.
        gl::ClearColor(c.r, c.g, c.b, toTexture ? c.a : 1.0f);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    // The stencil is cleared along with the depth because DrawOutlines counts on starting without
    // marks.
    if (camera.clearFlags != CameraClearFlags::Nothing) clear |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    if (clear) gl::Clear(clear);

    scene.Build(poses, cull);
    stats.renderersConsidered += scene.Considered();
    stats.renderersVisible += scene.Visible();
    stats.batches += static_cast<int>(scene.Batches().size());
    stats.triangles += scene.Triangles();
    DrawScene(setup, shadows, lightViewProjection, sky, stats);
    DrawParticles(setup, camera.cullingMask, stats);
    if (auto* effect = camera.GetComponent<OutlineEffect>(); effect && effect->Enabled())
        DrawOutlines(setup, stats);
    gl::Disable(GL_SCISSOR_TEST);
}

// Draws the depth of the casters as seen from the sun and gives back the matrix the mesh shader
// needs to look it up. There is one map for all cameras, so it must be used by this camera's
// DrawScene before the next camera draws over it.
bool GlRenderer::RenderShadowMap(const SceneDrawList::View& cameraView, Matrix4x4& lightViewProjection,
                                 RenderStats& stats) {
    const SceneDrawList::View sunView = SceneDrawList::SunShadowView(cameraView);
    lightViewProjection = sunView.viewProjection;
    casters.BuildShadowCasters(poses, sunView);
    stats.shadowCasters += casters.Visible();
    stats.shadowTriangles += casters.Triangles();
    gl::BindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    gl::Viewport(0, 0, kShadowMapSize, kShadowMapSize);
    gl::Disable(GL_SCISSOR_TEST);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LESS);
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_DEPTH_BUFFER_BIT);
    gl::Disable(GL_BLEND);
    // Both sides cast, so open meshes throw shadows whichever way they face.
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, more on steep slopes, so that lit surfaces
    // don't shadow themselves.
    gl::PolygonOffset(2.0f, 4.0f);
    depthProgram.Use();
    SetMatrix(depthProgram.Uniform("uViewProj"), lightViewProjection);
    // All casters go up at once, and each batch then draws its own range of them.
    UploadInstances(casters.Instances().data(), casters.Instances().size());
    for (const DrawBatch& batch : casters.Batches())
        DrawInstanced(*batch.mesh, batch.firstInstance, batch.instanceCount, stats);
    // Left on, the offset would shift the depth of the scene too.
    gl::Disable(GL_POLYGON_OFFSET_FILL);
    return true;
}

// At the far plane where nothing opaque was drawn: the sky is shaded only where it shows.
void GlRenderer::DrawSky(const ViewSetup& view) {
    const Material& sky = *RenderSettings::skybox;
    gl::Enable(GL_DEPTH_TEST);
    // Cleared depth is 1 and so is the far plane; with GL_LESS the sky would never pass.
    gl::DepthFunc(GL_LEQUAL);
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_BLEND);
    gl::Disable(GL_CULL_FACE);
    skyProgram.Use();
    SetMatrix(skyProgram.Uniform("uInverseViewProj"), view.viewProjection.Inverse());
    SetVector(skyProgram.Uniform("uEye"), view.eye);
    SetColor(skyProgram.Uniform("uTop"), sky.GetColor("_TopColor"));
    SetColor(skyProgram.Uniform("uHorizon"), sky.GetColor("_HorizonColor"));
    SetColor(skyProgram.Uniform("uBottom"), sky.GetColor("_BottomColor"));
    SetVector(skyProgram.Uniform("uSunDirection"), SceneDrawList::SunDirection());
    SetColor(skyProgram.Uniform("uSunColor"), SunColor());
    gl::BindVertexArray(emptyVao);
    // No attributes are read, so the vertex shader places the three corners from the vertex number
    // alone.
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
    gl::DepthMask(GL_TRUE);
}

// Replaces everything in the shared instance buffer, so the draws for one upload must be issued
// before the next upload.
void GlRenderer::UploadInstances(const InstanceData* data, size_t count) {
    gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Room for at least one instance, so the storage is never empty.
    const size_t bytes = std::max<size_t>(count, 1) * sizeof(InstanceData);
    if (bytes > instanceCapacity) {
        // At least doubles, so a slowly growing scene rarely needs a larger buffer: with 8000
        // bytes held and 8080 needed it becomes 16000.
        instanceCapacity = std::max(bytes, instanceCapacity * 2);
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
    } else {
        // Orphan the old storage so the driver need not wait for draws still reading it.
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    if (count)
        gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(InstanceData)), data);
}

// Draws count copies of the mesh, starting at firstInstance of the last UploadInstances.
void GlRenderer::DrawInstanced(const Mesh& mesh, std::uint32_t firstInstance, std::uint32_t count,
                               RenderStats& stats) {
    // Comes before the binds below, because an upload changes the vertex array and the array
    // buffer.
    GpuMesh& gpu = MeshFor(mesh);
    gl::BindVertexArray(gpu.vao);
    // The pointers below take the buffer bound now, and the vertex array doesn't bring it along.
    gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // The draw call always starts at instance 0, so the attributes themselves are moved to the
    // batch's first instance.
    const size_t base = static_cast<size_t>(firstInstance) * sizeof(InstanceData);
    // The matrix must be the first member of InstanceData: column 2 is read 32 bytes past the
    // start of the instance.
    for (int column = 0; column < 4; ++column)
        gl::VertexAttribPointer(static_cast<GLuint>(4 + column), 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                                reinterpret_cast<void*>(base + column * 4 * sizeof(float)));
    gl::VertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                            reinterpret_cast<void*>(base + offsetof(InstanceData, color)));
    gl::DrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                              static_cast<GLsizei>(count));
    ++stats.drawCalls;
    if (!binsOnCpu) return;
    // 3000 indices drawn five times are 5000 triangles, enough to pass 4096 and flush at once. The
    // count runs on across batches and passes until then.
    binnedTriangles += static_cast<long>(gpu.indexCount / 3) * count;
    if (binnedTriangles < kBinnedTriangles) return;
    gl::Flush();
    binnedTriangles = 0;
}

// The program must be in use already, since uniforms are set on the current one. The caller skips
// this while the surface stays the same.
void GlRenderer::ApplySurface(const GlProgram& program, const SurfaceState& s) {
    if (s.Blends()) {
        gl::Enable(GL_BLEND);
        // Colour follows the material, but alpha always adds up as coverage: 0.5 drawn over 0.5
        // gives 0.75. This keeps the alpha of camera textures usable whatever the colour factors
        // are.
        gl::BlendFuncSeparate(BlendFactor(s.srcBlend), BlendFactor(s.dstBlend), GL_ONE,
                              GL_ONE_MINUS_SRC_ALPHA);
    } else {
        gl::Disable(GL_BLEND);
    }
    gl::DepthMask(s.zWrite ? GL_TRUE : GL_FALSE);
    // Solid surfaces hide their back faces; see-through and cut-out ones show both sides.
    if (s.Blends() || s.alphaTest)
        gl::Disable(GL_CULL_FACE);
    else
        gl::Enable(GL_CULL_FACE);
    gl::Uniform1i(program.Uniform("uAlphaTest"), s.alphaTest ? 1 : 0);
    gl::Uniform1f(program.Uniform("uCutoff"), s.cutoff);
    gl::Uniform1i(program.Uniform("uPremultiply"), s.premultiply ? 1 : 0);
}

// Draws the batches in list order, changing program and surface state only when they differ from
// the batch before. The sky goes in just before the first see-through batch, which relies on the
// opaque ones standing first in the list.
void GlRenderer::DrawScene(const ViewSetup& view, bool shadows, const Matrix4x4& lightViewProjection,
                           bool sky, RenderStats& stats) {
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    // GL takes counter-clockwise as the front by default; here the front faces wind clockwise.
    gl::FrontFace(GL_CW);
    gl::CullFace(GL_BACK);
    int projectors = 0;
    Matrix4x4 projectorMatrices[kMaxProjectors];
    float projectorColors[kMaxProjectors * 4];
    for (const Projector* projector : Projector::AllEnabled()) {
        if (projectors == kMaxProjectors) break;
        const Transform* t = projector->GetTransform();
        // A size of zero would make the projection divide by zero.
        const float size = std::max(projector->orthographicSize, 1e-3f);
        // Scale is left at one, so only the projector's place and rotation count and its size
        // comes from orthographicSize.
        const Matrix4x4 toProjector = Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::one()).Inverse();
        projectorMatrices[projectors] =
            Matrix4x4::Ortho(-size, size, -size, size, projector->nearClipPlane, projector->farClipPlane) *
            toProjector;
        const Color c = projector->material ? projector->material->GetColor() : Color{1, 0.2f, 0.1f, 0.5f};
        // Relies on Color being exactly four floats in the order the shader reads them.
        std::memcpy(&projectorColors[projectors * 4], &c, sizeof(float) * 4);
        ++projectors;
    }
    const Light* sun = Light::Sun();
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, shadowDepth);
    // A single enabled projector switches every batch of the view to the projector programs.
    const size_t projectorVariant = projectors ? kProjectorVariant : 0;
    // A variant is built when first drawn with, so that the driver holds only the programs the game
    // uses, and given the view's uniforms when first used in this view.
    unsigned prepared = 0;
    auto use = [&](size_t variant) -> const GlProgram& {
        const GlProgram& program = meshPrograms[variant];
        if (std::string error; !program.Id() && !BuildMeshProgram(variant, error))
            Log::Error("mesh program: " + error);
        // Has to precede the uniform calls, which write to the program in use. It also runs for
        // prepared variants, since another may have been used in between.
        program.Use();
        if (prepared & (1u << variant)) return program;
        prepared |= 1u << variant;
        SetMatrix(program.Uniform("uViewProj"), view.viewProjection);
        SetMatrix(program.Uniform("uLightViewProj"), lightViewProjection);
        SetVector(program.Uniform("uSunDirection"), SceneDrawList::SunDirection());
        SetColor(program.Uniform("uSunColor"), SunColor());
        SetColor(program.Uniform("uAmbient"), RenderSettings::ambientLight);
        SetVector(program.Uniform("uEye"), view.eye);
        gl::Uniform1i(program.Uniform("uFogOn"), RenderSettings::fog ? 1 : 0);
        SetColor(program.Uniform("uFogColor"), RenderSettings::fogColor);
        gl::Uniform2f(program.Uniform("uFogRange"), RenderSettings::fogStartDistance,
                      RenderSettings::fogEndDistance);
        // Without a skybox the fog colour stands in for the sky.
        SetColor(program.Uniform("uSkyColor"), RenderSettings::skybox
                                                   ? RenderSettings::skybox->GetColor("_HorizonColor")
                                                   : RenderSettings::fogColor);
        gl::Uniform1f(program.Uniform("uTime"), Time::time);
        gl::Uniform1i(program.Uniform("uShadows"), shadows ? 1 : 0);
        gl::Uniform1f(program.Uniform("uShadowStrength"), sun ? sun->shadowStrength : 0.0f);
        gl::Uniform1i(program.Uniform("uShadowMap"), 0);
        gl::Uniform1i(program.Uniform("uProjectorCount"), projectors);
        if (projectors) {
            // Passes the whole array through its first matrix, so Matrix4x4 must hold its 16
            // floats and nothing else.
            gl::UniformMatrix4fv(program.Uniform("uProjector"), projectors, GL_FALSE,
                                 projectorMatrices[0].m.data());
            gl::Uniform4fv(program.Uniform("uProjectorColor"), projectors, projectorColors);
        }
        return program;
    };
    UploadInstances(scene.Instances().data(), scene.Instances().size());
    // The surface and program last given to GL; null means the next batch has to set them again.
    const SurfaceState* applied = nullptr;
    const GlProgram* program = nullptr;
    for (const DrawBatch& batch : scene.Batches()) {
        const SurfaceState& state = scene.States()[batch.state];
        if (sky && state.Transparent()) {
            // Behind the see-through queues, in front of nothing opaque.
            DrawSky(view);
            sky = false;
            // DrawSky changed the program, culling and depth writes, so the next batch must set up
            // everything again.
            program = nullptr;
        }
        // Water in a view with projectors gives 2 | 1, variant 3.
        const size_t variant =
            projectorVariant | (state.kind == SurfaceState::Kind::Water ? kWaterVariant : 0);
        if (program != &meshPrograms[variant]) {
            program = &use(variant);
            // The cut-off and similar uniforms are stored per program, so a new program needs the
            // surface applied even if the last batch had the same one.
            applied = nullptr;
        }
        if (!applied || !applied->SameDraw(state)) {
            ApplySurface(*program, state);
            applied = &state;
        }
        DrawInstanced(*batch.mesh, batch.firstInstance, batch.instanceCount, stats);
    }
    // Still to be drawn when the list had no see-through batch.
    if (sky) DrawSky(view);
    gl::Disable(GL_BLEND);
    // A see-through surface may have turned depth writes off, and depth clears would then do
    // nothing.
    gl::DepthMask(GL_TRUE);
}

// Collects the particles of all systems this camera sees and draws them with a single instanced
// call, in the order they were collected.
void GlRenderer::DrawParticles(const ViewSetup& view, int cullingMask, RenderStats& stats) {
    particles.clear();
    // Layer 5 is tested against bit value 32; the mask keeps the shift within an int's 32 bits.
    for (const ParticleSystem* system : ParticleSystem::AllEnabled())
        if (cullingMask & (1 << (system->GetGameObject()->layer & 31))) system->GetParticles(particles);
    if (particles.empty()) return;
    gl::BindVertexArray(particleVao);
    gl::BindBuffer(GL_ARRAY_BUFFER, particleBuffer);
    const size_t bytes = particles.size() * sizeof(ParticleVertex);
    if (bytes > particleCapacity) particleCapacity = std::max(bytes, particleCapacity * 2);
    // Fresh storage each time, so draws of an earlier camera can go on reading the old one. The
    // capacity only grows.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleCapacity), nullptr, GL_STREAM_DRAW);
    gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), particles.data());
    particleProgram.Use();
    SetMatrix(particleProgram.Uniform("uViewProj"), view.viewProjection);
    // The camera's axes let the shader turn each square towards the view.
    SetVector(particleProgram.Uniform("uRight"), view.right);
    SetVector(particleProgram.Uniform("uUp"), view.up);
    gl::Enable(GL_DEPTH_TEST);
    // Particles are hidden by the scene but write no depth, so they don't cut holes into one
    // another.
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Six corners make the two triangles of each particle's square.
    gl::DrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(particles.size()));
    ++stats.drawCalls;
    stats.particles += static_cast<int>(particles.size());
    gl::Disable(GL_BLEND);
    gl::DepthMask(GL_TRUE);
    gl::BindVertexArray(0);
}

// Draws outlines in two passes over the stencil. The three lists run in step: entry i of each
// belongs to the same outline, and i is also its place in the instance buffer.
void GlRenderer::DrawOutlines(const ViewSetup& view, RenderStats& stats) {
    outlineInstances.clear();
    outlineMeshes.clear();
    outlineWidths.clear();
    for (const Outline* outline : Outline::AllEnabled()) {
        const auto* renderer = outline->GetComponent<MeshRenderer>();
        // An outline without an active renderer or a mesh is left out of all three lists, which
        // keeps them in step.
        if (!renderer || !renderer->IsActiveAndEnabled() || !renderer->DrawnMesh()) continue;
        InstanceData& instance = outlineInstances.emplace_back();
        // The instance's colour slot carries the outline's colour.
        FillInstance(instance, renderer->GetTransform()->LocalToWorldMatrix(), outline->color);
        outlineMeshes.push_back(renderer->DrawnMesh());
        outlineWidths.push_back(outline->width);
    }
    if (outlineInstances.empty()) return;
    // Overwrites the scene's instances, which is fine because DrawScene has finished with them.
    UploadInstances(outlineInstances.data(), outlineInstances.size());
    outlineProgram.Use();
    SetMatrix(outlineProgram.Uniform("uViewProj"), view.viewProjection);
    gl::Uniform2f(outlineProgram.Uniform("uViewport"), static_cast<float>(view.viewportWidth),
                  static_cast<float>(view.viewportHeight));
    // Without the depth test, outlines also show through whatever stands in front of the object.
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    gl::Disable(GL_BLEND);
    gl::Enable(GL_STENCIL_TEST);
    gl::StencilMask(0xFF);
    // Mark the silhouettes, then draw the widened shapes only outside them.
    gl::ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    gl::StencilFunc(GL_ALWAYS, 1, 0xFF);
    // All three outcomes write the 1, so every pixel the shape covers is marked.
    gl::StencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    // At width zero the shapes keep their own size.
    gl::Uniform1f(outlineProgram.Uniform("uWidth"), 0.0f);
    // All silhouettes are marked before any outline is drawn, so one object's outline never covers
    // another outlined object.
    for (size_t i = 0; i < outlineMeshes.size(); ++i)
        DrawInstanced(*outlineMeshes[i], static_cast<std::uint32_t>(i), 1, stats);
    gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl::StencilFunc(GL_NOTEQUAL, 1, 0xFF);
    gl::StencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    for (size_t i = 0; i < outlineMeshes.size(); ++i) {
        // The width is a uniform, so each outline needs a draw of its own.
        gl::Uniform1f(outlineProgram.Uniform("uWidth"), outlineWidths[i]);
        DrawInstanced(*outlineMeshes[i], static_cast<std::uint32_t>(i), 1, stats);
    }
    gl::Disable(GL_STENCIL_TEST);
    gl::Enable(GL_DEPTH_TEST);
}

// Draws the UI's commands in order over the finished main frame, after bringing the atlas textures
// up to date.
void GlRenderer::DrawUi(RenderStats& stats) {
    ui.Build();
    stats.uiCommands = static_cast<int>(ui.Commands().size());
    stats.uiVertices = static_cast<int>(ui.Vertices().size());
    if (ui.Commands().empty()) return;

    const auto& pages = ui.Atlas().Pages();
    // One texture per atlas page, added as the atlas grows. Version 0 marks a texture that has no
    // storage yet.
    while (atlasTextures.size() < pages.size()) {
        unsigned texture = 0;
        gl::GenTextures(1, &texture);
        gl::BindTexture(GL_TEXTURE_2D, texture);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        atlasTextures.push_back(texture);
        atlasVersions.push_back(0);
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        // Only pages whose version moved on are uploaded again, and then as a whole.
        if (atlasVersions[i] == pages[i].version) continue;
        gl::BindTexture(GL_TEXTURE_2D, atlasTextures[i]);
        gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // The storage is made once; later changes are copied into it.
        if (atlasVersions[i] == 0)
            gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, UiAtlas::kPageSize, UiAtlas::kPageSize, 0, GL_RGBA,
                           GL_UNSIGNED_BYTE, pages[i].pixels.data());
        else
            gl::TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, UiAtlas::kPageSize, UiAtlas::kPageSize, GL_RGBA,
                              GL_UNSIGNED_BYTE, pages[i].pixels.data());
        atlasVersions[i] = pages[i].version;
    }

    // The last camera may have drawn into a texture, and its frame buffer would still be bound.
    gl::BindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
    gl::Viewport(0, 0, frame.width, frame.height);
    // Later commands simply cover earlier ones, so depth plays no part.
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    uiProgram.Use();
    gl::Uniform2f(uiProgram.Uniform("uScreen"), static_cast<float>(frame.width),
                  static_cast<float>(frame.height));
    gl::Uniform1i(uiProgram.Uniform("uTexture"), 0);
    const int grayscale = uiProgram.Uniform("uGrayscale");
    const int hole = uiProgram.Uniform("uHole");

    // Bound before the index upload, because the element buffer target belongs to the bound vertex
    // array.
    gl::BindVertexArray(uiVao);
    gl::BindBuffer(GL_ARRAY_BUFFER, uiVertexBuffer);
    const size_t vertexBytes = ui.Vertices().size() * sizeof(UiVertex);
    if (vertexBytes > uiVertexCapacity) uiVertexCapacity = std::max(vertexBytes, uiVertexCapacity * 2);
    // New storage each frame, so the driver needn't wait for the last frame's draws.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertexCapacity), nullptr, GL_STREAM_DRAW);
    gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), ui.Vertices().data());
    const size_t indexBytes = ui.Indices().size() * sizeof(std::uint32_t);
    if (indexBytes > uiIndexCapacity) uiIndexCapacity = std::max(indexBytes, uiIndexCapacity * 2);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiIndexCapacity), nullptr,
                   GL_STREAM_DRAW);
    gl::BufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), ui.Indices().data());

    // TextureFor may upload and bind on the active unit, and the sampler reads unit 0.
    gl::ActiveTexture(GL_TEXTURE0);
    for (const UiCommand& command : ui.Commands()) {
        if (command.clipped) {
            gl::Enable(GL_SCISSOR_TEST);
            // The clip is widened to whole pixels: 10.4 to 20.2 becomes 10 to 21, a width of 11.
            // GL counts y from the bottom, and the clip is passed on as it is.
            const int x0 = static_cast<int>(std::floor(command.clip.XMin()));
            const int y0 = static_cast<int>(std::floor(command.clip.YMin()));
            const int x1 = static_cast<int>(std::ceil(command.clip.XMax()));
            const int y1 = static_cast<int>(std::ceil(command.clip.YMax()));
            // A negative size is a GL error; an inside-out clip becomes empty and hides the
            // command.
            gl::Scissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            gl::Disable(GL_SCISSOR_TEST);
        }
        gl::BindTexture(GL_TEXTURE_2D, TextureFor(command.texture));
        gl::Uniform1i(grayscale, command.grayscale ? 1 : 0);
        gl::Uniform3f(hole, command.hole.center.x, command.hole.center.y, command.hole.radius);
        // The offset is in bytes: first index 6 starts at byte 24.
        gl::DrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<size_t>(command.firstIndex) * sizeof(std::uint32_t)));
        ++stats.drawCalls;
    }
    // The last command may have been clipped, and the scissor would then cut later clears and the
    // copy to the window.
    gl::Disable(GL_SCISSOR_TEST);
    gl::Disable(GL_BLEND);
    gl::BindVertexArray(0);
}

// Copies the last rendered frame as packed RGB bytes with the top row first. It reads the
// off-screen target rather than the window, and returns false, leaving the outputs alone, until
// Render has finished once.
bool GlRenderer::ReadFrame(std::vector<std::uint8_t>& rgb, int& width, int& height) const {
    if (!framePresent) return false;
    width = frame.width;
    height = frame.height;
    // RGBA bytes are the one read format both OpenGL and OpenGL ES always take.
    std::vector<std::uint8_t> rows(static_cast<size_t>(width) * height * 4);
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, frame.framebuffer);
    // Rows are read without padding, as the offsets below assume.
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    rgb.resize(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        // GL gives the bottom row first, so with 720 rows the output's row 0 comes from row 719.
        const std::uint8_t* from = &rows[static_cast<size_t>(height - 1 - y) * width * 4];
        std::uint8_t* to = &rgb[static_cast<size_t>(y) * width * 3];
        // Alpha is dropped: pixel 2 is read from byte 8 of its row and written to byte 6.
        for (int x = 0; x < width; ++x)
            std::memcpy(to + x * 3, from + x * 4, 3);
    }
    return true;
}

} // namespace engine
