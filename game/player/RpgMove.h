#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Rigidbody;
}

// The rocket of the rocket launchers, a pooled effect: flies free of the launcher along its -up axis,
// explodes ("RpgBoom") on the first thing it hits other than the player and goes back to the pool, or
// goes back without exploding once out of range.
class RpgMove : public engine::Behaviour {
public:
    static constexpr const char* kBoomEffect = "RpgBoom";
    static constexpr const char* kBoomSound = "rpgBoom";

    float speed = 40;
    engine::Handle<engine::Rigidbody> rb;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Routine DetachRoutine();
    void Recycle();
};
