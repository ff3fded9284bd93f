#pragma once

#include "engine/render/RenderStats.h"

#include <string>

namespace engine {

// The renderer of the desktop backend. It draws only while a window's OpenGL context is attached;
// headless nothing touches OpenGL and scenes stay plain data.
class Renderer {
public:
    // Adds the render system to the engine loop (once). Call after InstallUI so that layouts are
    // rebuilt before they are drawn.
    static void Install();

    // With the window's GL 3.3 context current: loads OpenGL and builds the programs. False, with the
    // reason logged, when that fails.
    static bool AttachContext();
    // Frees all GPU objects; call while the context is still current.
    static void DetachContext();
    static bool HasContext();

    // Draws every camera (texture targets first, then by depth) and every canvas into the frame, then
    // shows it in the window. The render system calls this each frame.
    static void RenderFrame();

    // Writes the last drawn frame as a PNG. False, with the reason logged, without a window, before the
    // first frame, or when the file cannot be written.
    static bool Screenshot(const std::string& path);

    static const RenderStats& LastStats();
};

} // namespace engine
