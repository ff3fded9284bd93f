#pragma once

#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Process-wide state the platform sets and the game reads.
class Application {
public:
    // True once Quit was called; the main loop stops after the current frame.
    static inline bool isQuitting = false;
    static inline int targetFrameRate = -1;
    static inline std::string persistentDataPath;
    // Read-only files shipped with the game (the content folder).
    static inline std::string streamingAssetsPath;
    static inline NetworkReachability internetReachability =
        NetworkReachability::ReachableViaLocalAreaNetwork;

    // Sends OnApplicationQuit to the behaviours of active objects (once) and asks the loop to stop.
    static void Quit();
    // Sends OnApplicationPause(paused) to the behaviours of active objects.
    static void Pause(bool paused);
};

} // namespace engine
