/*
 * Passes one call to the behaviours of a game object, and tells whether one of them has a given
 * callback.
 */
#include "engine/physics/BehaviourBroadcast.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {

void BehaviourBroadcast::Send(GameObject* target, const std::function<void(Behaviour*)>& call) {
    if (!target || !target->ActiveInHierarchy()) return;
    // The receivers are gathered before the first call, so a behaviour added by a callback waits
    // for the next round and no callback can disturb the list being walked.
    std::vector<Handle<Behaviour>> receivers;
    for (Behaviour* b : target->GetComponents<Behaviour>())
        receivers.emplace_back(b);
    for (const Handle<Behaviour>& receiver : receivers) {
        if (!target->ActiveInHierarchy()) return;
        if (Behaviour* b = receiver.Get()) call(b);
    }
}

bool BehaviourBroadcast::AnyHas(const GameObject* target, std::uint8_t callback) {
    for (Behaviour* b : target->GetComponents<Behaviour>())
        if (b->Has(static_cast<Behaviour::Callbacks>(callback))) return true;
    return false;
}

} // namespace engine
