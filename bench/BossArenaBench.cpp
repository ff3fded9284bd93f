// A headless frame in each boss arena with the player and nine following mounts standing together:
// idle against the boss casting its skill without pause on them (a marker filling, its projectile in
// flight, the impact effects and the strike on ten bodies). The boss stands by in both. The two
// of an arena run side by side; the goal is a casting frame of at most 1.1 x the idle one.
#include "bench/BenchBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/creatures/AssetsManager.h"
#include "game/creatures/BossAI.h"
#include "game/creatures/SkillIndicator.h"
#include "game/creatures/ThrowProp.h"
#include "game/mounts/MountAI.h"
#include "game/mounts/MountManager.h"
#include "game/player/PlayerCtrl.h"
#include "game/scene/GameScene.h"
#include "tests/engine/platform/TempFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using engine::Vector3;

constexpr int kMounts = 9;
constexpr float kBossDistance = 12;

struct Arena {
    const char* scene;
    const char* boss;
};
constexpr Arena kArenas[] = {
    {"DesertScene", "Z_Scorpion"}, {"ForestScene", "Z_Gorilla"}, {"VolcanoScene", "Z_FieryDragon"}};

// The arena's floor under the player on "Terrain"; a flat one when the arena has none yet.
void EnsureFloor(Vector3 at) {
    const std::uint32_t terrain = 1u << engine::LayerMask::NameToLayer("Terrain");
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(at + Vector3(0, 5, 0), Vector3::down(), hit, 20, terrain,
                                 engine::Physics::Trigger::Ignore))
        return;
    engine::GameObject* floor = engine::GameObject::Create("BenchFloor");
    floor->layer = engine::LayerMask::NameToLayer("Terrain");
    floor->GetTransform()->SetPosition({at.x, at.y - 0.5f, at.z});
    floor->AddComponent<engine::BoxCollider>()->SetSize({160, 1, 160});
}

BossAI* EnterWithTheBoss(const Arena& arena) {
    GameScene* scene = GameScene::instance.Get();
    for (int i = 0; i < kMounts; ++i)
        MountManager::Instance().AddMount(KnapsackModule::PropID::Z_Velociraptor, false);
    scene->SwitchGameScenePrefabs(arena.scene);
    PlayerCtrl* player = scene->player.Get();
    const Vector3 at = player->GetTransform()->Position();
    EnsureFloor(at);
    // The followers gather round the player, inside the marker.
    for (int i = 0; i < static_cast<int>(player->followList.size()); ++i)
        if (MountAI* mount = player->followList[i].Get())
            mount->Teleport(at + Vector3(static_cast<float>(i % 3) - 1, 0, static_cast<float>(i / 3) - 1));
    engine::GameObject* boss =
        AssetsManager::instance->GetEnemy(arena.boss, at + Vector3(0, 0, kBossDistance), nullptr);
    engine::Engine::RunFor(2);
    return boss ? boss->GetComponent<BossAI>() : nullptr;
}

// A new cast as soon as the last projectile has struck.
void KeepCasting(BossAI* boss) {
    SkillIndicator* marker = boss->skillIndicator.Get();
    if (marker->GetGameObject()->ActiveSelf()) return;
    boss->hp = boss->maxHp;
    if (DataManager::instance) DataManager::instance->saveModuleData.hpValue = 100;
    marker->ShowSkillArea(marker->GetSkillPos(), boss->canFly ? 10 : 5, 20, boss);
    boss->ShotBall();
    boss->ThrowProp();
}

void RunArena(benchmark::State& state, bool casting) {
    const Arena& arena = kArenas[state.range(0)];
    state.SetLabel(std::string(arena.scene) + (casting ? " casting" : " idle"));
    TempFolder folder;
    if (!bench::BootIntoNewGame(folder.Path())) {
        state.SkipWithError("no game scene");
        return;
    }
    BossAI* boss = EnterWithTheBoss(arena);
    if (!boss || !boss->skillIndicator) {
        state.SkipWithError("no boss");
        castaway::Shutdown();
        return;
    }
    boss->atkValue = 0;
    // The boss stands where it is, its brain off, so that the casting alone makes the difference.
    boss->SetEnabled(false);
    int casts = 0;
    for (auto _ : state) {
        if (casting && !boss->skillIndicator->GetGameObject()->ActiveSelf()) {
            KeepCasting(boss);
            ++casts;
        }
        engine::Engine::Frame();
    }
    state.counters["casts"] = casts;
    state.counters["mounts"] = static_cast<double>(GameScene::instance->player->followList.size());
    castaway::Shutdown();
}

void BM_BossArenaIdle(benchmark::State& state) {
    RunArena(state, false);
}

void BM_BossArenaCasting(benchmark::State& state) {
    RunArena(state, true);
}

// Each arena's idle frame next to its casting one.
BENCHMARK(BM_BossArenaIdle)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_BossArenaCasting)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_BossArenaIdle)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_BossArenaCasting)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_BossArenaIdle)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_BossArenaCasting)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
