#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/StandardShader.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
} // namespace engine

class EnemyAI;

// The looks of a creature or mount body: it fades in when born, flashes when hit and, under the ice
// gun, freezes tinted cyan and slowed for a while. Each tint ends on the body's own colours.
class Dissolve : public engine::Behaviour {
public:
    static constexpr float kFadeInSeconds = 3;
    static constexpr float kHurtSeconds = 0.5f;
    static constexpr float kFreezeSeconds = 5;
    static constexpr float kFrozenAnimSpeed = 0.2f;
    static constexpr float kFrozenAgentSpeed = 0.5f;

    std::vector<std::shared_ptr<engine::Material>> materials;
    engine::RenderingMode oriMode = engine::RenderingMode::Opaque;
    // None on mounts.
    engine::Handle<EnemyAI> enemyAI;

    void Start() override;

    // Collects the body's materials (once) and the mode they are drawn in.
    void GetMeterials();
    void FadeOut();
    void FadeIn();
    void ResurmMaterials();
    void HurtFade();
    // The ice freeze; does nothing while a freeze runs.
    void SpecialEffect();
    bool Frozen() const { return frozen; }

private:
    EnemyAI* Creature();
    // Stops the tints running on the body.
    void KillTints();
    // Every material drawn see-through in that colour, then tweened back to its own over `seconds`.
    void Tint(engine::Color color, float seconds);
    void EndFreeze();

    std::vector<engine::Color> ownColors;
    bool collected = false;
    bool frozen = false;
    float savedWalkSpeed = 0;
    int savedRunSpeed = 0;
};
