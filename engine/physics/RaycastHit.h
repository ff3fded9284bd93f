/*
 * Carries a hit's point, normal and distance with a non-owning collider pointer, which stays null
 * until something sets it.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
    Vector3 point = Vector3::zero();
    Vector3 normal = Vector3::zero();
    float distance = 0.0f;
    Collider* collider = nullptr;

    GameObject* gameObject() const;
    Transform* transform() const;
};

} // namespace engine
