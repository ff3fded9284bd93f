#pragma once

#include <functional>

namespace engine {

// The size of the screen in pixels (the window on the desktop; 1920 x 1080 headless).
struct Screen {
    static inline int width = 1920;
    static inline int height = 1080;

    // Asks for another resolution (the settings' lower resolution on slow phones): the desktop window
    // resizes to it, headless the size is taken as given. Canvases refit on the next frame. Sizes below
    // one pixel are refused.
    static bool SetResolution(int newWidth, int newHeight);
    // Set by the window that can change its size; empty headless.
    static inline std::function<void(int, int)> resolutionHandler;
};

} // namespace engine
