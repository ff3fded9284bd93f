#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Castaway";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool gles = false; // an OpenGL ES 3.0 context, as phones have, instead of desktop OpenGL 3.3 core
};

// The SDL window with its OpenGL 3.3 core (or OpenGL ES 3.0) context, current on the calling thread while it
// lives.
class DesktopWindow {
public:
    // Nullptr with the reason in `error` when SDL video or the context cannot be had.
    static std::unique_ptr<DesktopWindow> Open(const WindowOptions& options, std::string& error);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    void Swap();
    // Whether Swap waits for the display's refresh.
    bool Vsync() const { return vsync; }
    // Copies the drawable size into Screen and refits the canvases when it changed.
    void SyncScreenSize();
    // Window coordinates (origin top left) to screen pixels (origin bottom left).
    void ToScreen(int x, int y, float& screenX, float& screenY) const;

private:
    DesktopWindow() = default;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool vsync = false;
};

} // namespace engine
