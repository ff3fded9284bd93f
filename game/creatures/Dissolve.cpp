/*
 * Drives a creature's material effects: fading in and out, the flash when hurt, and the freeze
 * from the ice gun. GetMeterials has to run first, because the effects loop over the materials and
 * own colours it gathers, matched by index. Each new effect kills the running material tweens,
 * switches the materials to Fade mode and later returns them to oriMode. A freeze also slows the
 * creature, and EndFreeze puts its speeds back.
 */
#include "game/creatures/Dissolve.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Material.h"
#include "engine/ui/Tween.h"
#include "game/creatures/EnemyAI.h"
#include "game/player/PlayerCtrl.h"

#include <algorithm>

using engine::Color;
using engine::RenderingMode;
using engine::StandardShader;
using KnapsackModule::PropID;

namespace {

constexpr float kFrozenWalkFactor = 0.25f;

} // namespace

void Dissolve::Start() {
    enemyAI = GetComponent<EnemyAI>();
}

// Looks the component up on demand, so effects also work before Start has run.
EnemyAI* Dissolve::Creature() {
    if (!enemyAI) enemyAI = GetComponent<EnemyAI>();
    return enemyAI.Get();
}

void Dissolve::GetMeterials() {
    if (collected) return;
    collected = true;
    for (engine::SkinnedMeshRenderer* renderer :
         GetGameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        for (const auto& material : renderer->GetMaterials())
            if (std::find(materials.begin(), materials.end(), material) == materials.end()) {
                materials.push_back(material);
                ownColors.push_back(material->GetColor());
            }
    // The normal mode is decided once from the object's name; both spellings of Z_DODO give
    // Cutout.
    const std::string& name = GetGameObject()->name;
    oriMode = name == "Z_DODO" || name == "Z_DODO(Clone)" ? RenderingMode::Cutout : RenderingMode::Opaque;
}

void Dissolve::KillTints() {
    for (const auto& material : materials)
        engine::Tween::KillTweensOf(material.get());
}

void Dissolve::FadeOut() {
    KillTints();
    for (const auto& material : materials) {
        Color c = material->GetColor();
        c.a = 0;
        material->SetColor(c);
        StandardShader::SetRenderingMode(*material, RenderingMode::Fade);
    }
}

void Dissolve::FadeIn() {
    FadeOut();
    engine::Handle<Dissolve> self(this);
    for (std::size_t i = 0; i < materials.size(); ++i) {
        // The tweens all last equally long, so the final one alone restores the rendering mode.
        // The handle guards against this component being destroyed before then.
        const bool last = i + 1 == materials.size();
        engine::Tween::Fade(materials[i], ownColors[i].a, kFadeInSeconds)->OnComplete([self, last] {
            if (self && last) self->ResurmMaterials();
        });
    }
}

void Dissolve::ResurmMaterials() {
    for (const auto& material : materials)
        StandardShader::SetRenderingMode(*material, oriMode);
}

void Dissolve::Tint(Color color, float seconds) {
    KillTints();
    engine::Handle<Dissolve> self(this);
    for (std::size_t i = 0; i < materials.size(); ++i) {
        StandardShader::SetRenderingMode(*materials[i], RenderingMode::Fade);
        materials[i]->SetColor(color);
        const bool last = i + 1 == materials.size();
        engine::Tween::ColorTo(materials[i], ownColors[i], seconds)->OnComplete([self, last] {
            if (self && last) self->ResurmMaterials();
        });
    }
}

void Dissolve::HurtFade() {
    const PlayerCtrl* player = nullptr;
    // Creature() also fills enemyAI, which the next condition tests. The weapon checked is the one
    // held now, at the time of the call.
    if (EnemyAI* creature = Creature()) player = creature->Player();
    if (enemyAI && player && player->currentWeaponProp &&
        player->currentWeaponProp->propID == PropID::W_Ice_Gun) {
        SpecialEffect();
        return;
    }
    Tint({0, 1, 0, 0.5f}, kHurtSeconds);
}

void Dissolve::SpecialEffect() {
    EnemyAI* creature = Creature();
    // A second freeze must not start while one is running: with runSpeed 8 already halved to 4, it
    // would save 4 and EndFreeze would restore the wrong speed.
    if (!creature || frozen || (creature->anim && creature->anim->Speed() < 1)) return;
    // In-between states are moved on before the speeds are saved and StopAllActions runs; other
    // states stay as they are.
    switch (creature->aiState) {
    case AIState::ReadyToChase:
        creature->SetEnemyState(AIState::Chase);
        break;
    case AIState::ReadyToEscape:
        creature->SetEnemyState(AIState::Escape);
        break;
    case AIState::EscapeOver:
    case AIState::ChaseOver:
        creature->SetEnemyState(AIState::Idle);
        break;
    default:
        break;
    }
    frozen = true;
    savedRunSpeed = creature->runSpeed;
    savedWalkSpeed = creature->walkSpeed;
    creature->runSpeed /= 2;
    creature->walkSpeed *= kFrozenWalkFactor;
    if (creature->navMeshAgent) creature->navMeshAgent->speed = kFrozenAgentSpeed;
    // Bosses keep their running actions and are only slowed.
    if (!creature->IsBoss()) creature->StopAllActions();
    if (creature->anim) creature->anim->SetSpeed(kFrozenAnimSpeed);

    KillTints();
    const Color cyan{0, 1, 1, 1};
    for (const auto& material : materials) {
        StandardShader::SetRenderingMode(*material, RenderingMode::Fade);
        material->SetColor(cyan);
        engine::Tween::ColorTo(material, cyan, kFreezeSeconds);
    }
    engine::Handle<Dissolve> self(this);
    // An empty value tween serves as the freeze timer. It is not tied to a material, so KillTints
    // does not cancel it, and the speeds come back even if another tint replaces the cyan.
    engine::Tween::Value(0, 1, kFreezeSeconds, [](float) {})->OnComplete([self] {
        if (self) self->EndFreeze();
    });
}

void Dissolve::EndFreeze() {
    frozen = false;
    // Colours are set back while the materials are still in Fade mode, and both happen before the
    // creature check, so the look is restored even without an EnemyAI.
    for (std::size_t i = 0; i < materials.size(); ++i)
        materials[i]->SetColor(ownColors[i]);
    ResurmMaterials();
    EnemyAI* creature = Creature();
    if (!creature) return;
    if (creature->anim) creature->anim->SetSpeed(1);
    creature->runSpeed = savedRunSpeed;
    creature->walkSpeed = savedWalkSpeed;
    // The agent's own speed was not saved, so it is rebuilt from the restored values: walking
    // speed for a boss, running speed for others.
    if (creature->navMeshAgent)
        creature->navMeshAgent->speed =
            creature->IsBoss() ? creature->walkSpeed : static_cast<float>(creature->runSpeed);
}
