#include "content/scenes/GameSceneBuilder.h"

#include "content/audio/GameClips.h"
#include "content/scenes/BossAreaBuilder.h"
#include "content/scenes/LifetimeObjects.h"
#include "content/scenes/SceneCanvas.h"
#include "content/scenes/SceneShapes.h"
#include "content/ui/GamePanelBuilder.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Material.h"
#include "game/core/GameScene.h"
#include "game/core/WeatherManager.h"
#include "game/creatures/AssetsManager.h"
#include "game/player/PlayerCtrl.h"
#include "game/ui/SoundManager.h"

#include <memory>
#include <string>

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using namespace SceneShapes;

namespace {

// The camp by the give-up point; the island's ground is at its height until the terrain comes.
constexpr Vector3 kCamp{533, 32.2f, 508};
constexpr float kIslandSize = 600;
constexpr float kGroundTop = 32;
constexpr int kMountPoints = 9;

struct PortalSpot {
    const char* name;
    Vector3 position;
};
constexpr PortalSpot kPortals[] = {
    {"DesertScene", {515, kGroundTop, 470}},
    {"ForestScene", {533, kGroundTop, 465}},
    {"VolcanoScene", {551, kGroundTop, 470}},
};

std::shared_ptr<engine::Material> Sky(const char* name, engine::Color color) {
    auto sky = std::make_shared<engine::Material>(name, "Skybox");
    sky->SetColor(color);
    return sky;
}

// "BigScene": the island's ground with the fixed camp buildings and the creature spawn root.
void BuildIsland(GameScene* scene, Transform* root) {
    GameObject* island = GameObject::Create(GameScene::kBigScene, root);
    scene->bigScene = island;
    MakeBlock("Ground", island->GetTransform(), {kIslandSize / 2, kGroundTop - 1, kIslandSize / 2},
              {kIslandSize, 2, kIslandSize});
    GameObject* fixed = GameObject::Create("nativeBuildings", island->GetTransform());
    scene->nativeBuildings = fixed->GetTransform();
    GameObject* portals = GameObject::Create("BossScenes", fixed->GetTransform());
    for (const PortalSpot& spot : kPortals) {
        GameObject* portal =
            MakeTrigger(spot.name, portals->GetTransform(), spot.position + Vector3(0, 1.5f, 0), {4, 3, 4});
        MakeMarker("Tornado_FX", portal->GetTransform(), {0, 0, 0});
    }
    scene->croplands = GameObject::Create("croplands", fixed->GetTransform())->GetTransform();
    scene->enemyBornPointList =
        GameObject::Create("EnemyBornPointList", island->GetTransform())->GetTransform();
}

// Parking places of the mounts, in a row by the camp.
void BuildMountPoints(GameScene* scene, Transform* root) {
    GameObject* points = GameObject::Create(GameScene::kMountPointList, root);
    scene->mountPointList = points->GetTransform();
    for (int i = 0; i < kMountPoints; ++i)
        MakeMarker("MountPoint_" + std::to_string(i), points->GetTransform(),
                   {500 + 6.0f * static_cast<float>(i), kGroundTop, 540}, 180);
}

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
    auto* camera = rig->GetComponentInChildren<engine::Camera>();
    camera->farClipPlane = 800;
    return camera;
}

void BuildGameScene() {
    const bool createdLifetimeObjects = LifetimeObjects::Ensure();
    GameObject::Create("SoundManager")->AddComponent<SoundManager>(GameClips::All());
    GameObject::Create("AssetsManager")->AddComponent<AssetsManager>();

    GameObject* rootObject = GameObject::Create("GameScene");
    auto* scene = rootObject->AddComponent<GameScene>();
    rootObject->AddComponent<WeatherManager>();
    scene->continueSavedGame = createdLifetimeObjects;
    scene->sdkMaterialArr = {Sky("Sky_Boss", {0.55f, 0.45f, 0.40f, 1}),
                             Sky("Sky_Volcano", {0.45f, 0.18f, 0.10f, 1}),
                             Sky("Sky_Island", {0.53f, 0.78f, 0.96f, 1})};
    scene->skybox = scene->sdkMaterialArr[2];
    BuildIsland(scene, rootObject->GetTransform());
    BuildMountPoints(scene, rootObject->GetTransform());

    scene->buildings = GameObject::Create("Buildings")->GetTransform();
    scene->enemyList = GameObject::Create("EnemyList")->GetTransform();
    scene->dieList = GameObject::Create("DieEnemys")->GetTransform();
    GameObject::Create("EffectList");

    GameObject* canvas = SceneCanvas::Create();
    auto* joystick = BuildJoystick(canvas->GetTransform())->GetComponent<engine::Joystick>();
    scene->player = BuildPlayer(joystick);
    scene->mainCamera = BuildCamera();
}

} // namespace

void RegisterGameScene() {
    RegisterBossAreas();
    engine::SceneManager::RegisterScene("GameScene", BuildGameScene);
}
