#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

class PlayerCtrl;

// Turns the player toward what it gathers or strikes, a little every frame.
class EaseCtrl : public engine::Behaviour {
public:
    static constexpr float kGatherTurn = 0.3f; // radians per frame
    static constexpr float kStrikeTurn = 0.7f;

    engine::Handle<PlayerCtrl> playerCtrl;

    void Awake() override;
    void Update() override;

    // Turns the flat forward toward the node by at most `speed` radians.
    void RotateToTarget(const engine::Transform& node, float speed);
};
