/*
 * Turns slash-separated names into live scene objects and reads the text they show. FindByPath
 * takes one name at a time: the first is searched from the root objects, each later one below the
 * object just found. The searches go depth first through active objects, and TextOf looks for text
 * in the same order. Results are pointers into the scene, looked up afresh on each call, so they
 * should not be kept while frames run.
 */
#include "app/scenario/ObjectPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace castaway {

namespace {

using engine::GameObject;
using engine::Transform;

// Depth first below `root` (not `root` itself): the first active object named `name`.
GameObject* FindActiveDescendant(const Transform* root, std::string_view name) {
    for (int i = 0; i < root->ChildCount(); ++i) {
        const Transform* child = root->GetChild(i);
        GameObject* object = child->GetGameObject();
        // Nothing below an inactive object is active in the hierarchy, so the whole branch can be
        // skipped.
        if (!object->ActiveInHierarchy()) continue;
        if (object->name == name) return object;
        // A match deep inside the first child wins over a direct match in the second.
        if (GameObject* found = FindActiveDescendant(child, name)) return found;
    }
    return nullptr;
}

GameObject* FindFirstActive(std::string_view name) {
    for (GameObject* object : GameObject::AllActive()) {
        // Children are reached through their root; starting from them as well would search
        // branches again and out of hierarchy order.
        if (object->GetTransform()->Parent()) continue;
        if (object->name == name) return object;
        if (GameObject* found = FindActiveDescendant(object->GetTransform(), name)) return found;
    }
    return nullptr;
}

const engine::Text* FirstText(const Transform* root) {
    for (int i = 0; i < root->ChildCount(); ++i) {
        const Transform* child = root->GetChild(i);
        if (!child->GetGameObject()->ActiveInHierarchy()) continue;
        if (const auto* text = child->GetGameObject()->GetComponent<engine::Text>()) return text;
        if (const auto* text = FirstText(child)) return text;
    }
    return nullptr;
}

} // namespace

// There is no backtracking: if two objects are named A and only the second contains B, "A/B" finds
// nothing. A later name may lie at any depth below the one before it. An empty path gives null.
GameObject* FindByPath(std::string_view path) {
    GameObject* current = nullptr;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // "A/B/C" leaves "B/C" for the next round. One trailing slash has no effect, as the rest
        // is then empty and ends the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        current = current ? FindActiveDescendant(current->GetTransform(), name) : FindFirstActive(name);
        if (!current) return nullptr;
    }
    return current;
}

std::optional<std::string> TextOf(const GameObject* object) {
    if (!object) return std::nullopt;
    // The object's own Text wins even when its string is empty.
    if (const auto* text = object->GetComponent<engine::Text>()) return text->text;
    if (const auto* text = FirstText(object->GetTransform())) return text->text;
    return std::nullopt;
}

} // namespace castaway
