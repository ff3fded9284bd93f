#include "game/player/PlayerCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "engine/physics/CharacterController.h"
#include "game/core/DataManager.h"
#include "game/core/GameScene.h"

namespace {
constexpr float kGravity = 9.81f;
constexpr float kWalkDeflection = 0.5f;
} // namespace

void PlayerCtrl::Start() {
    if (!Character) Character = GetComponent<engine::CharacterController>();
    if (joystick) joystick->SetControlled(GetTransform(), Character.Get());
}

void PlayerCtrl::Update() {
    if (currentState != PlayerState::Die && currentState != PlayerState::Ride && joystick) {
        const float deflection = joystick->Deflection();
        currentState = deflection >= kWalkDeflection ? PlayerState::Run
                       : deflection > 0              ? PlayerState::Walk
                                                     : PlayerState::Idle;
    }
    if (Character) {
        // The joystick moves the body sideways; falling is ours.
        if (Character->IsGrounded())
            fallSpeed = 0;
        else
            fallSpeed += kGravity * engine::Time::deltaTime;
        Character->Move(engine::Vector3(0, -(fallSpeed + 0.1f) * engine::Time::deltaTime, 0));
    }
    if (GameScene::instance) GameScene::instance->HideEnemy();
}

void PlayerCtrl::SetHp(int value, bool /*hitAnim*/) {
    if (currentState == PlayerState::Die && value < 0) return;
    if (!DataManager::instance) return;
    DataManager::instance->UpdatePlayerHp(value);
    if (DataManager::instance->saveModuleData.hpValue <= 0) currentState = PlayerState::Die;
}

void PlayerCtrl::SetJoystickEnable(bool isEnable) {
    if (!joystick) return;
    joystick->SetEnabled(isEnable);
    joystick->SetMoveEnabled(isEnable);
    if (!isEnable) currentState = PlayerState::Idle;
}

void PlayerCtrl::SetPlayerPosition(engine::Vector3 pos, engine::Vector3 angles) {
    GetTransform()->SetPosition(pos);
    GetTransform()->SetEulerAngles(angles);
    fallSpeed = 0;
}
