#pragma once

#include "content/effects/EffectContent.h"
#include "engine/input/Joystick.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/creatures/BossAI.h"
#include "game/creatures/SkillIndicator.h"
#include "tests/game/mounts/MountFixture.h"

#include <functional>
#include <vector>

// A small flat arena (the creature ground on "Terrain" with its navigation mesh) under a game scene,
// with the effects the bosses throw and show.
class BossFixture : public MountFixture {
protected:
    void SetUp() override {
        MountFixture::SetUp();
        castaway::InstallEffectContent();
    }

    // A boss of the kind born from the pool at `at`.
    BossAI* SpawnBoss(KnapsackModule::PropID kind, engine::Vector3 at) {
        EnemyAI* ai = Spawn(kind, at);
        return ai ? ai->GetGameObject()->GetComponent<BossAI>() : nullptr;
    }
    // Frames until `done` holds (at most `seconds`), calling `each` every frame; whether it held.
    static bool RunUntil(
        const std::function<bool()>& done, float seconds, const std::function<void()>& each = [] {}) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            engine::Engine::Frame();
            each();
        }
        return done();
    }
    static bool RunUntilState(const BossAI* boss, AIState state, float seconds) {
        return RunUntil([boss, state] { return boss->bossState == state; }, seconds);
    }
    // Hits of `damage` each, `gap` seconds apart (the first at once).
    static void Hits(BossAI* boss, int count, float gap, int damage = -1) {
        for (int i = 0; i < count; ++i) {
            if (i > 0) RunSeconds(gap);
            boss->SetHp(damage);
        }
    }
    MountAI* MountBeside(KnapsackModule::PropID kind, engine::Vector3 at) {
        MountAI* mount = Roster().FindMount(Roster().AddMount(kind, false));
        mount->Teleport(at);
        return mount;
    }
};
