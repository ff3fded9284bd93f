#pragma once

#include "engine/core/AsyncOperation.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Scenes by name, each made by a registered builder that creates the scene's root objects.
//
// Loading a scene destroys every object not kept with DontDestroyOnLoad (OnDisable, OnDestroy), then
// runs the new scene's builder; the objects it creates wake after it returns. Called outside a frame the
// load happens at once; called inside a frame it happens at the end of that frame.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);
    // An unknown name logs an error and changes nothing.
    static void LoadScene(std::string_view name);
    // Starts a background load; nullptr (and an error log) for an unknown name. Progress advances at the
    // end of each frame.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static const std::string& ActiveSceneName();

private:
    friend class Engine;

    static void Switch(std::string_view name);
    // At the end of a frame: advances background loads and performs the loads that may happen.
    static void RunRequests();
    static void ResetState();
};

} // namespace engine
