#pragma once

#include "game/core/EventCallBack.h"

#include <string>

// The screen that brings a scene in behind a progress bar (the loading panel); GameManager finds it
// on the panel it opens for a scene change.
class SceneLoader {
public:
    virtual ~SceneLoader() = default;
    // Starts loading the scene; finishCallBack runs when the bar is full.
    virtual void SetOpenScene(const std::string& sceneName, EventCallBack finishCallBack) = 0;
};
