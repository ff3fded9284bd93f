/*
 * Fades the figure when it stands in front of what the player is busy with. Each frame LateUpdate
 * asks Target for that object and Hides whether the figure covers it on screen, then steps the
 * opacity towards the answer. SetOpacity writes the step to the materials gathered in Start.
 */
#include "content/player/CastawayFade.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StandardShader.h"
#include "game/items/Prop3D.h"
#include "game/player/PlayerCtrl.h"

#include <cmath>

using engine::Vector3;

namespace {

// Half the figure's width across the view, as a share of the view's width.
constexpr float kAcross = 0.05f;
constexpr float kChest = 1.2f;

} // namespace

void CastawayFade::Start() {
    player = GetGameObject()->GetComponent<PlayerCtrl>();
    for (engine::MeshRenderer* renderer :
         GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
        materials.push_back(renderer->GetMaterial());
}

const engine::GameObject* CastawayFade::Target() const {
    if (!player) return nullptr;
    // A prop goes before an enemy; if it is inactive, the enemy is tried instead.
    if (player->currentProp3D && player->currentProp3D->GetGameObject()->ActiveInHierarchy())
        return player->currentProp3D->GetGameObject();
    const engine::GameObject* enemy = player->currentEnemy.Get();
    if (enemy && enemy->ActiveInHierarchy() &&
        Vector3::Distance(enemy->GetTransform()->Position(), GetTransform()->Position()) < kEnemyReach)
        return enemy;
    return nullptr;
}

bool CastawayFade::Hides(const engine::GameObject& target) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const Vector3 body = camera->WorldToViewportPoint(GetTransform()->Position() + Vector3(0, kChest, 0));
    const Vector3 seen = camera->WorldToViewportPoint(target.GetTransform()->Position());
    // Viewport x runs from 0 to 1 across the view and z is the distance ahead of the camera. With
    // the body at x 0.50, a target further off at 0.53 counts as hidden, one at 0.56 does not;
    // height is not compared.
    return body.z > 0 && seen.z > body.z && std::abs(seen.x - body.x) < kAcross;
}

void CastawayFade::LateUpdate() {
    const engine::GameObject* target = Target();
    const float goal = target && Hides(*target) ? kSeeThrough : 1;
    // Exact comparison works because MoveTowards ends on the goal itself; a full fade takes 0.65 /
    // 4, about 0.16 seconds.
    if (opacity == goal) return;
    SetOpacity(engine::Mathf::MoveTowards(opacity, goal, kRate * engine::Time::deltaTime));
}

void CastawayFade::SetOpacity(float value) {
    // Read before the new value is stored. The mode is switched only when solidity changes; it has
    // to be, as an opaque material does not blend by its alpha.
    const bool wasSolid = opacity >= 1;
    opacity = value;
    const bool solid = opacity >= 1;
    for (const auto& material : materials) {
        if (solid != wasSolid)
            engine::StandardShader::SetRenderingMode(*material, solid ? engine::RenderingMode::Opaque
                                                                      : engine::RenderingMode::Fade);
        engine::Color colour = material->GetColor();
        colour.a = opacity;
        material->SetColor(colour);
    }
}
