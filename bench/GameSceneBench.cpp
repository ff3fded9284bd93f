// A headless frame of the real game scene: booted, a new game loaded, every spawn area filled and the
// player standing in the middle of the island. The argument multiplies each area's creature numbers,
// so the cost per creature shows whether a frame grows in step with them. The empty island has the
// areas left unfilled.
#include "app/Boot.h"
#include "bench/BenchBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "game/scene/GameScene.h"
#include "game/creatures/AssetsManager.h"
#include "game/creatures/EnemyAI.h"
#include "game/creatures/EnemyBorn.h"
#include "game/player/PlayerCtrl.h"
#include "tests/engine/platform/TempFolder.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <filesystem>

namespace {

constexpr engine::Vector3 kMiddle{300, 0, 300};

bool BootIntoGameScene(const std::filesystem::path& folder) {
    return bench::BootIntoNewGame(folder) && GameScene::instance->player;
}

void PlacePlayerInTheMiddle() {
    engine::Vector3 place{kMiddle.x, 200, kMiddle.z};
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(place, engine::Vector3::down(), hit, 400, ~0u,
                                 engine::Physics::Trigger::Ignore))
        place.y = hit.point.y + 1;
    GameScene::instance->player->GetTransform()->SetPosition(place);
    engine::Engine::RunFor(1);
}

// Fills every area with `times` its numbers; returns the creatures on the island, those the view
// culled included.
int FillSpawnAreas(int times) {
    for (EnemyBorn* area : engine::GameObject::FindObjectsOfType<EnemyBorn>()) {
        for (EnemyCount& kind : area->enemyBorn)
            kind.maxCount *= times;
        area->InitEnemy();
    }
    // One creature a frame per area, then the fade-ins.
    engine::Engine::RunFor(5.0f + times * 0.5f);
    return AssetsManager::EnemyList()->ChildCount();
}

void RunFrames(benchmark::State& state, int times) {
    TempFolder folder;
    if (!BootIntoGameScene(folder.Path())) {
        state.SkipWithError("no game scene");
        return;
    }
    PlacePlayerInTheMiddle();
    const int creatures = times > 0 ? FillSpawnAreas(times) : 0;
    for (auto _ : state)
        engine::Engine::Frame();
    state.counters["creatures"] = creatures;
    btDispatcher* pairs = engine::PhysicsWorld::Instance().World().getDispatcher();
    state.counters["pairs"] = pairs->getNumManifolds();
    state.counters["active"] = static_cast<double>(engine::GameObject::FindObjectsOfType<EnemyAI>().size());
    castaway::Shutdown();
}

void BM_GameSceneFilled(benchmark::State& state) {
    RunFrames(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_GameSceneFilled)->Arg(1)->Arg(7)->Arg(14)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_GameSceneEmptyIsland(benchmark::State& state) {
    RunFrames(state, 0);
}
BENCHMARK(BM_GameSceneEmptyIsland)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
