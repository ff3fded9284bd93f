#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Rigidbody;
} // namespace engine

// A straight-flying projectile: flies along its forward axis, shows `flash` as it leaves and `hit`
// where it strikes, and destroys itself on impact, out of range or after five seconds.
class ProjectileMover : public engine::Behaviour {
public:
    static constexpr float kLifeSeconds = 5;

    float speed = 15;
    float hitOffset = 0;
    bool UseFirePointRotation = false;
    engine::Vector3 rotationOffset = engine::Vector3::zero();
    // Resource paths of the muzzle flash and the hit effect; empty for none.
    std::string hit;
    std::string flash;
    engine::Handle<engine::Rigidbody> rb;
    // Trails and the like that stay behind (unparented) when the projectile is gone.
    std::vector<engine::Handle<engine::GameObject>> Detached;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Routine DetachRoutine();
    bool struck = false;
};
