/*
 * Keeps one overlap count per foreign collider and reports only the changes from none to one and
 * back.
 */
#include "game/player/TriggerContacts.h"

#include "engine/physics/Collider.h"

#include <algorithm>

bool TriggerContacts::Enter(engine::Collider* other) {
    // A leftover count from before a collider was hidden would make its return look like a second
    // contact.
    Prune();
    // With two of our colliders, entering gives 1 (true) then 2 (false); leaving gives 1 (false)
    // then 0 (true).
    for (auto& [collider, count] : counts)
        if (collider == other) return ++count == 1;
    counts.emplace_back(other, 1);
    return true;
}

bool TriggerContacts::Exit(engine::Collider* other) {
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (it->first != other) continue;
        if (--it->second > 0) return false;
        counts.erase(it);
        return true;
    }
    // Not counted (it re-entered the world since): a plain exit.
    return true;
}

void TriggerContacts::Prune() {
    std::erase_if(counts, [](const auto& entry) { return !entry.first || !entry.first->InWorld(); });
}
