/*
 * Builds the main game scene: managers, sky and sun, the island with its camp and portals, mount
 * places, containers for buildings and creatures, and finally the canvas, player and camera. The
 * GameScene component is the hub: the steps store what they create in its fields, and later steps
 * read some of them back. That makes the order of calls in BuildGameScene binding.
 * RegisterGameScene hands the builder to the scene manager and registers the boss areas along with
 * it.
 */
#include "content/scenes/GameSceneBuilder.h"

#include "content/audio/GameClips.h"
#include "content/buildings/BuildingContent.h"
#include "content/creatures/CreatureContent.h"
#include "content/scenes/BossAreaBuilder.h"
#include "content/scenes/LifetimeObjects.h"
#include "content/scenes/SceneCanvas.h"
#include "content/scenes/SceneShapes.h"
#include "content/ui/GamePanelBuilder.h"
#include "content/ui/GuidePanelBuilder.h"
#include "content/world/CampBuilder.h"
#include "content/world/IslandBuilder.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Skybox.h"
#include "game/core/SoundManager.h"
#include "game/core/WeatherManager.h"
#include "game/creatures/AssetsManager.h"
#include "game/items/MaterialUtils.h"
#include "game/missions/MissonGuide.h"
#include "game/player/PlayerCtrl.h"
#include "game/scene/AreaNavMesh.h"
#include "game/scene/GameScene.h"
#include "game/ui/JackpotPanel.h"

#include <memory>
#include <string>

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using namespace SceneShapes;

namespace {

// The camp by the give-up point, on the island's flat camp pad.
constexpr Vector3 kCamp{533, 32.2f, 508};
// Side of the fallback ground, which covers 0 to 600 on x and z and so takes in the camp at x 533,
// z 508.
constexpr float kIslandSize = 600;
// Portals, mounts and the fallback ground share the camp's height, so changing kCamp.y moves them
// together with the player's start.
constexpr float kGroundTop = kCamp.y;
constexpr int kMountPoints = 9;

constexpr engine::Color kGrass{0.36f, 0.62f, 0.30f, 1};
constexpr engine::Color kShirt{0.93f, 0.55f, 0.20f, 1};
constexpr engine::Color kSkin{0.95f, 0.78f, 0.62f, 1};

struct PortalSpot {
    const char* name;
    Vector3 position;
    engine::Color color;
};
// The names equal those of the boss arenas registered under "Scene/"; keep both lists in step. The
// portals stand 38 to 43 from the camp towards -z, the way the player faces at the start.
constexpr PortalSpot kPortals[] = {
    {"DesertScene", {515, kGroundTop, 470}, {0.93f, 0.70f, 0.30f, 1}},
    {"ForestScene", {533, kGroundTop, 465}, {0.25f, 0.70f, 0.30f, 1}},
    {"VolcanoScene", {551, kGroundTop, 470}, {0.85f, 0.25f, 0.12f, 1}},
};

// "BigScene": the island (terrain, sea, lake, world resources), the fixed camp buildings and the creature
// spawn areas. Falls back to a flat ground when the island layout cannot be read, so the game still runs.
void BuildIsland(GameScene* scene, Transform* root) {
    GameObject* island = GameObject::Create(GameScene::kBigScene, root);
    scene->bigScene = island;
    const auto layout = castaway::LoadIslandLayout();
    if (layout) {
        castaway::BuildIsland(island->GetTransform(), *layout);
    } else {
        // A slab 2 thick, centred 1 below kGroundTop, so its upper face lies at 32.2, exactly
        // where the player is set down.
        MakeBlock("Ground", island->GetTransform(), {kIslandSize / 2, kGroundTop - 1, kIslandSize / 2},
                  {kIslandSize, 2, kIslandSize}, kGrass);
    }
    GameObject* fixed = GameObject::Create("nativeBuildings", island->GetTransform());
    scene->nativeBuildings = fixed->GetTransform();
    GameObject* portals = GameObject::Create("BossScenes", fixed->GetTransform());
    for (const PortalSpot& spot : kPortals)
        MakePortal(spot.name, portals->GetTransform(), spot.position, spot.color);
    scene->croplands = GameObject::Create("croplands", fixed->GetTransform())->GetTransform();
    scene->enemyBornPointList =
        GameObject::Create("EnemyBornPointList", island->GetTransform())->GetTransform();
    // Without a layout the cropland and spawn containers still exist and are handed to the scene,
    // but they stay empty: no pen, no creatures and no navigation mesh.
    if (layout) {
        castaway::CampBuilder::BuildPen(1, layout->camp, fixed->GetTransform());
        castaway::CampBuilder::BuildCroplands(scene->croplands.Get(), layout->camp);
        castaway::BuildSpawnAreas(scene->enemyBornPointList.Get(), *layout);
        castaway::InstallSpawners(scene->enemyBornPointList.Get());
        // Comes last, when the terrain, the pen and the croplands already hang under the island it
        // is given.
        AreaNavMesh::Build(*island);
    }
}

// Parking places of the mounts, in a row by the camp.
void BuildMountPoints(GameScene* scene, Transform* root) {
    // Nine places 6 apart, from x = 500 to 548, each turned to face -z.
    GameObject* points = GameObject::Create(GameScene::kMountPointList, root);
    scene->mountPointList = points->GetTransform();
    for (int i = 0; i < kMountPoints; ++i)
        MakeMarker("MountPoint_" + std::to_string(i), points->GetTransform(),
                   {500 + 6.0f * static_cast<float>(i), kGroundTop, 540}, 180);
}

// Places an instance of the registered prefab at the camp; the prefab function of the same name
// builds the tree itself. The joystick is scene UI, which the prefab cannot know, so it is
// connected here.
PlayerCtrl* BuildPlayer(engine::Joystick* joystick) {
    GameObject* body = engine::Resources::Instantiate("Player/Player");
    body->name = "Player";
    body->GetTransform()->SetPosition(kCamp);
    body->GetTransform()->SetEulerAngles({0, 180, 0});
    auto* player = body->GetComponent<PlayerCtrl>();
    player->joystick = joystick;
    return player;
}

engine::Camera* BuildCamera() {
    GameObject* rig = engine::Resources::Instantiate("Player/CameraRig");
    rig->name = "CameraPivot";
    // The camera component sits on the pivot's child "Main Camera", not on the rig's root, hence
    // the search through the children.
    auto* camera = rig->GetComponentInChildren<engine::Camera>();
    camera->farClipPlane = 800;
    return camera;
}

void BuildGameScene() {
    // False when "GameManager" is already alive, as after the menu scene, which ensures it too;
    // true when this scene had to create it. The result becomes continueSavedGame.
    const bool createdLifetimeObjects = LifetimeObjects::Ensure();
    GameObject::Create("SoundManager")->AddComponent<SoundManager>(GameClips::All());
    GameObject::Create("AssetsManager")->AddComponent<AssetsManager>();
    GameObject::Create("MaterialUtils")->AddComponent<MaterialUtils>();

    GameObject* rootObject = GameObject::Create("GameScene");
    auto* scene = rootObject->AddComponent<GameScene>();
    rootObject->AddComponent<WeatherManager>();
    scene->continueSavedGame = createdLifetimeObjects;
    scene->sdkMaterialArr = {engine::Skybox::Areas(), engine::Skybox::Volcano(), engine::Skybox::Island()};
    // Index 2 is the island sky in the list just above; reordering that list changes what the
    // scene opens with.
    engine::RenderSettings::skybox = scene->sdkMaterialArr[2];
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<engine::Light>();
    BuildIsland(scene, rootObject->GetTransform());
    BuildMountPoints(scene, rootObject->GetTransform());

    scene->buildings = GameObject::Create("Buildings")->GetTransform();
    // Needs BuildIsland to have run, since that is what fills croplands and nativeBuildings.
    castaway::CreateBuildMananger(scene->buildings.Get(), scene->croplands.Get(),
                                  scene->nativeBuildings.Get());
    scene->enemyList = GameObject::Create("EnemyList")->GetTransform();
    scene->dieList = GameObject::Create("DieEnemys")->GetTransform();
    // Unlike the two lists before it, this one is not stored in the scene object; its name is what
    // identifies it.
    GameObject::Create("EffectList");
    GameObject::Create("MissonGuide")->AddComponent<MissonGuide>();

    GameObject* canvas = SceneCanvas::Create();
    // The canvas comes before the joystick, and the joystick before the player that takes it.
    auto* joystick = BuildJoystick(canvas->GetTransform())->GetComponent<engine::Joystick>();
    scene->player = BuildPlayer(joystick);
    scene->mainCamera = BuildCamera();
    engine::Resources::Instantiate(JackpotPanel::kCameraObject, rootObject->GetTransform())->name =
        JackpotPanel::kCameraObject;
    GuidePanelBuilder::Create(canvas->GetTransform());
}

} // namespace

void RegisterGameScene() {
    // Registered together with the scene, so that the arenas the portals are named after exist as
    // resources before it loads.
    RegisterBossAreas();
    engine::SceneManager::RegisterScene("GameScene", BuildGameScene);
}
