#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace engine {
class GameObject;
class Material;
class Projector;
} // namespace engine

class BossAI;

// A boss skill's ground marker ("SkillArea"): projected on the floor and filling in until the
// projectile lands, then striking every player and mount body inside once. The scorpion's poison
// slows the player's stick to a quarter for 3 s.
class SkillIndicator : public engine::Behaviour {
public:
    static constexpr float kFillStart = 0.1f;
    static constexpr float kFillStep = 0.02f;
    static constexpr float kFillInterval = 0.1f;
    static constexpr float kPoisonFactor = 0.25f;
    static constexpr float kPoisonSeconds = 3;
    static constexpr float kGroundReach = 10;

    int readyTime = 30;
    float oriRadius = 0;
    // The player's stick speed on foot, restored when the poison wears off.
    float oriSpeed = 0;
    std::shared_ptr<engine::Material> material;
    engine::Handle<engine::Projector> projector;
    float radius = 10;
    engine::Handle<BossAI> targetAI;
    engine::Handle<engine::GameObject> nearObj;

    void Awake() override;
    void OnEnable() override;

    void ShowSkillArea(engine::Vector3 pos, float dis, float time, BossAI* bossAI);
    // The ground below the player, or where the player stands when there is none within reach.
    engine::Vector3 GetSkillPos() const;
    void CheckDamage(int value);
    void ResurmSpeed();
    bool Poisoned() const { return poisoned; }

private:
    engine::Routine Fill();
    void Poison();
    engine::GameObject* Player() const;

    bool poisoned = false;
};
