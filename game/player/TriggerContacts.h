#pragma once

#include "engine/core/Handle.h"

#include <utility>
#include <vector>

namespace engine {
class Collider;
}

// Counts how many of one object's colliders overlap each other collider (the player's body and its
// reach trigger both meet a resource's trigger), so that entering and leaving are handled once.
// Colliders that left the physics world (hidden, destroyed) send no exit; they are forgotten instead.
class TriggerContacts {
public:
    // True when this is the first of our colliders to touch it.
    bool Enter(engine::Collider* other);
    // True when the last of our colliders stopped touching it.
    bool Exit(engine::Collider* other);
    // Forgets colliders that are gone or out of the physics world.
    void Prune();

private:
    std::vector<std::pair<engine::Handle<engine::Collider>, int>> counts;
};
