/*
 * Runs the whole game and checks its main scene from outside. Apart from the first test, which
 * loads the scene directly, the tests write save records, boot, enter through the menu's continue
 * button and then let game time pass through the harness. Results are read back from the live
 * DataManager, the HUD labels, the captured log and the save files, so a value can be checked in
 * memory, on screen and on disk. Records have to be written before booting, and the scene's
 * objects can be used only once the game has been entered.
 */
#include "engine/core/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "engine/render/RenderSettings.h"
#include "game/ads/ADManager.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/PathData.h"
#include "game/creatures/BaseAI.h"
#include "game/player/CameraControls.h"
#include "game/player/PlayerCtrl.h"
#include "game/ui/PopUpPanel.h"
#include "game/ui/UIManager.h"
#include "tests/app/start/StartFixture.h"

#include <cmath>

using castaway::SaveKind;
using engine::GameObject;
using engine::Vector3;

namespace {

class GameSceneTest : public StartFixture {
protected:
    // The accessors look the singleton up on each call instead of keeping a reference, because a
    // test may destroy the managers and have them created again. They dereference it unchecked, so
    // call them only after Boot.
    DataManager& Data() const { return *DataManager::instance; }
    const SaveModuleData& Save() const { return DataManager::instance->saveModuleData; }
    engine::Transform* PlayerBody() const { return Scene().player->GetTransform(); }

    // A saved game with these values, continued from the menu.
    void ContinueWith(const nlohmann::json& progress, const nlohmann::json& system = nullptr) {
        // Both records must be on disk before Boot, which starts the game that reads them. With
        // the default null system value no system record is written.
        WriteProgress(progress);
        if (!system.is_null()) WriteSystem(system);
        Boot();
        EnterGameWith("continueBt");
    }
};

TEST_F(GameSceneTest, EnteredDirectlyItCreatesTheLifetimeObjectsAndContinuesTheSavedGame) {
    WriteProgress({{"gold", 777}, {"hpValue", 55}});
    Boot();
    // No menu and no managers: as if the game scene were the first scene.
    GameObject::DestroyImmediate(GameObject::Find("GameManager"));
    GameObject::DestroyImmediate(GameObject::Find("ADManager"));
    // Destroying the two objects immediately also clears the DataManager singleton, within the
    // same frame. The 777 gold seen later must therefore come from a new read of the save file,
    // not from data left over from Boot.
    ASSERT_FALSE(DataManager::instance);
    engine::SceneManager::LoadScene("GameScene");
    harness->Frames(2);
    ASSERT_TRUE(GameObject::Find("GameManager"));
    ASSERT_TRUE(GameObject::Find("ADManager"));
    ASSERT_TRUE(DataManager::instance);
    ASSERT_TRUE(GameManager::instance);
    EXPECT_EQ(Save().gold, 777);
    EXPECT_EQ(harness->Text("GamePanel/goldText"), "777");
    EXPECT_EQ(harness->Text("GamePanel/hpProgress/progress"), "55/100");
    // They outlive the scene.
    engine::SceneManager::LoadScene("MenuScene");
    harness->Frames(1);
    EXPECT_TRUE(GameObject::Find("GameManager"));
    // Going back to the menu must not add a second GameManager beside the one that survived the
    // scene change.
    EXPECT_EQ(GameObject::FindObjectsOfType<GameManager>().size(), 1u);
}

TEST_F(GameSceneTest, WaterAtElevenFallsToTenAfterElevenSecondsAndHurtsInTheSameTick) {
    // Food starts at 100, so the lost health can only be due to water. Water 11 is one step above
    // the level that hurts.
    ContinueWith({{"moistureValue", 11}, {"foodFullValue", 100}, {"hpValue", 50}});
    // 10.5 s is just short of the 11 s drop, so nothing may have changed yet. One more second
    // makes 11.5 s and takes in exactly one drop: water 11 to 10, food 100 to 99, health 50 to 49.
    harness->Wait(10.5f);
    EXPECT_EQ(Save().moistureValue, 11);
    EXPECT_EQ(Save().hpValue, 50);
    harness->Wait(1);
    EXPECT_EQ(Save().moistureValue, 10);
    EXPECT_EQ(Save().hpValue, 49);
    EXPECT_EQ(Save().foodFullValue, 99);
    // The drop is also saved at once; nothing here quits the game or asks for a save.
    const auto saved = ReadSave(SaveKind::Progress);
    EXPECT_EQ(saved["moistureValue"], 10);
    EXPECT_EQ(saved["hpValue"], 49);
    EXPECT_EQ(harness->Text("GamePanel/hpProgress/progress"), "49/100");
    // Next drop 11 s later, again with a hurt.
    harness->Wait(11);
    EXPECT_EQ(Save().moistureValue, 9);
    EXPECT_EQ(Save().hpValue, 48);
}

TEST_F(GameSceneTest, WellFedAndWateredThereIsNoHurt) {
    // Both values fall from 12 to 11 in the single drop within 11.5 s. That is the lowest level
    // without harm, as the test above loses health on reaching 10.
    ContinueWith({{"moistureValue", 12}, {"foodFullValue", 12}, {"hpValue", 50}});
    harness->Wait(11.5f);
    EXPECT_EQ(Save().moistureValue, 11);
    EXPECT_EQ(Save().foodFullValue, 11);
    EXPECT_EQ(Save().hpValue, 50);
}

TEST_F(GameSceneTest, AGiftBagDueWhileAPanelIsOpenWaitsForTheFirstSecondWithNoPanel) {
    ContinueWith({{"gold", 1}});
    // Three seconds short of the 300 s interval, so the gift bag falls due during the 5 s wait
    // below.
    Scene().autoGoldTime = 297;
    UIManager::ShowPopUpPanel(PopUpType::HINT, "一个问题", {}, {});
    harness->Frames(2);
    ASSERT_TRUE(UIManager::instance->otherPanelShow);
    // Contains searches all captured lines, so earlier ones are dropped before looking for the
    // gift bag message.
    engine::Log::ClearCapture();
    harness->Wait(5);
    EXPECT_FALSE(engine::Log::Contains("gift bag"));
    // The counter keeps running behind the panel: 297 plus 5 s gives at least 302, already past
    // the interval. The bag is held back, not cancelled.
    EXPECT_GE(Scene().autoGoldTime, 302);
    ASSERT_TRUE(harness->Tap(std::string("PopUpPanel/") + PopUpPanel::kCancelButton));
    // Leaves time for the panel to close and its flag to clear. Only then can the next one-second
    // tick hand out the overdue bag.
    harness->Wait(0.6f);
    ASSERT_FALSE(UIManager::instance->otherPanelShow);
    harness->Wait(0.5f);
    EXPECT_TRUE(engine::Log::Contains("gift bag: 0"));
    // The counter starts again from zero when the bag is offered, and does not carry over the
    // seconds by which it was late.
    EXPECT_LE(Scene().autoGoldTime, 1);
    EXPECT_EQ(Scene().goldInsertTime, 300);
}

TEST_F(GameSceneTest, GiftBagKindsRotateOnlyOnTheDomesticMarket) {
    ContinueWith({{"gold", 1}});
    ASSERT_TRUE(ADManager::instance->isGuoNei);
    // The number moves on with each offer, so the first value read is already 1. Four kinds are
    // cycled, and after 3 it wraps to 0.
    for (int expected : {1, 2, 3, 0}) {
        // Setting the counter to the full interval makes the next one-second tick due, which saves
        // waiting 300 s for each kind.
        Scene().autoGoldTime = Scene().goldInsertTime;
        harness->Wait(1);
        EXPECT_EQ(Scene().rewardTypeNum, expected);
        // The player closes the offer; another open panel would hold the next one back.
        UIManager::HidePnael(PathData::GiftBagPanel);
    }
    // The loop leaves the number at 0, so if it still rotated, the next offer would make it 1.
    ADManager::instance->isGuoNei = false;
    Scene().autoGoldTime = Scene().goldInsertTime;
    harness->Wait(1);
    EXPECT_EQ(Scene().rewardTypeNum, 0);
}

TEST_F(GameSceneTest, TwoMinutesInTheGameSceneAreMarkedOnce) {
    ContinueWith({{"gold", 1}});
    // The mark falls between 120.5 s and 121.5 s of play, so the first check must still find false
    // and the second true.
    harness->Wait(120.5f, kLongWaitStep);
    EXPECT_EQ(ReadSave(SaveKind::System)["isAlreadyTwoMinute"], false);
    harness->Wait(1);
    EXPECT_EQ(ReadSave(SaveKind::System)["isAlreadyTwoMinute"], true);
    // The file's modification time shows whether it is written again. The mark must not cause
    // another save in each second that follows.
    const auto written = std::filesystem::last_write_time(harness->SavePath(SaveKind::System));
    harness->Wait(5);
    EXPECT_EQ(std::filesystem::last_write_time(harness->SavePath(SaveKind::System)), written);
    EXPECT_TRUE(Data().saveSystemData.isAlreadyTwoMinute);
}

TEST_F(GameSceneTest, StartSetsTheFreeBoxTimesAndANewDayClearsTheDailyPacks) {
    // The old date makes this launch a new day. The pack flags are mixed so that clearing them is
    // visible, and only one of the two box times is given, which leaves the other empty.
    ContinueWith({{"gold", 1}}, {{"lastEnterGameTime", "2000:01:01"},
                                 {"payGiftBag", {true, true, false, true, true}},
                                 {"weaponMySteryBoxSecond", "12"}});
    const SaveSystemData& system = Data().saveSystemData;
    EXPECT_NE(system.lastEnterGameTime, "2000:01:01");
    // The date keeps the form of the saved one, four digits of year and then colons: ten
    // characters with a colon at index 4.
    EXPECT_EQ(system.lastEnterGameTime.size(), 10u);
    EXPECT_EQ(system.lastEnterGameTime[4], ':');
    EXPECT_EQ(ReadSave(SaveKind::System)["payGiftBag"], nlohmann::json({false, false, false, false, false}));
    // One box time empty: both start from the web clock.
    EXPECT_EQ(system.weaponMySteryBoxSecond, system.equipmentMySteryBoxSecond);
    EXPECT_NE(system.weaponMySteryBoxSecond, "12");
    EXPECT_TRUE(engine::Log::Contains("随机天气 = "));
}

TEST_F(GameSceneTest, ProductionCountsDownOnlyForUnlockedSlotsWithAnItem) {
    // Only the first slot is unlocked, has an item and has time left. Each of the others fails
    // exactly one of these conditions, so a dropped condition shows up in its own slot.
    nlohmann::json slots = nlohmann::json::array();
    slots.push_back({{"isUnlock", true}, {"propID", 2002}, {"time", 5}});
    slots.push_back({{"isUnlock", false}, {"propID", 2002}, {"time", 5}});
    slots.push_back({{"isUnlock", true}, {"propID", 0}, {"time", 5}});
    slots.push_back({{"isUnlock", true}, {"propID", 2002}, {"time", 0}});
    ContinueWith(
        {{"buildData", {{{"propID", 5003}, {"name", "B_WaterDevice"}, {"AutoYieldDataArr", slots}}}}});
    // Three whole seconds pass in 3.5 s, so the running slot goes from 5 to 2. The finished slot
    // must stay at 0 and not go negative.
    harness->Wait(3.5f);
    const auto& yield = Save().buildData.at(0)->AutoYieldDataArr;
    EXPECT_EQ(yield[0].time, 2);
    EXPECT_EQ(yield[1].time, 5);
    EXPECT_EQ(yield[2].time, 5);
    EXPECT_EQ(yield[3].time, 0);
}

TEST_F(GameSceneTest, FreeGoldPaysFiveHundredForAWatchedVideoOnly) {
    ContinueWith({{"gold", 10}});
    // With the default start options the video counts as watched and pays within two frames: 10 +
    // 500 = 510, in memory, on the HUD and in the file.
    Scene().OnGoldBagClick();
    harness->Frames(2);
    EXPECT_EQ(Save().gold, 510);
    EXPECT_EQ(harness->Text("GamePanel/goldText"), "510");
    EXPECT_EQ(ReadSave(SaveKind::Progress)["gold"], 510);
}

TEST_F(GameSceneTest, AFailedVideoPaysNothing) {
    WriteProgress({{"gold", 10}});
    // ContinueWith boots without options, so its steps are repeated here to pass the ones that
    // make the video fail.
    Boot({"--ads", "1", "--ad-result", "fail"});
    EnterGameWith("continueBt");
    Scene().OnGoldBagClick();
    harness->Wait(3);
    EXPECT_EQ(Save().gold, 10);
}

TEST_F(GameSceneTest, LeavingTheVolcanoPutsThePlayerByItsTeleporterFacingIt) {
    ContinueWith({{"gold", 1}});
    Scene().SwitchGameScenePrefabs("VolcanoScene");
    // The switch takes effect within the call: the area can be looked up and checked without a
    // frame passing.
    GameObject* volcano = Scene().GetTransform()->Find("VolcanoScene")->GetGameObject();
    ASSERT_TRUE(volcano->ActiveSelf());
    EXPECT_TRUE(Vector3::Exact(volcano->GetTransform()->LocalPosition(), {700, 0, 0}));
    const Vector3 start = volcano->GetTransform()->Find("startPos")->Position();
    EXPECT_LT(Vector3::Distance(PlayerBody()->Position(), start), 0.01f);
    // The stick is locked during a switch and released within about a second, so the player cannot
    // walk while being moved.
    EXPECT_FALSE(Scene().player->joystick->Enabled());
    harness->Wait(1.1f);
    EXPECT_TRUE(Scene().player->joystick->Enabled());
    EXPECT_FALSE(Scene().bigScene->ActiveSelf());
    EXPECT_EQ(engine::RenderSettings::skybox, Scene().sdkMaterialArr[1]);

    Scene().SwitchGameScenePrefabs("BigScene");
    EXPECT_TRUE(Scene().bigScene->ActiveSelf());
    EXPECT_FALSE(volcano->ActiveSelf());
    EXPECT_EQ(engine::RenderSettings::skybox, Scene().sdkMaterialArr[2]);
    // Two objects share this name. The one under BossScenes is the teleporter on the island; the
    // one found above is the area itself, a child of the game scene.
    const Vector3 teleporter = GameObject::Find("BossScenes/VolcanoScene")->GetTransform()->Position();
    const Vector3 at = PlayerBody()->Position();
    // The player stands 1.7 units off along both x and z and slightly above the teleporter.
    // Looking back at it along that diagonal gives a forward vector of about -0.707 in x and z,
    // which is the negative root of one half below.
    EXPECT_NEAR(at.x - teleporter.x, 1.7f, 1e-3f);
    EXPECT_NEAR(at.z - teleporter.z, 1.7f, 1e-3f);
    EXPECT_NEAR(at.y - teleporter.y, 0.1f, 1e-3f);
    const Vector3 facing = PlayerBody()->Forward();
    EXPECT_NEAR(facing.x, -std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(facing.z, -std::sqrt(0.5f), 1e-3f);
}

TEST_F(GameSceneTest, AfterEachSwitchTheCameraStandsStraightBehindThePlayer) {
    ContinueWith({{"gold", 1}});
    for (const char* area : {"VolcanoScene", "BigScene"}) {
        SCOPED_TRACE(area);
        Scene().SwitchGameScenePrefabs(area);
        const CameraControls* rig = Scene().player->cameraContrlos.Get();
        ASSERT_NE(rig, nullptr);
        ASSERT_TRUE(rig->CameraPivot);
        const float pivotYaw = rig->CameraPivot->GetTransform()->EulerAngles().y;
        const float playerYaw = PlayerBody()->EulerAngles().y;
        // Yaw wraps at 360 degrees, so a plain difference could be wrong: 359.995 against 0.002
        // gives 359.993, while the remainder folds it to -0.007. No frame runs after the switch,
        // so the switch itself must align the camera.
        EXPECT_NEAR(std::remainder(pivotYaw - playerYaw, 360.0f), 0, 0.01f);
    }
}

TEST_F(GameSceneTest, InABossAreaTheIslandCreaturesStayHiddenWhateverTheView) {
    ContinueWith({{"gold", 1}});
    // Walking up to a spawn point and waiting fills the creature list, which the rest of the test
    // relies on.
    ASSERT_TRUE(harness->Goto("EnemyBorn_Z_Velociraptor", 25));
    harness->Wait(3);
    ASSERT_FALSE(Scene().bigMapEnemyList.empty());
    Scene().SwitchGameScenePrefabs("VolcanoScene");
    // One of them right in front of the camera, patrolling.
    GameObject* creature = Scene().bigMapEnemyList.front().Get();
    const engine::Transform* view = engine::Camera::main()->GetTransform();
    // Five units ahead is a place where the view test alone would leave a patrolling creature
    // visible, so only the boss area can be the reason it is hidden.
    creature->GetTransform()->SetPosition(view->Position() + view->Forward() * 5);
    Scene().HideEnemy();
    EXPECT_FALSE(creature->ActiveSelf());
}

TEST_F(GameSceneTest, EnteringTheForestTwiceReusesTheAreaObject) {
    ContinueWith({{"gold", 1}});
    Scene().SwitchGameScenePrefabs("ForestScene");
    engine::Transform* first = Scene().GetTransform()->Find("ForestScene");
    ASSERT_TRUE(first);
    EXPECT_TRUE(Vector3::Exact(first->LocalPosition(), {0, 0, 700}));
    // An instance ID tells the same object from a new one of the same name, which a lookup by name
    // could not do.
    const int id = first->GetGameObject()->GetInstanceID();
    Scene().SwitchGameScenePrefabs("BigScene");
    Scene().SwitchGameScenePrefabs("ForestScene");
    int forests = 0;
    // Find returns just one match, so the children are counted one by one to catch a duplicate
    // area.
    for (int i = 0; i < Scene().GetTransform()->ChildCount(); ++i)
        forests += Scene().GetTransform()->GetChild(i)->GetGameObject()->name == "ForestScene";
    EXPECT_EQ(forests, 1);
    EXPECT_EQ(Scene().GetTransform()->Find("ForestScene")->GetGameObject()->GetInstanceID(), id);
    EXPECT_TRUE(first->GetGameObject()->ActiveSelf());
    EXPECT_EQ(engine::RenderSettings::skybox, Scene().sdkMaterialArr[0]);
}

TEST_F(GameSceneTest, TheIslandIsFoundByTheAreaActuallyLeft) {
    ContinueWith({{"gold", 1}});
    // Forest then volcano loaded: the volcano is the last child, but the player leaves the forest.
    Scene().SwitchGameScenePrefabs("ForestScene");
    Scene().SwitchGameScenePrefabs("BigScene");
    Scene().SwitchGameScenePrefabs("VolcanoScene");
    Scene().SwitchGameScenePrefabs("BigScene");
    Scene().SwitchGameScenePrefabs("ForestScene");
    Scene().SwitchGameScenePrefabs("BigScene");
    // Had the last child been taken as the area left behind, the player would stand beside the
    // volcano's teleporter instead.
    const Vector3 forest = GameObject::Find("BossScenes/ForestScene")->GetTransform()->Position();
    EXPECT_NEAR(PlayerBody()->Position().x - forest.x, 1.7f, 1e-3f);
    EXPECT_NEAR(PlayerBody()->Position().z - forest.z, 1.7f, 1e-3f);
}

TEST_F(GameSceneTest, ReturningToTheIslandWithNoAreaLeftKeepsThePlayerWhereItIs) {
    ContinueWith({{"gold", 1}});
    PlayerBody()->SetPosition({300, 40, 200});
    // Loading and hiding the area directly, without a switch, means the return to the island finds
    // no active area to leave, and so no teleporter to stand by.
    GameObject* box = Scene().LoadSceneGameObject("ForestScene", true);
    ASSERT_TRUE(box);
    Scene().HideSceneGameObject("ForestScene");
    engine::Log::ClearCapture();
    Scene().SwitchGameScenePrefabs("BigScene");
    // An exact comparison works because no frame runs after the position is set, so gravity has no
    // chance to move the player.
    EXPECT_TRUE(Vector3::Exact(PlayerBody()->Position(), {300, 40, 200}));
    EXPECT_TRUE(Scene().bigScene->ActiveSelf());
    for (const auto& line : engine::Log::Captured())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(GameSceneTest, AMissionReachedInAnEarlierSessionIsOfferedOnceTheIslandComesUp) {
    engine::Log::ClearCapture();
    // The record already holds the items the mission asks for, so its goal is met without picking
    // anything up during this session.
    ContinueWith({{"currentMissionList", {0}},
                  {"propTypeDataList", {{{"propID", 1004}, {"count", 4}, {"propGetTyp", 1}}}}});
    // The log was cleared before the game started, so the count covers the whole start. Exactly
    // one line is wanted: none would mean a lost reward, two a repeated offer.
    int offers = 0;
    for (const auto& line : engine::Log::Captured())
        offers += line.text.find("reward panel: 2001x50") != std::string::npos;
    EXPECT_EQ(offers, 1);
}

TEST_F(GameSceneTest, AnUnknownOrMissingAreaLeavesThePlayerOnTheIsland) {
    ContinueWith({{"gold", 1}});
    const Vector3 before = PlayerBody()->Position();
    Scene().SwitchGameScenePrefabs("MoonScene");
    EXPECT_TRUE(engine::Log::Contains("MoonScene"));
    EXPECT_TRUE(Scene().bigScene->ActiveSelf());
    EXPECT_TRUE(Vector3::Exact(PlayerBody()->Position(), before));
    // A switch normally locks the stick, so a rejected area name must not leave it locked, or the
    // player could no longer move.
    EXPECT_TRUE(Scene().player->joystick->Enabled());
}

TEST_F(GameSceneTest, BossesShowInTheirAreaAndHideOnTheIsland) {
    ContinueWith({{"gold", 1}});
    std::vector<GameObject*> bosses;
    // The bosses are made by hand and start hidden, so one that becomes visible was shown by the
    // switch. In the forest that is the gorilla alone.
    for (const char* name : {"Z_FieryDragon", "Z_Gorilla", "Z_Scorpion"}) {
        bosses.push_back(GameObject::Create(name, Scene().enemyList.Get()));
        bosses.back()->SetActive(false);
        Scene().bossList.emplace_back(bosses.back());
    }
    Scene().SwitchGameScenePrefabs("ForestScene");
    EXPECT_FALSE(bosses[0]->ActiveSelf());
    EXPECT_TRUE(bosses[1]->ActiveSelf());
    Scene().SwitchGameScenePrefabs("BigScene");
    for (GameObject* boss : bosses)
        EXPECT_FALSE(boss->ActiveSelf());
}

TEST_F(GameSceneTest, PatrollingCreaturesOutOfViewAreHiddenOthersStay) {
    ContinueWith({{"gold", 1}});
    engine::Camera* camera = Scene().mainCamera.Get();
    ASSERT_TRUE(camera);
    harness->Frames(1);
    const engine::Transform* eye = camera->GetTransform();
    // Registers the new body in the big-map list, since that list is what the hiding works on.
    auto creature = [&](const char* name, Vector3 at, AIState state) {
        GameObject* body = GameObject::Create(name, Scene().enemyList.Get());
        body->AddComponent<BaseAI>()->aiState = state;
        body->GetTransform()->SetPosition(at);
        Scene().bigMapEnemyList.emplace_back(body);
        return body;
    };
    // The four cases separate the conditions: 20 units ahead is in view, 20 behind is not, a
    // chasing creature at that same spot stays, and 900 ahead is in the right direction but too
    // far.
    GameObject* ahead = creature("ahead", eye->Position() + eye->Forward() * 20, AIState::Patrol);
    GameObject* behind = creature("behind", eye->Position() - eye->Forward() * 20, AIState::Patrol);
    GameObject* chasing = creature("chasing", eye->Position() - eye->Forward() * 20, AIState::Chase);
    GameObject* farAway = creature("far", eye->Position() + eye->Forward() * 900, AIState::Patrol);
    harness->Frames(2);
    EXPECT_TRUE(ahead->ActiveSelf());
    EXPECT_FALSE(behind->ActiveSelf());
    EXPECT_TRUE(chasing->ActiveSelf());
    EXPECT_FALSE(farAway->ActiveSelf());
    // In a boss area every big-map creature and the spawn points are away.
    Scene().SwitchGameScenePrefabs("DesertScene");
    // Entering a boss area overrides the exception for chasing creatures; returning to the island
    // brings them back.
    EXPECT_FALSE(chasing->ActiveSelf());
    EXPECT_FALSE(Scene().enemyBornPointList->GetGameObject()->ActiveSelf());
    Scene().SwitchGameScenePrefabs("BigScene");
    EXPECT_TRUE(chasing->ActiveSelf());
    EXPECT_TRUE(Scene().enemyBornPointList->GetGameObject()->ActiveSelf());
}

TEST_F(GameSceneTest, ThePlayerStandsOnTheGroundAndWalksWithTheStick) {
    ContinueWith({{"gold", 1}});
    const Vector3 start = PlayerBody()->Position();
    harness->Wait(1);
    EXPECT_NEAR(PlayerBody()->Position().y, start.y, 0.5f);
    ASSERT_TRUE(harness->Stick(0, 1));
    harness->Wait(1);
    // The stick holds its position until it is changed, so it is centred again before the result
    // is measured.
    harness->Stick(0, 0);
    const Vector3 end = PlayerBody()->Position();
    // Height is set to zero on both points so that sinking or falling does not count as walking.
    EXPECT_GT(Vector3::Distance({end.x, 0, end.z}, {start.x, 0, start.z}), 1.0f);
    EXPECT_NEAR(end.y, start.y, 0.5f);
}

} // namespace
