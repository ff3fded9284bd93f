/*
 * Keeps scene builders by name and a queue of load requests. A plain load outside a frame switches
 * at once; loads inside a frame and background loads are queued for RunRequests, which serves them
 * strictly in order. Switch does the actual change for both paths.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <deque>
#include <map>

namespace engine {

namespace {
// Counting from 0, a load reaches this on its third RunRequests call (0.3, 0.6, 0.9) and then
// waits for allowSceneActivation.
constexpr float kPreparedProgress = 0.9f;
// How far a background load gets per frame until it is prepared.
constexpr float kProgressPerFrame = 0.3f;

struct LoadRequest {
    std::string scene;
    std::shared_ptr<AsyncOperation> operation; // none for LoadScene
};

struct Scenes {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::string active;
    std::deque<LoadRequest> requests;
};

Scenes& State() {
    static Scenes scenes;
    return scenes;
}

bool CheckKnown(std::string_view name) {
    if (SceneManager::HasScene(name)) return true;
    Log::Error("No scene named \"" + std::string(name) + "\"");
    return false;
}
} // namespace

// Registering a name again replaces its builder.
void SceneManager::RegisterScene(std::string name, Builder builder) {
    State().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    return State().builders.contains(name);
}

void SceneManager::LoadScene(std::string_view name) {
    if (!CheckKnown(name)) return;
    if (Engine::InFrame())
        State().requests.push_back({std::string(name), nullptr});
    else
        Switch(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!CheckKnown(name)) return nullptr;
    auto operation = std::make_shared<AsyncOperation>();
    State().requests.push_back({std::string(name), operation});
    return operation;
}

const std::string& SceneManager::ActiveSceneName() {
    return State().active;
}

// The name must be registered, since the lookup result is used unchecked; both load functions test
// it first.
void SceneManager::Switch(std::string_view name) {
    // Gathered first so that the walk over the roots has ended before anything is destroyed.
    std::vector<Handle<GameObject>> leaving;
    for (Transform* root : ObjectRegistry::Roots())
        if (!root->GetGameObject()->keptAcrossLoads) leaving.emplace_back(root->GetGameObject());
    for (const auto& object : leaving)
        Object::DestroyImmediate(object.Get());
    // Set before the builder runs, so the builder already sees the new scene's name.
    State().active = std::string(name);
    // A copy: the builder may register scenes itself.
    Builder builder = State().builders.find(name)->second;
    ObjectRegistry::BuildScope scope;
    builder();
}

void SceneManager::RunRequests() {
    auto& requests = State().requests;
    while (!requests.empty()) {
        LoadRequest& next = requests.front();
        if (auto& operation = next.operation) {
            operation->progress = std::min(kPreparedProgress, operation->progress + kProgressPerFrame);
            // The request stays at the front, so everything queued behind it waits too, plain
            // loads included.
            if (operation->progress < kPreparedProgress || !operation->allowSceneActivation) return;
        }
        // Taken out of the queue before switching, because the builder may queue further loads,
        // which this same loop then handles.
        LoadRequest request = std::move(next);
        requests.pop_front();
        Switch(request.scene);
        if (request.operation) {
            request.operation->progress = 1;
            request.operation->isDone = true;
        }
    }
}

void SceneManager::ResetState() {
    // Registered builders are kept.
    State().active.clear();
    State().requests.clear();
}

} // namespace engine
