#include "engine/core/Application.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

namespace {
// Calls `send` on every behaviour of every active object, tolerating objects destroyed on the way.
template <class Send> void SendToActive(Send send) {
    std::vector<Handle<Behaviour>> receivers;
    for (Behaviour* behaviour : GameObject::FindObjectsOfType<Behaviour>())
        receivers.emplace_back(behaviour);
    for (const auto& behaviour : receivers)
        if (behaviour) send(*behaviour);
}
} // namespace

void Application::Quit() {
    if (isQuitting) return;
    isQuitting = true;
    SendToActive([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

void Application::Pause(bool paused) {
    SendToActive([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

} // namespace engine
