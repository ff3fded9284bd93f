#pragma once

namespace engine {

// A scene load in the background. `progress` climbs to 0.9 while the scene is prepared and stays there
// until `allowSceneActivation` is true; the switch then happens at the end of a frame, after which
// `progress` is 1 and `isDone` true.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

} // namespace engine
