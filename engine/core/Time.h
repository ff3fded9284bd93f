#pragma once

namespace engine {

// Frame timing, written by the engine loop. Inside fixed steps `time` and `deltaTime` read the fixed
// clock (`fixedTime`, `fixedDeltaTime`), as behaviours expect in FixedUpdate.
struct Time {
    static inline float time = 0;
    static inline float deltaTime = 0;
    static inline float unscaledTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float fixedDeltaTime = 0.02f;
    static inline float fixedTime = 0;
    static inline float timeScale = 1;
    static inline float realtimeSinceStartup = 0;
    static inline int frameCount = 0;
    static inline bool inFixedTimeStep = false;
};

} // namespace engine
