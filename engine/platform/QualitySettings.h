#pragma once

namespace engine {

// Rendering quality switches that the settings window changes and the renderer reads each frame.
struct QualitySettings {
    static inline bool shadows = true;
};

} // namespace engine
