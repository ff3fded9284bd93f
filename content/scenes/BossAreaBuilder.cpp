/*
 * Describes the boss arenas in a table and registers a builder for each row; an arena is built
 * when its resource is asked for. BuildArena dresses the root with the row's own function, then
 * adds the walls, the arrival point, the portal home and the boss's spawn area, placed around the
 * arena's centre.
 */
#include "content/scenes/BossAreaBuilder.h"

#include "content/scenes/SceneShapes.h"
#include "content/world/ArenaBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/core/records/EnumNames.h"
#include "game/creatures/EnemyBorn.h"

#include <string>

using engine::Vector3;
using KnapsackModule::PropID;
using namespace SceneShapes;

namespace {

constexpr float kArenaSize = 160;
constexpr float kWallHeight = 12;
// The boss turns up somewhere within this of the middle once the player walks in.
constexpr float kBossRadius = 30;

constexpr engine::Color kPortal{0.45f, 0.85f, 1.0f, 1};

// One row per arena. The name serves twice: for the root object and, after "Scene/", as the
// resource key.
struct Arena {
    const char* name;
    engine::Color wall;
    void (*dress)(engine::Transform*);
    PropID boss;
};

// Must outlive registration: the lambdas in RegisterBossAreas keep references to these rows.
const Arena kArenas[] = {
    {"VolcanoScene",
     {0.35f, 0.22f, 0.18f, 1},
     castaway::ArenaBuilder::BuildVolcanoArena,
     PropID::Z_FieryDragon},
    {"ForestScene", {0.13f, 0.30f, 0.12f, 1}, castaway::ArenaBuilder::BuildForestArena, PropID::Z_Gorilla},
    {"DesertScene", {0.80f, 0.64f, 0.40f, 1}, castaway::ArenaBuilder::BuildDesertArena, PropID::Z_Scorpion},
};

void BuildBossSpawn(engine::Transform* arena, PropID boss) {
    engine::GameObject* area =
        MakeMarker("EnemyBorn_" + std::string(KnapsackModule::EnumName(boss)), arena, Vector3::zero());
    auto* spawner = area->AddComponent<EnemyBorn>();
    spawner->radius = kBossRadius;
    // The radius and the boss entry are both in place before FitTrigger is called.
    spawner->enemyBorn.push_back({boss, 1, 0});
    spawner->FitTrigger();
}

engine::GameObject* BuildArena(const Arena& arena) {
    engine::GameObject* root = engine::GameObject::Create(arena.name);
    engine::Transform* t = root->GetTransform();
    arena.dress(t);
    // Walls are centred 80 out and 1 thick, so the inner faces lie at 79.5; lifting them by half
    // their height puts their feet at 0.
    const float half = kArenaSize / 2;
    MakeBlock("Wall_N", t, {0, kWallHeight / 2, half}, {kArenaSize, kWallHeight, 1}, arena.wall);
    MakeBlock("Wall_S", t, {0, kWallHeight / 2, -half}, {kArenaSize, kWallHeight, 1}, arena.wall);
    MakeBlock("Wall_E", t, {half, kWallHeight / 2, 0}, {1, kWallHeight, kArenaSize}, arena.wall);
    MakeBlock("Wall_W", t, {-half, kWallHeight / 2, 0}, {1, kWallHeight, kArenaSize}, arena.wall);
    // Arrival a few steps short of the boss's ground, facing it; the way home right behind.
    MakeMarker("startPos", t, {0, 0.1f, -kBossRadius - 10});
    engine::GameObject* portals = MakeMarker("BossScenes", t, {0, 0, 0});
    // Going out along -z: boss ground ends at -30, arrival at -40, this portal at -50, wall at
    // -80.
    MakePortal("BigScene", portals->GetTransform(), {0, 0, -kBossRadius - 20}, kPortal);
    BuildBossSpawn(t, arena.boss);
    return root;
}

} // namespace

void RegisterBossAreas() {
    for (const Arena& arena : kArenas)
        engine::Resources::Register(std::string("Scene/") + arena.name,
                                    [&arena] { return BuildArena(arena); });
}
