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

struct Arena {
    const char* name;
    // Obstacles across the floor: lava rocks, jungle trunks or dune ridges.
    const char* obstacle;
    Vector3 obstacleSize;
};

constexpr Arena kArenas[] = {
    {"VolcanoScene", "LavaRock", {6, 4, 6}},
    {"ForestScene", "JungleTree", {2, 14, 2}},
    {"DesertScene", "Dune", {14, 3, 8}},
};

engine::GameObject* BuildArena(const Arena& arena) {
    engine::GameObject* root = engine::GameObject::Create(arena.name);
    engine::Transform* t = root->GetTransform();
    MakeBlock("Ground", t, {0, -1, 0}, {kArenaSize, 2, kArenaSize});
    const float half = kArenaSize / 2;
    MakeBlock("Wall_N", t, {0, kWallHeight / 2, half}, {kArenaSize, kWallHeight, 1});
    MakeBlock("Wall_S", t, {0, kWallHeight / 2, -half}, {kArenaSize, kWallHeight, 1});
    MakeBlock("Wall_E", t, {half, kWallHeight / 2, 0}, {1, kWallHeight, kArenaSize});
    MakeBlock("Wall_W", t, {-half, kWallHeight / 2, 0}, {1, kWallHeight, kArenaSize});
    const Vector3 spots[] = {{-40, 0, 20}, {35, 0, 30}, {-25, 0, -15}, {45, 0, -20}, {0, 0, 45}};
    for (const Vector3& spot : spots)
        MakeBlock(arena.obstacle, t, spot + Vector3(0, arena.obstacleSize.y / 2, 0), arena.obstacleSize);
    // Arrival by the south wall, facing the arena; the way home right behind.
    MakeMarker("startPos", t, {0, 0.1f, -half + 20});
    engine::GameObject* portals = MakeMarker("BossScenes", t, {0, 0, 0});
    engine::GameObject* home =
        MakeTrigger("BigScene", portals->GetTransform(), {0, 1.5f, -half + 8}, {4, 3, 4});
    MakeMarker("Tornado_FX", home->GetTransform(), {0, 0, 0});
    return root;
}

} // namespace

void RegisterBossAreas() {
    for (const Arena& arena : kArenas)
        engine::Resources::Register(std::string("Scene/") + arena.name,
                                    [&arena] { return BuildArena(arena); });
}
