#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class CharacterController;
class Joystick;
class Transform;
} // namespace engine

enum class PlayerState { Idle = 0, Walk = 1, Run = 2, Atk = 3, Pickup = 4, Ride = 5, Hit = 6, Die = 7 };

// The castaway on the island: walks with the on-screen joystick, stands on the ground, takes damage.
// The full state machine with animations, weapons and riding grows here.
class PlayerCtrl : public engine::Behaviour {
public:
    engine::Handle<engine::Joystick> joystick;
    engine::Handle<engine::CharacterController> Character;
    PlayerState currentState = PlayerState::Idle;
    // The mount in reach or being ridden.
    engine::Handle<engine::Transform> currentMount;

    void Start() override;
    void Update() override;

    // Changes health by value (negative is damage); a dead player takes no more damage.
    void SetHp(int value, bool hitAnim);
    // Enables the joystick and its move switch, or disables both and stands still.
    void SetJoystickEnable(bool isEnable);
    // Teleports the player to a world position with these euler angles.
    void SetPlayerPosition(engine::Vector3 pos, engine::Vector3 angles);

private:
    float fallSpeed = 0;
};
