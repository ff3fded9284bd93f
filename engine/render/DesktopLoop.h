#pragma once

#include "engine/render/DesktopWindow.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

struct DesktopRunOptions {
    WindowOptions window;
    // Stop after this many frames; the frames then advance by Engine::headlessFrameTime, so the run is
    // the same every time.
    std::optional<int> frames;
    // Written from the last frame before the loop ends (needs `frames`).
    std::string screenshotPath;
};

// The desktop backend of the frame loop: SDL events to Input (the left mouse button acts as touch 0),
// Engine::Frame (which draws), buffer swap; until the window is closed, the game quits or the frames
// are done. Installs the UI and the renderer. The scene is left as it is for the caller to end.
class DesktopLoop {
public:
    // 0 when done; 1 when the window, OpenGL or the screenshot failed (with a message on stderr).
    static int Run(const DesktopRunOptions& options);
    // Opens the window and hands control to `driver`, which advances the game itself (Engine::Frame, as
    // a scenario script does); every frame is drawn and shown, and window events are read after it.
    // The driver's result, or 1 when the window or OpenGL failed.
    static int RunDriven(const WindowOptions& window, const std::function<int()>& driver);
};

} // namespace engine
