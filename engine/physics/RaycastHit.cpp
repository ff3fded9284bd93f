/*
 * Reads the object and transform through the collider on each call, and returns null when there is
 * no collider.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

GameObject* RaycastHit::gameObject() const {
    return collider ? collider->GetGameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    return collider ? collider->GetTransform() : nullptr;
}

} // namespace engine
