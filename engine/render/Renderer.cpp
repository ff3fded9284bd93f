/*
 * Puts one GlRenderer behind static functions and connects it to the engine loop. Install
 * registers the frame callback, AttachContext creates the GlRenderer and DetachContext destroys
 * it; while there is none, frames are skipped and Screenshot fails with a logged reason.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/GlRenderer.h"

#include <memory>
#include <stb_image_write.h>

namespace engine {

namespace {

struct State {
    bool installed = false;
    std::unique_ptr<GlRenderer> gl;
    RenderStats stats;
};

State& S() {
    static State state;
    return state;
}

} // namespace

void Renderer::Install() {
    if (S().installed) return;
    S().installed = true;
    Engine::AddSystem(EnginePhase::Render, [] {
        // Checked every frame, so Install may run before a context exists.
        if (HasContext()) RenderFrame();
    });
}

bool Renderer::AttachContext() {
    std::string error;
    // A failed creation leaves gl null, which HasContext then reports.
    S().gl = GlRenderer::Create(error);
    if (!S().gl) Log::Error("Renderer: cannot draw with this OpenGL: " + error);
    return S().gl != nullptr;
}

void Renderer::DetachContext() {
    S().gl.reset();
}

bool Renderer::HasContext() {
    return S().gl != nullptr;
}

void Renderer::RenderFrame() {
    if (S().gl) S().gl->Render(S().stats);
}

bool Renderer::Screenshot(const std::string& path) {
    if (!S().gl) {
        Log::Error("Renderer: no window to take a screenshot of " + path);
        return false;
    }
    std::vector<std::uint8_t> rgb;
    int width = 0, height = 0;
    if (!S().gl->ReadFrame(rgb, width, height)) {
        Log::Error("Renderer: no frame drawn yet for the screenshot " + path);
        return false;
    }
    // Three bytes per pixel in rows without padding: a width of 800 gives a stride of 2400.
    if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) {
        Log::Error("Renderer: cannot write the screenshot " + path);
        return false;
    }
    Log::Info("Renderer: screenshot written to " + path);
    return true;
}

const RenderStats& Renderer::LastStats() {
    // Without a context these keep the values of the last frame drawn, or zeros if there was none.
    return S().stats;
}

} // namespace engine
