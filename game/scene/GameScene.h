#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/GameWorld.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Material;
class Transform;
} // namespace engine

class Native_Selfad;

// The root of the game scene. Its children are the main island "BigScene", the mount parking points
// and the areas loaded on demand (the boss areas, mystery-box displays). It shows the HUD, runs the
// one-second survival clock, moves the player between the island and the boss areas and hides
// distant creatures.
class GameScene : public GameWorld {
public:
    static constexpr const char* kMountPointList = "MountPointList";
    // Where the player stands after leaving a boss area, off its teleporter on both horizontal axes.
    static constexpr float kTeleporterOffset = 1.7f;

    static inline engine::Handle<GameScene> instance;

    engine::Handle<engine::GameObject> gamePanel;
    engine::Handle<engine::Transform> croplands;
    engine::Handle<engine::Transform> buildings;
    engine::Handle<engine::Transform> nativeBuildings;
    engine::Handle<engine::Camera> mainCamera;
    // Skies: 0 the boss areas, 1 the volcano, 2 the island.
    std::array<std::shared_ptr<engine::Material>, 3> sdkMaterialArr;
    int moistureTime = 0;
    int foodFullTime = 0;
    int autoGoldTime = 0;
    int cNum = 0;
    int goldInsertTime = 300;
    int rewardTypeNum = 0;
    engine::Handle<engine::Transform> enemyBornPointList;
    float OPPOcount = 0;
    float loop = 30;
    engine::Handle<Native_Selfad> commonicon;
    // Set by the scene when it had to create the application-lifetime objects itself (the game scene
    // entered directly): the saved game is continued.
    bool continueSavedGame = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // One second of the survival clock.
    void SceneTimer();
    void SwitchGameScenePrefabs(const std::string& sceneName) override;
    // The root's child of that name, shown (isFindSameName), or a new one from "Scene/<name>"; none
    // (and an error log) when the resource is missing.
    engine::GameObject* LoadSceneGameObject(const std::string& objName, bool isFindSameName) override;
    void HideSceneGameObject(const std::string& objName) override;
    void HideBigMapEnemy(bool isHide);
    void HideEnemy() override;
    bool IsGameObjectInCameraView(const engine::GameObject* targetObj) const;
    // The HUD's free gold: 500 gold for a watched video.
    void OnGoldBagClick();

    // The boss area the player is in, empty on the main island.
    const std::string& CurrentArea() const { return currentArea; }

private:
    void SetDailyFlags();
    void CountDownProduction();
    void OfferGiftBag();
    void ReturnToIsland();
    void EnterArea(const std::string& sceneName);
    // Puts the player there, on its mount when riding.
    void PlaceTraveller(engine::Vector3 position, engine::Quaternion rotation);
    void ShowBosses(const std::string& sceneName);
    void ReEnableAfterTravel();
    bool OtherPanelShow() const;

    std::string currentArea;
};
