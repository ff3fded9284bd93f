/*
 * Runs the game scene on two tracks. A tick each second drains the vitals, counts down production
 * and offers gift bags, while travel requests swap the island for a boss area and back. The travel
 * methods share currentArea: EnterArea sets it, ReturnToIsland empties it, and HideEnemy and
 * ReEnableAfterTravel read it to decide what may be shown or hidden. Entering an area leaves the
 * island object active for one more second, until a delayed call switches it off.
 */
#include "game/scene/GameScene.h"
#include "game/mounts/MountCtrl.h"
#include "game/mounts/MountManager.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/RenderSettings.h"
#include "game/ads/ADManager.h"
#include "game/ads/NativeBridge.h"
#include "game/ads/Native_Selfad.h"
#include "game/core/CalculateUtils.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/LocalTime.h"
#include "game/core/PathData.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/creatures/BaseAI.h"
#include "game/items/KnapsackManager.h"
#include "game/missions/MissionManager.h"
#include "game/player/CameraControls.h"
#include "game/player/PlayerCtrl.h"
#include "game/rewards/MysteryBox.h"
#include "game/rewards/RewardManager.h"
#include "game/scene/AreaNavMesh.h"
#include "game/ui/UIManager.h"

#include <chrono>
#include <cstdio>
#include <utility>

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr int kSecondsPerVitalDrop = 10; // a drop when the counter exceeds this: every 11 s
constexpr int kLowVital = 10;
constexpr int kTwoMinutes = 120;
constexpr int kGiftBagSeconds = 300;
constexpr int kGiftBagKinds = 4;
constexpr int kFreeGold = 500;
constexpr float kTravelSeconds = 1.0f;
constexpr float kTeleporterLift = 0.1f;

// Ties a boss area to its place below the scene root and to its boss. The name serves both as the
// child's name and as the resource name after "Scene/", and boss is compared with the object names
// in bossList.
struct AreaPlacement {
    const char* name;
    Vector3 localPosition;
    const char* boss;
};
constexpr AreaPlacement kAreas[] = {
    {"VolcanoScene", {700, 0, 0}, "Z_FieryDragon"},
    {"ForestScene", {0, 0, 700}, "Z_Gorilla"},
    {"DesertScene", {0, 0, -700}, "Z_Scorpion"},
};

// The result points into the constant table and stays valid. Null means that the name is not a
// boss area, which is how SwitchGameScenePrefabs recognises an unknown destination.
const AreaPlacement* AreaNamed(const std::string& name) {
    for (const AreaPlacement& area : kAreas)
        if (name == area.name) return &area;
    return nullptr;
}

void PlayMusic(std::string_view clip, float volume) {
    if (SoundManager::instance) SoundManager::instance->PlayBgMusic(clip, volume);
}

// Today's device date as "yyyy:MM:dd".
std::string TodayText() {
    const auto days = std::chrono::floor<std::chrono::days>(LocalTime::Now());
    const std::chrono::year_month_day date{days};
    char text[16];
    std::snprintf(text, sizeof text, "%04d:%02u:%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

} // namespace

void GameScene::Awake() {
    instance = this;
    GameWorld::instance = this;
    // Start and EnterArea schedule these two methods by name, so the strings must match the ones
    // passed to InvokeRepeating and Invoke.
    RegisterMethod("SceneTimer", [this] { SceneTimer(); });
    RegisterMethod("ReEnableAfterTravel", [this] { ReEnableAfterTravel(); });
    EventListener::On<KnapsackModule::PropID>(PathData::Event_PropAcquired, &MissionManager::OnPropAcquired);
    if (continueSavedGame && DataManager::instance) DataManager::instance->InitGameModuleData(false);
}

void GameScene::Start() {
    InvokeRepeating("SceneTimer", 1, 1);
    gamePanel = UIManager::ShowUIPanel(PathData::UIPanel_GamePanel);
    // Missions reached before this session are offered once the HUD is there to show them.
    MissionManager::OfferReachedMissions();
    DataManager* data = DataManager::instance.Get();
    MysteryBox::StampEmptyBoxes();
    MysteryBox::MailPendingPrizes();
    if (!mainCamera) mainCamera = engine::Camera::main();
    if (ADManager::instance) ADManager::instance->onEvent("startGame");
    PlayMusic(SoundName::bigSceneMusic, 0.5f);
    if (data) SetDailyFlags();
}

void GameScene::SetDailyFlags() {
    SaveSystemData& system = DataManager::instance->saveSystemData;
    const std::string today = TodayText();
    // The date is compared as text, so the gift bag flags are cleared once when the stored date
    // differs from today's, and entering again on the same day leaves them alone.
    if (system.lastEnterGameTime == today) return;
    system.lastEnterGameTime = today;
    system.payGiftBag.fill(false);
    DataManager::instance->SaveGameData(SaveType::SaveSystemData);
}

void GameScene::OnDestroy() {
    // The pointers are cleared only while they still refer to this scene; another scene's Awake
    // may already have put itself there.
    if (instance.Get() == this) instance.Reset();
    if (GameWorld::instance.Get() == this) GameWorld::instance.Reset();
    try {
        EventListener::Off<KnapsackModule::PropID>(PathData::Event_PropAcquired,
                                                   &MissionManager::OnPropAcquired);
    } catch (const EventListenerError&) {
        // The bus was cleared already (leaving for the menu).
    }
}

void GameScene::Update() {
    const ADManager* ads = ADManager::instance.Get();
    if (!ads || !ads->hasMore) return;
    // The counter runs only while hasMore is set. It restarts each time it reaches loop (30 by
    // default), even when ggtype is not 3 and nothing is refreshed.
    OPPOcount += engine::Time::deltaTime;
    if (OPPOcount < loop) return;
    OPPOcount = 0;
    if (ads->ggtype == 3 && commonicon) commonicon->flushAd();
}

void GameScene::SceneTimer() {
    DataManager* data = DataManager::instance.Get();
    if (!data) return;
    SaveModuleData& save = data->saveModuleData;
    MysteryBox::StampEmptyBoxes();
    CountDownProduction();
    if (++moistureTime > kSecondsPerVitalDrop) {
        moistureTime = 0;
        data->UpdateMoisture(-1);
        // The check follows the drop, so it is made on the same tick as the decrease. Moisture and
        // food are judged separately; when both are low on one tick, SetHp is called twice.
        if (save.moistureValue <= kLowVital && player) player->SetHp(-1, false);
    }
    if (++foodFullTime > kSecondsPerVitalDrop) {
        foodFullTime = 0;
        data->UpdateFoodFull(-1);
        if (save.foodFullValue <= kLowVital && player) player->SetHp(-1, false);
    }
    ++save.survivalTime;
    // The increment stands first in the condition, so the counter that OfferGiftBag also uses goes
    // on after the flag is set. Starting from 0, the flag is set at the count of 121, and the
    // system record is saved only then.
    if (++autoGoldTime > kTwoMinutes && !data->saveSystemData.isAlreadyTwoMinute) {
        data->saveSystemData.isAlreadyTwoMinute = true;
        data->SaveGameData(SaveType::SaveSystemData);
    }
    OfferGiftBag();
}

void GameScene::CountDownProduction() {
    // Relies on SceneTimer having checked that the DataManager exists.
    for (const auto& building : DataManager::instance->saveModuleData.buildData) {
        if (!building) continue;
        // Only an unlocked slot with a product assigned counts down. It stops at 0 and does not go
        // negative.
        for (AutoYieldData& slot : building->AutoYieldDataArr)
            if (slot.isUnlock && static_cast<int>(slot.propID) > 0 && slot.time > 0) --slot.time;
    }
}

bool GameScene::OtherPanelShow() const {
    return UIManager::instance && UIManager::instance->otherPanelShow;
}

void GameScene::OfferGiftBag() {
    // While another panel is open the counter is not reset, so an offer that has come due appears
    // on the first tick after the panel closes.
    if (autoGoldTime < goldInsertTime || OtherPanelShow()) return;
    autoGoldTime = 0;
    goldInsertTime = kGiftBagSeconds;
    UIManager::ShowGiftBag(static_cast<RewardType>(rewardTypeNum));
    // The kind goes round 0, 1, 2, 3, 0 while isGuoNei is set; otherwise the same kind is offered
    // each time.
    if (ADManager::instance && ADManager::instance->isGuoNei)
        rewardTypeNum = (rewardTypeNum + 1) % kGiftBagKinds;
}

void GameScene::OnGoldBagClick() {
    // The gold is granted inside the callback, not by the click itself. The lambda captures
    // nothing, so it does not depend on this scene object when it runs.
    NativeBridge::Instance().ShowVideoAd([] {
        RewardManager::RewardSingle(KnapsackModule::KnapsackManager::Knapsack_Pocket.get(),
                                    {KnapsackModule::PropID::C_Gold, kFreeGold}, true);
        EventListener::Dispatch(PathData::Event_UpdateKnapsackPanelPanelGold);
        EventListener::Dispatch(PathData::Event_UpdateMailPanelGold);
        EventListener::Dispatch(PathData::Event_UpdateGoldText);
    });
}

void GameScene::SwitchGameScenePrefabs(const std::string& sceneName) {
    // An unknown area or a missing resource returns before the sky, the bosses or the camera are
    // touched, so the player stays where they are. An area that is already a child of the root
    // needs no resource check.
    if (sceneName == kBigScene)
        ReturnToIsland();
    else if (!AreaNamed(sceneName)) {
        engine::Log::Error("没有这个区域：" + sceneName);
        return;
    } else if (!GetTransform()->Find(sceneName) && !engine::Resources::Exists("Scene/" + sceneName)) {
        engine::Log::Error("区域资源缺失：Scene/" + sceneName);
        return;
    } else
        EnterArea(sceneName);
    const size_t sky = sceneName == "VolcanoScene" ? 1 : sceneName == kBigScene ? 2 : 0;
    engine::RenderSettings::skybox = sdkMaterialArr[sky];
    ShowBosses(sceneName);
    if (player && player->cameraContrlos) player->cameraContrlos->SetCameraInJustBack();
}

void GameScene::ReturnToIsland() {
    Transform* root = GetTransform();
    // Areas are hidden rather than destroyed, so EnterArea can look them up by name on the next
    // visit. Other children, such as mystery-box displays, are hidden too.
    for (int i = 0; i < root->ChildCount(); ++i) {
        GameObject* child = root->GetChild(i)->GetGameObject();
        if (child->name != kBigScene && child->name != kMountPointList) child->SetActive(false);
    }
    if (bigScene) bigScene->SetActive(true);
    HideBigMapEnemy(false);
    // Only an area actually left has a teleporter to stand by (not a give-up on the island itself).
    const std::string left = std::exchange(currentArea, {});
    // Entering the area replaced the navigation mesh with the area's own, so the island's has to
    // be built again.
    if (bigScene && !left.empty()) AreaNavMesh::Build(*bigScene);
    Transform* portals =
        nativeBuildings ? CalculateUtils::FindChlidInAll(nativeBuildings.Get(), "BossScenes") : nullptr;
    // The teleporters below "BossScenes" carry the names of the areas they lead to, so the area
    // just left picks the one to stand by.
    Transform* teleporter = portals && !left.empty() ? portals->Find(left) : nullptr;
    if (teleporter && player) {
        const Vector3 at = teleporter->Position();
        const Vector3 beside = at + Vector3(kTeleporterOffset, kTeleporterLift, kTeleporterOffset);
        // Points from the player's new place back to the teleporter: with an offset of 1.7 on both
        // axes this is (-1.7, 0, -1.7). The height is left at 0 so that the player does not tilt.
        const Vector3 look(at.x - beside.x, 0, at.z - beside.z);
        PlaceTraveller(beside, engine::Quaternion::LookRotation(look, Vector3::up()));
        MountManager::Instance().UpdateMountPos(beside);
    }
    PlayMusic(SoundName::music_gameScene, 0.3f);
}

// Expects a name from kAreas whose object exists or can be loaded, which SwitchGameScenePrefabs
// checks first. The joystick stays off until ReEnableAfterTravel runs.
void GameScene::EnterArea(const std::string& sceneName) {
    if (player) player->SetJoystickEnable(false);
    Transform* found = GetTransform()->Find(sceneName);
    GameObject* area = found ? found->GetGameObject() : nullptr;
    if (!area) {
        area = engine::Resources::Instantiate("Scene/" + sceneName, GetTransform());
        // Without this name the next visit would not find the area by Find and would load a second
        // one.
        area->name = sceneName;
        area->GetTransform()->SetLocalPosition(AreaNamed(sceneName)->localPosition);
    }
    area->SetActive(true);
    // Set before the delayed call is scheduled, because ReEnableAfterTravel switches the island
    // off only while an area is set.
    currentArea = sceneName;
    AreaNavMesh::Build(*area);
    if (Transform* start = CalculateUtils::FindChlidInAll(area->GetTransform(), "startPos");
        start && player) {
        PlaceTraveller(start->Position(), start->Rotation());
        MountManager::Instance().UpdateMountPos(start->Position());
    }
    Invoke("ReEnableAfterTravel", kTravelSeconds);
    // The island itself stays active for another second, but its creatures and their spawn points
    // go at once.
    HideBigMapEnemy(true);
    PlayMusic(SoundName::music_bossScene, 0.3f);
}

// Uses player directly, so callers must check it first, as both do.
void GameScene::PlaceTraveller(Vector3 position, engine::Quaternion rotation) {
    // A rider travels with its mount.
    if (player->currentState == PlayerState::Ride && player->currentMount)
        player->currentMount->GetTransform()->SetPositionAndRotation(position, rotation);
    else
        player->SetPlayerPosition(position, rotation.EulerAngles());
}

void GameScene::ReEnableAfterTravel() {
    if (player) player->SetJoystickEnable(true);
    // Back on the island within the second: the island stays.
    if (bigScene && !currentArea.empty()) bigScene->SetActive(false);
}

void GameScene::ShowBosses(const std::string& sceneName) {
    if (sceneName == kBigScene) {
        for (const auto& boss : bossList)
            if (boss) boss->SetActive(false);
        return;
    }
    // Not null here, since SwitchGameScenePrefabs returns early for names outside the table. Only
    // the boss of this area is switched on.
    const AreaPlacement* area = AreaNamed(sceneName);
    for (const auto& boss : bossList)
        if (boss && boss->name == area->boss) boss->SetActive(true);
}

GameObject* GameScene::LoadSceneGameObject(const std::string& objName, bool isFindSameName) {
    // Without isFindSameName a new copy is made even when a child of that name exists. The copy
    // gets the plain name, so that HideSceneGameObject can look it up.
    if (isFindSameName) {
        if (Transform* child = GetTransform()->Find(objName)) {
            child->GetGameObject()->SetActive(true);
            return child->GetGameObject();
        }
    }
    GameObject* object = engine::Resources::Instantiate("Scene/" + objName, GetTransform());
    if (object) object->name = objName;
    return object;
}

void GameScene::HideSceneGameObject(const std::string& objName) {
    if (Transform* child = GetTransform()->Find(objName)) child->GetGameObject()->SetActive(false);
}

void GameScene::HideBigMapEnemy(bool isHide) {
    for (const auto& enemy : bigMapEnemyList)
        if (enemy) enemy->SetActive(!isHide);
    if (enemyBornPointList) enemyBornPointList->GetGameObject()->SetActive(!isHide);
}

void GameScene::HideEnemy() {
    // In a boss area the island's creatures stay hidden, whatever the view.
    if (!currentArea.empty()) return;
    for (const auto& enemy : bigMapEnemyList) {
        if (!enemy) continue;
        const BaseAI* ai = enemy->GetComponent<BaseAI>();
        // Only patrolling creatures are switched by the view; in other states they keep their
        // current visibility. The same test shows a hidden one again once it is back in range.
        if (ai && ai->aiState == AIState::Patrol) enemy->SetActive(IsGameObjectInCameraView(enemy.Get()));
    }
}

bool GameScene::IsGameObjectInCameraView(const GameObject* targetObj) const {
    const engine::Camera* camera = mainCamera ? mainCamera.Get() : engine::Camera::main();
    if (!camera || !targetObj) return false;
    const Vector3 view = camera->WorldToViewportPoint(targetObj->GetTransform()->Position());
    // The screen spans 0 to 1 in viewport coordinates, so the limits add a full screen on each
    // side: x = 1.5 is half a screen beyond the right edge and still counts as in view. The depth
    // test excludes what lies behind the camera.
    return view.x > -1 && view.x < 2 && view.y > -1 && view.y < 2 && view.z > camera->nearClipPlane &&
           view.z < camera->farClipPlane;
}
