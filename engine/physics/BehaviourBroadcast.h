#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class Behaviour;
class GameObject;

// Calls a physics callback on every behaviour of an active object, enabled or not (as the reference
// engine does for collision messages). Behaviours destroyed by an earlier call are skipped; the round
// ends if the object is deactivated on the way.
struct BehaviourBroadcast {
    static void Send(GameObject* target, const std::function<void(Behaviour*)>& call);
    // Whether a behaviour of the object has the callback (Behaviour::Callbacks).
    static bool AnyHas(const GameObject* target, std::uint8_t callback);
};

} // namespace engine
