/*
 * Holds the process-wide lists of live game objects and root transforms, and the queues that put
 * off wakes, starts and destructions to a chosen moment. Methods that drain a queue move the batch
 * out of shared state before acting on it, because the callbacks they set off can queue more.
 * Queue entries are handles, so an object destroyed while waiting is skipped.
 */
#include "engine/core/ObjectRegistry.h"

#include "engine/core/Behaviour.h"
#include "engine/core/BehaviourPasses.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
struct PendingDestroy {
    Handle<Object> object;
    float due;
};

struct Registry {
    int lastId = 0;
    std::vector<GameObject*> objects;
    bool objectsRemoved = false;
    std::vector<Transform*> roots;
    int buildDepth = 0;
    std::vector<Handle<Behaviour>> pendingWakes;
    std::vector<Handle<Behaviour>> pendingStarts;
    std::vector<PendingDestroy> pendingDestroys;
};

Registry& State() {
    static Registry registry;
    return registry;
}
} // namespace

int ObjectRegistry::NextInstanceId() {
    return ++State().lastId;
}

void ObjectRegistry::AddObject(GameObject* object) {
    object->registryIndex = State().objects.size();
    State().objects.push_back(object);
}

void ObjectRegistry::RemoveObject(GameObject* object) {
    // Leaves a hole rather than erasing, so the registryIndex of later objects stays right until
    // Compact renumbers them.
    State().objects[object->registryIndex] = nullptr;
    State().objectsRemoved = true;
}

const std::vector<GameObject*>& ObjectRegistry::Objects() {
    return State().objects;
}

std::vector<Transform*>& ObjectRegistry::Roots() {
    return State().roots;
}

void ObjectRegistry::BeginBuild() {
    ++State().buildDepth;
}

void ObjectRegistry::EndBuild() {
    // Only the outermost builder goes on. The depth is already 0 here, so a behaviour that builds
    // something while waking gets a scope that drains its own wakes.
    if (--State().buildDepth > 0) return;
    auto wakes = std::move(State().pendingWakes);
    State().pendingWakes.clear();
    for (const auto& behaviour : wakes)
        if (behaviour && !behaviour->awoken && behaviour->GetGameObject()->ActiveInHierarchy())
            behaviour->Wake();
}

bool ObjectRegistry::Building() {
    return State().buildDepth > 0;
}

void ObjectRegistry::QueueWake(Behaviour* behaviour) {
    State().pendingWakes.emplace_back(behaviour);
}

void ObjectRegistry::QueueStart(Behaviour* behaviour) {
    State().pendingStarts.emplace_back(behaviour);
}

void ObjectRegistry::RunPendingStarts() {
    // Starts queued by a running start are handled in the same call, one batch later.
    while (!State().pendingStarts.empty()) {
        auto starts = std::move(State().pendingStarts);
        State().pendingStarts.clear();
        for (const auto& behaviour : starts)
            if (behaviour) behaviour->RunStart();
    }
}

void ObjectRegistry::ScheduleDestroy(Object* object, float due) {
    State().pendingDestroys.push_back({Handle<Object>(object), due});
}

void ObjectRegistry::RunDueDestroys() {
    auto& pending = State().pendingDestroys;
    for (bool destroyedAny = true; destroyedAny;) {
        destroyedAny = false;
        std::vector<Handle<Object>> due;
        // Drops entries whose object is gone and collects the due ones. Destroying inside this
        // pass could let ScheduleDestroy grow the vector while it is being filtered.
        std::erase_if(pending, [&](const PendingDestroy& entry) {
            if (!entry.object) return true;
            if (entry.due > Time::time) return false;
            due.push_back(entry.object);
            return true;
        });
        for (const auto& object : due) {
            // An earlier entry may have destroyed it already, as with a child of a destroyed
            // parent or an object scheduled twice.
            if (!object || object->IsDestroying()) continue;
            Object::DestroyImmediate(object.Get());
            destroyedAny = true;
        }
    }
}

void ObjectRegistry::Compact() {
    if (std::exchange(State().objectsRemoved, false)) {
        auto& objects = State().objects;
        std::erase(objects, nullptr);
        // [A, nullptr, C] became [A, C], so C's index must drop from 2 to 1 before RemoveObject
        // uses it.
        for (size_t i = 0; i < objects.size(); ++i)
            objects[i]->registryIndex = i;
    }
    BehaviourPasses::Compact();
}

void ObjectRegistry::DestroyAll() {
    // Handles, as tearing down one root can destroy another or change the roots list.
    std::vector<Handle<GameObject>> roots;
    for (Transform* root : State().roots)
        roots.emplace_back(root->GetGameObject());
    for (const auto& root : roots)
        if (root) Object::DestroyImmediate(root.Get());
    // Objects made during those teardowns go too.
    while (!State().roots.empty())
        Object::DestroyImmediate(State().roots.back()->GetGameObject());
    State().pendingWakes.clear();
    State().pendingStarts.clear();
    State().pendingDestroys.clear();
    State().buildDepth = 0;
    Compact();
}

} // namespace engine
