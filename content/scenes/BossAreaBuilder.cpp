/*
 * Builds three walled arenas from one table: a row of kArenas gives the name, colours and
 * obstacle, and BuildArena uses the same layout for all of them. Registration only stores a
 * builder, so an arena is made when its resource is instantiated.
 */
#include "content/scenes/BossAreaBuilder.h"

#include "content/scenes/SceneShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

#include <string>

using engine::Vector3;
using namespace SceneShapes;

namespace {

constexpr float kArenaSize = 160;
constexpr float kWallHeight = 12;

constexpr engine::Color kPortal{0.45f, 0.85f, 1.0f, 1};

struct Arena {
    const char* name;
    engine::Color ground;
    engine::Color wall;
    // Obstacles across the floor: lava rocks, jungle trunks or dune ridges.
    const char* obstacle;
    Vector3 obstacleSize;
    engine::Color obstacleColor;
};

constexpr Arena kArenas[] = {
    {"VolcanoScene",
     {0.22f, 0.18f, 0.17f, 1},
     {0.35f, 0.22f, 0.18f, 1},
     "LavaRock",
     {6, 4, 6},
     {0.78f, 0.24f, 0.08f, 1}},
    {"ForestScene",
     {0.20f, 0.42f, 0.18f, 1},
     {0.13f, 0.30f, 0.12f, 1},
     "JungleTree",
     {2, 14, 2},
     {0.40f, 0.27f, 0.15f, 1}},
    {"DesertScene",
     {0.90f, 0.78f, 0.52f, 1},
     {0.80f, 0.64f, 0.40f, 1},
     "Dune",
     {14, 3, 8},
     {0.86f, 0.70f, 0.45f, 1}},
};

engine::GameObject* BuildArena(const Arena& arena) {
    engine::GameObject* root = engine::GameObject::Create(arena.name);
    engine::Transform* t = root->GetTransform();
    // Two thick and centred at -1, so the floor's top lies at y = 0, where walls and obstacles
    // stand.
    MakeBlock("Ground", t, {0, -1, 0}, {kArenaSize, 2, kArenaSize}, arena.ground);
    const float half = kArenaSize / 2;
    MakeBlock("Wall_N", t, {0, kWallHeight / 2, half}, {kArenaSize, kWallHeight, 1}, arena.wall);
    MakeBlock("Wall_S", t, {0, kWallHeight / 2, -half}, {kArenaSize, kWallHeight, 1}, arena.wall);
    MakeBlock("Wall_E", t, {half, kWallHeight / 2, 0}, {1, kWallHeight, kArenaSize}, arena.wall);
    MakeBlock("Wall_W", t, {-half, kWallHeight / 2, 0}, {1, kWallHeight, kArenaSize}, arena.wall);
    // Floor positions; each obstacle is lifted by half its height, so a tree of 14 is centred at
    // 7.
    const Vector3 spots[] = {{-40, 0, 20}, {35, 0, 30}, {-25, 0, -15}, {45, 0, -20}, {0, 0, 45}};
    for (const Vector3& spot : spots)
        MakeBlock(arena.obstacle, t, spot + Vector3(0, arena.obstacleSize.y / 2, 0), arena.obstacleSize,
                  arena.obstacleColor);
    // Arrival by the south wall, facing the arena; the way home right behind.
    MakeMarker("startPos", t, {0, 0.1f, -half + 20});
    engine::GameObject* portals = MakeMarker("BossScenes", t, {0, 0, 0});
    // With half = 80 the portal is centred at z = -72 and covers -74 to -70, leaving 10 between it
    // and the arrival at -60, so a player does not land in it.
    engine::GameObject* home =
        MakeTrigger("BigScene", portals->GetTransform(), {0, 1.5f, -half + 8}, {4, 3, 4}, kPortal);
    MakeMarker("Tornado_FX", home->GetTransform(), {0, 0, 0});
    return root;
}

} // namespace

// The lambdas keep a reference to their row, which stays valid because kArenas has static storage;
// a local table would dangle.
void RegisterBossAreas() {
    for (const Arena& arena : kArenas)
        engine::Resources::Register(std::string("Scene/") + arena.name,
                                    [&arena] { return BuildArena(arena); });
}
