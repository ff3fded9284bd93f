#include "game/player/DamageIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"

#include <cmath>

using engine::Vector3;

namespace {

constexpr float kRadToDeg = 57.29578f;

// Where hits are measured from: the player, or the reference itself when there is no player.
Vector3 PlayerPosition(const engine::Transform& fallback) {
    const engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    return player ? player->GetTransform()->Position() : fallback.Position();
}

} // namespace

void DamageIndicator::Awake() {
    RegisterMethod("HideIndicator", [this] { HideIndicator(); });
}

void DamageIndicator::Start() {
    // Without a reference of its own the arrow turns with the player.
    if (!target)
        if (const engine::GameObject* player = engine::GameObject::FindWithTag("Player"))
            target = player->GetTransform();
    EventListener::On<Vector3>(PathData::Event_ShowIndicator, {this, &DamageIndicator::ShowIndicator});
    listening = true;
}

void DamageIndicator::OnDestroy() {
    if (!listening) return;
    try {
        EventListener::Off<Vector3>(PathData::Event_ShowIndicator, {this, &DamageIndicator::ShowIndicator});
    } catch (const EventListenerError&) {
        // The bus was cleared already (leaving for the menu).
    }
}

void DamageIndicator::ShowIndicator(Vector3 pos) {
    CancelInvoke("HideIndicator");
    if (indicator) indicator->SetActive(true);
    if (!target) {
        HideIndicator();
        return;
    }
    const Vector3 fromPlayer = (pos - PlayerPosition(*target)).Normalized();
    // Clamped so that rounding never takes the cosine out of acos's range.
    const float cosine = engine::Mathf::Clamp(Vector3::Dot(target->Forward(), fromPlayer), -1.0f, 1.0f);
    const float angle = std::acos(cosine) * kRadToDeg;
    const Vector3 fromTarget = (pos - target->Position()).Normalized();
    const float sign = Vector3::Dot(target->Right(), fromTarget) < 0 ? 1.0f : -1.0f;
    const Vector3 euler = GetTransform()->LocalEulerAngles();
    GetTransform()->SetLocalEulerAngles({euler.x, euler.y, sign * angle});
    Invoke("HideIndicator", kShowSeconds);
}

void DamageIndicator::HideIndicator() {
    if (indicator) indicator->SetActive(false);
}
