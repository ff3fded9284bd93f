#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
}

// On the rocket explosion: each creature its particles touch loses the small launcher's attack value,
// once per explosion however many particles reach it. The list clears when the explosion goes back
// to the pool, so its next use damages again.
class RpgBoomCheck : public engine::Behaviour {
public:
    // Creature roots this explosion has damaged.
    std::vector<engine::Handle<engine::GameObject>> enemyAIList;

    void OnParticleCollision(engine::GameObject* other) override;
    void OnDisable() override;
};
