#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// On the HUD: an arrow that points, for a second, toward where a hit on the player came from, relative
// to the facing of `target`. Shown by the event Event_ShowIndicator (the attacker's position).
class DamageIndicator : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 1;

    engine::Handle<engine::GameObject> indicator;
    engine::Handle<engine::Transform> target;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowIndicator(engine::Vector3 pos);
    void HideIndicator();

private:
    bool listening = false;
};
