/*
 * Builds, activates, searches and destroys scene objects. Creation registers an object with its
 * transform; Attach then adds components and wakes behaviours, or queues them while a builder is
 * at work. Activation changes settle the flags of a whole subtree before any callback runs, and
 * destruction likewise marks a whole subtree first. Callbacks can change the scene under a running
 * loop, so behaviours are walked through lists of handles that are tested before use where one may
 * have gone.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

namespace {
// Handles instead of raw pointers, because a callback on one behaviour may destroy another in the
// list.
std::vector<Handle<Behaviour>> BehavioursOf(const GameObject* object) {
    std::vector<Handle<Behaviour>> found;
    for (Behaviour* behaviour : object->GetComponents<Behaviour>())
        found.emplace_back(behaviour);
    return found;
}

// Objects at and below `object` whose own flag and ancestors make them active (or all of them).
void CollectSubtree(GameObject* object, bool includeInactive, std::vector<GameObject*>& out) {
    // Stopping here skips the whole branch, which loses nothing: no object below an inactive one
    // is active in the hierarchy.
    if (!includeInactive && !object->ActiveInHierarchy()) return;
    out.push_back(object);
    Transform* transform = object->GetTransform();
    for (int i = 0; i < transform->ChildCount(); ++i)
        CollectSubtree(transform->GetChild(i)->GetGameObject(), includeInactive, out);
}

bool IsActiveObjectNamed(const GameObject* object, std::string_view name) {
    return object && object->ActiveInHierarchy() && object->name == name;
}
} // namespace

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateWithTransform(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject* GameObject::CreateWithTransform(std::string name, std::unique_ptr<Transform> transform,
                                            Transform* parent) {
    auto* object = new GameObject(std::move(name));
    ObjectRegistry::AddObject(object);
    // The owner must be set before SetParent or any component lookup uses the transform. The
    // transform is also the first entry in `components`, which owns it; transformComponent only
    // points to it.
    transform->owner = object;
    transform->name = object->name;
    object->transformComponent = transform.get();
    object->components.push_back(std::move(transform));
    ObjectRegistry::Roots().push_back(object->transformComponent);
    // Passing false keeps the local values, so the object lands at the parent's origin.
    if (parent) object->transformComponent->SetParent(parent, false);
    return object;
}

// Owner, name, list entry and order are all in place before Wake, since Awake may already look up
// components or use the object.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner = this;
    raw->name = name;
    components.push_back(std::move(component));
    // Lookups remember misses too: a GetComponent that found nothing earlier would go on returning
    // nullptr after the matching component was added.
    lookups.clear();
    Behaviour* behaviour = raw->AsBehaviour();
    if (!behaviour) return;
    // Given even on an inactive object, so a behaviour woken later still runs in its creation
    // order.
    behaviour->order = Behaviour::nextOrder++;
    // On an inactive object the first Awake is left to RefreshActivation; on one being destroyed
    // it does not happen.
    if (!activeInHierarchy || IsDestroying()) return;
    if (ObjectRegistry::Building())
        ObjectRegistry::QueueWake(behaviour);
    else
        behaviour->Wake();
}

// Erasing the owning pointer frees the component, so the remembered lookups, which may point to
// it, are dropped as well.
void GameObject::RemoveComponent(Component* component) {
    std::erase_if(components, [component](const auto& owned) { return owned.get() == component; });
    lookups.clear();
}

std::vector<Component*> GameObject::AllComponents() const {
    std::vector<Component*> all;
    for (const auto& component : components)
        all.push_back(component.get());
    return all;
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActivation();
}

void GameObject::RefreshActivation() {
    // First settle every flag in the subtree, then run the callbacks parent first.
    std::vector<Handle<GameObject>> changed;
    auto settle = [&changed](auto& self, GameObject* object) -> void {
        Transform* parent = object->transformComponent->Parent();
        bool active = object->activeSelf && (!parent || parent->GetGameObject()->activeInHierarchy);
        // An unchanged flag ends the descent. When a parent is activated, a child whose own flag
        // is off stays inactive, and its branch is neither visited nor sent callbacks.
        if (active == object->activeInHierarchy) return;
        object->activeInHierarchy = active;
        changed.emplace_back(object);
        for (Transform* child : object->transformComponent->children)
            self(self, child->GetGameObject());
    };
    settle(settle, this);
    for (const auto& object : changed) {
        if (!object) continue;
        // Read again here, because an earlier object's callback may have switched this one back.
        bool active = object->activeInHierarchy;
        for (const auto& behaviour : BehavioursOf(object.Get())) {
            if (!behaviour) continue;
            if (!active) {
                behaviour->SyncEnabledState();
                // Tested again because a callback from the line above may have destroyed the
                // behaviour.
                if (behaviour) behaviour->StopAllRoutines();
            } else if (!behaviour->awoken) {
                // While a builder is at work, Awake waits until the object is complete.
                if (ObjectRegistry::Building())
                    ObjectRegistry::QueueWake(behaviour.Get());
                else
                    behaviour->Wake();
            } else {
                behaviour->SyncEnabledState();
            }
        }
    }
}

std::vector<GameObject*> GameObject::Subtree(bool includeInactive) const {
    std::vector<GameObject*> found;
    CollectSubtree(const_cast<GameObject*>(this), includeInactive, found);
    return found;
}

std::vector<GameObject*> GameObject::SelfAndAncestors(bool includeInactive) const {
    std::vector<GameObject*> found;
    // An inactive object is left out without ending the climb, so active ancestors above it are
    // still found.
    for (Transform* at = transformComponent; at; at = at->Parent())
        if (includeInactive || at->GetGameObject()->activeInHierarchy) found.push_back(at->GetGameObject());
    return found;
}

bool GameObject::SendMessage(std::string_view method, const MessageArg& arg) {
    if (!activeInHierarchy) return false;
    bool handled = false;
    // The list is fixed before the first handler runs: behaviours added by a handler miss this
    // message, and destroyed ones are skipped.
    for (const auto& behaviour : BehavioursOf(this))
        if (behaviour && behaviour->CallMethod(method, arg)) handled = true;
    return handled;
}

// For "/a/b/c" the slash is dropped and only roots named "a" are tried, each searched for "b/c".
// If one "a" lacks an active object at that path, the search moves on to the next.
GameObject* GameObject::Find(std::string_view name) {
    bool rootsOnly = name.starts_with('/');
    if (rootsOnly) name.remove_prefix(1);
    size_t slash = name.find('/');
    std::string_view first = name.substr(0, slash);
    for (GameObject* object : ObjectRegistry::Objects()) {
        if (!IsActiveObjectNamed(object, first)) continue;
        if (rootsOnly && object->transformComponent->Parent()) continue;
        if (slash == std::string_view::npos) return object;
        Transform* found = object->transformComponent->Find(name.substr(slash + 1));
        if (found && found->GetGameObject()->activeInHierarchy) return found->GetGameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* object : ObjectRegistry::Objects())
        if (object && object->activeInHierarchy && object->tag == tag) return object;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (GameObject* object : ObjectRegistry::Objects())
        if (object && object->activeInHierarchy && object->tag == tag) found.push_back(object);
    return found;
}

std::vector<GameObject*> GameObject::AllActive() {
    std::vector<GameObject*> found;
    for (GameObject* object : ObjectRegistry::Objects())
        if (object && object->activeInHierarchy) found.push_back(object);
    return found;
}

void GameObject::DestroyNow() {
    // Disable everything below, then send OnDestroy, repeating for objects created meanwhile; then
    // unlink and free, children first.
    std::vector<GameObject*> doomed;
    // OnDisable or OnDestroy may create objects below this one. Each round takes those not yet
    // marked, and the loop ends when a round finds none.
    for (;;) {
        std::vector<GameObject*> subtree;
        CollectSubtree(this, true, subtree);
        std::vector<GameObject*> fresh;
        for (GameObject* object : subtree)
            if (!object->IsDestroying()) fresh.push_back(object);
        if (fresh.empty()) break;
        // Marking the whole batch first makes Component::DestroyNow return early and keeps Attach
        // from waking new behaviours, so the behaviours listed below stay alive through the
        // callbacks.
        for (GameObject* object : fresh)
            object->MarkDestroying();
        for (GameObject* object : fresh)
            for (const auto& behaviour : BehavioursOf(object))
                behaviour->TearDown();
        // A separate loop, so every behaviour in the batch is torn down before the first OnDestroy
        // runs.
        for (GameObject* object : fresh)
            for (const auto& behaviour : BehavioursOf(object))
                if (behaviour->awoken) behaviour->OnDestroy();
        doomed.insert(doomed.end(), fresh.begin(), fresh.end());
    }
    // Parents were collected before their children, so walking backwards frees children first. The
    // last one freed is this object, and nothing may use it afterwards.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        GameObject* object = *it;
        object->transformComponent->Unlink();
        ObjectRegistry::RemoveObject(object);
        delete object;
    }
}

} // namespace engine
