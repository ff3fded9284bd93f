// A headless frame on the island with every spawn area filled: all creatures patrolling, the player
// standing in the middle of the island. The crowd variant fills each area with a multiple of its
// numbers, so a frame's cost can be set against the creatures it carries. The follower variant runs
// the same island side by side without and with nine mounts following the player, who walks a
// circle, so the mounts' cost is the difference. The fighting variant sets nine mounts on three tough
// raptors the player fights, side by side with the same island and raptors without mounts.
#include "castaway/Version.h"
#include "content/creatures/CreatureContent.h"
#include "content/player/PlayerContent.h"
#include "content/world/IslandBuilder.h"
#include "content/world/IslandGenerator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/ui/UISystems.h"
#include "game/core/PropData.h"
#include "game/creatures/AssetsManager.h"
#include "game/creatures/EnemyAI.h"
#include "game/creatures/EnemyBorn.h"
#include "game/mounts/MountAI.h"
#include "game/player/PlayerCtrl.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr engine::Vector3 kPlayerAt{300, 40, 300};

struct Island {
    int areas = 0;
    int creatures = 0;
    int patrolling = 0;
    engine::GameObject* player = nullptr;
};

Island BuildFilledIsland(int times, bool withPlayerCtrl = false) {
    engine::Engine::Reset();
    engine::Log::SetEcho(false);
    engine::InstallUI();
    engine::Random::InitState(11);
    engine::Resources::SetContentRoot(castaway::kContentDir);
    PropData::InitDataConfigs();
    castaway::InstallCreatureContent();
    engine::GameObject::Create("AssetsManager")->AddComponent<AssetsManager>();
    engine::GameObject* bigScene = engine::GameObject::Create("BigScene");
    // The island as the world generator lays it out.
    const castaway::IslandLayout layout = castaway::IslandGenerator::Generate();
    castaway::BuildIsland(bigScene->GetTransform(), layout);
    engine::Transform* points =
        engine::GameObject::Create("EnemyBornPointList", bigScene->GetTransform())->GetTransform();
    castaway::BuildSpawnAreas(points, layout);
    castaway::InstallSpawners(points);
    engine::NavMesh::BuildFromScene();
    engine::GameObject::Create("EnemyList");
    engine::GameObject::Create("DieEnemys");
    engine::GameObject* player = nullptr;
    if (withPlayerCtrl) {
        InstallPlayerContent();
        player = engine::Resources::Instantiate("Player/Player");
    } else {
        player = engine::GameObject::Create("Player");
    }
    player->tag = "Player";
    player->GetTransform()->SetPosition(kPlayerAt);
    Island island;
    island.player = player;
    for (EnemyBorn* area : bigScene->GetComponentsInChildren<EnemyBorn>()) {
        for (EnemyCount& kind : area->enemyBorn)
            kind.maxCount *= times;
        area->InitEnemy();
        ++island.areas;
    }
    // One creature a frame per area, then the fade-ins.
    engine::Engine::RunFor(5.0f + times * 0.5f);
    for (EnemyAI* ai : engine::GameObject::Find("EnemyList")->GetComponentsInChildren<EnemyAI>()) {
        ++island.creatures;
        if (ai->aiState == AIState::Patrol) ++island.patrolling;
    }
    return island;
}

void BM_CreatureFrame(benchmark::State& state) {
    // Built once: the benchmark calls this more than once while it sizes its runs.
    static const Island island = BuildFilledIsland(1);
    for (auto _ : state)
        engine::Engine::Frame();
    state.counters["areas"] = island.areas;
    state.counters["navmesh"] = engine::NavMesh::Built();
    state.counters["creatures"] = island.creatures;
    state.counters["patrolling"] = island.patrolling;
}
BENCHMARK(BM_CreatureFrame)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_CreatureCrowdFrame(benchmark::State& state) {
    const Island island = BuildFilledIsland(static_cast<int>(state.range(0)));
    for (auto _ : state)
        engine::Engine::Frame();
    state.counters["creatures"] = island.creatures;
    state.counters["patrolling"] = island.patrolling;
}
BENCHMARK(BM_CreatureCrowdFrame)->Arg(7)->Arg(14)->Unit(benchmark::kMillisecond)->Iterations(600);

// Kinds that can be owned, one mount each.
constexpr std::array<const char*, 9> kMounts = {"Z_Ankylo",      "Z_Pterosaur", "Z_Velociraptor",
                                                "Z_Triceratops", "Z_Mammoth",   "Z_Sarcosuchus",
                                                "Z_Sinotherium", "Z_DODO",      "Z_Cow"};

void BM_FollowingMountsFrame(benchmark::State& state) {
    const Island island = BuildFilledIsland(1, true);
    const int mounts = static_cast<int>(state.range(0));
    for (int i = 0; i < mounts; ++i) {
        engine::GameObject* mount = engine::Resources::Instantiate(std::string("Mount/") + kMounts[i]);
        auto* brain = mount->GetComponent<MountAI>();
        brain->Teleport(kPlayerAt + engine::Vector3(static_cast<float>(i) * 2 - 8, 0, -6));
        brain->SetMountOrder(Order::Follow);
    }
    engine::Engine::RunFor(2);
    float angle = 0;
    for (auto _ : state) {
        // A 12 m circle at walking pace: the followers keep re-planning and walking.
        angle += engine::Time::deltaTime * 0.35f;
        island.player->GetTransform()->SetPosition(kPlayerAt +
                                                   engine::Vector3(std::cos(angle), 0, std::sin(angle)) * 12);
        engine::Engine::Frame();
    }
    const auto* ctrl = island.player->GetComponent<PlayerCtrl>();
    state.counters["creatures"] = island.creatures;
    state.counters["following"] = ctrl ? static_cast<double>(ctrl->followList.size()) : 0;
}
BENCHMARK(BM_FollowingMountsFrame)->Arg(0)->Arg(9)->Unit(benchmark::kMillisecond)->Iterations(1200);

void BM_FightingMountsFrame(benchmark::State& state) {
    const Island island = BuildFilledIsland(1, true);
    auto* ctrl = island.player->GetComponent<PlayerCtrl>();
    // The player's foes: raptors too tough to fall during the run, close by.
    std::vector<engine::GameObject*> foes;
    for (int i = 0; i < 3; ++i) {
        const engine::Vector3 at = kPlayerAt + engine::Vector3(static_cast<float>(i) * 3 - 3, 0, 5);
        if (engine::GameObject* foe = AssetsManager::instance->GetEnemy("Z_Velociraptor", at, nullptr)) {
            foe->GetComponent<EnemyAI>()->hp = 1000000;
            foes.push_back(foe);
        }
    }
    const int mounts = static_cast<int>(state.range(0));
    for (int i = 0; i < mounts; ++i) {
        engine::GameObject* mount = engine::Resources::Instantiate(std::string("Mount/") + kMounts[i]);
        auto* brain = mount->GetComponent<MountAI>();
        brain->Teleport(kPlayerAt + engine::Vector3(static_cast<float>(i) * 2 - 8, 0, -3));
        brain->SetMountOrder(Order::Follow);
    }
    engine::Engine::RunFor(2);
    int frame = 0;
    for (auto _ : state) {
        // The player fights each foe in turn; the mounts keep chasing and biting.
        if (ctrl && !foes.empty())
            ctrl->optionalEnemys = {foes[static_cast<size_t>(frame / 120) % foes.size()]};
        ++frame;
        engine::Engine::Frame();
    }
    int fighting = 0;
    for (const auto& mount : ctrl ? ctrl->followList : std::vector<engine::Handle<MountAI>>{})
        if (mount &&
            (mount->mountAIState == MountAIState::Chase || mount->mountAIState == MountAIState::Attack))
            ++fighting;
    state.counters["creatures"] = island.creatures;
    state.counters["fighting"] = fighting;
}
BENCHMARK(BM_FightingMountsFrame)->Arg(0)->Arg(9)->Unit(benchmark::kMillisecond)->Iterations(1200);

} // namespace
