#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    Vector3 point;
    Vector3 normal; // points away from the other collider, towards the one receiving the call
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What OnCollisionEnter receives: the other side of a new solid contact.
struct Collision {
    Collider* collider = nullptr; // the other collider
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr; // the other body, if it has one
    Vector3 relativeVelocity = Vector3::zero();
    std::vector<ContactPoint> contacts;

    int ContactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(index); }
};

} // namespace engine
