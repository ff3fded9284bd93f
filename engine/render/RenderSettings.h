#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Material.h"

#include <memory>

namespace engine {

// Scene-wide lighting: ambient light, linear distance fog and the sky cameras clear to.
struct RenderSettings {
    static inline Color ambientLight{0.42f, 0.46f, 0.52f, 1};
    static inline bool fog = true;
    static inline Color fogColor{0.68f, 0.8f, 0.9f, 1};
    static inline float fogStartDistance = 80;
    static inline float fogEndDistance = 400;
    // A gradient sky material (see Skybox); none clears to the camera's background colour.
    static inline std::shared_ptr<Material> skybox;
    // Metres around the camera that receive the sun's shadows.
    static inline float shadowDistance = 60;
};

} // namespace engine
