#pragma once

namespace engine {

// The size of the screen in pixels (the window on the desktop; 1920 x 1080 headless).
struct Screen {
    static inline int width = 1920;
    static inline int height = 1080;
};

} // namespace engine
