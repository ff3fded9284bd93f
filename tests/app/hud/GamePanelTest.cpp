/*
 * Plays the in-game HUD inside a running game and checks what it shows and what it changes. SetUp
 * boots with a small save, enters the game and keeps the GamePanel in hud. The tests then change
 * the live save, dispatch EventListener events, tap through the harness or call the panel
 * directly, and read the result from objects, toasts, captured log lines or the save file. Some
 * effects appear only after frames have run, so the harness calls between acting and checking are
 * part of the tests. The log capture outlives a single test, and so SetUp clears it.
 */
#include "game/ui/GamePanel.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITestDriver.h"
#include "game/ads/ADManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/core/Variable.h"
#include "game/items/KnapsackManager.h"
#include "game/mounts/MountCtrl.h"
#include "game/player/CameraControls.h"
#include "game/player/PlayerCtrl.h"
#include "game/ui/SmallMap.h"
#include "game/ui/UIManager.h"
#include "tests/app/start/StartFixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using castaway::SaveKind;
using engine::GameObject;
using engine::Transform;
using KnapsackModule::ItemGridData;
using KnapsackModule::KnapsackManager;
using KnapsackModule::PropGetType;
using KnapsackModule::PropID;

namespace {

// True only when the object and all its parents are active. Null counts as hidden, so an
// expectation of false also passes for an object that was not found; where that matters, the tests
// assert the pointer first or use ActiveSelf.
bool Active(const GameObject* object) {
    return object && object->ActiveInHierarchy();
}

// Counts captured lines that contain the fragment, not occurrences: a line holding it twice adds
// one. A short fragment also matches longer lines, so "reward panel: 2001x50" would count a line
// that goes on with " 2002x2".
int CountLog(std::string_view fragment) {
    return static_cast<int>(
        std::count_if(engine::Log::Captured().begin(), engine::Log::Captured().end(),
                      [&](const auto& line) { return line.text.find(fragment) != std::string::npos; }));
}

class GamePanelTest : public StartFixture {
protected:
    // The order matters: the save has to exist before the game boots and continues from it, and
    // the panel can be looked up only once the game has been entered.
    void SetUp() override {
        // Log lines of the tests before do not count.
        engine::Log::ClearCapture();
        WriteProgress({{"gold", 120}, {"hpValue", 90}});
        Boot();
        EnterGameWith("continueBt");
        hud = harness->Find("GamePanel")->GetComponent<GamePanel>();
        ASSERT_NE(hud, nullptr);
    }

    // A reference to the live data, so tests can write fields through it. Such a write draws
    // nothing by itself; a redraw call, an event or a frame has to follow before the HUD is read.
    SaveModuleData& Save() const { return DataManager::instance->saveModuleData; }
    // Passes null along instead of failing, for a null parent as well as for a missing child.
    // Together with Active, a missing child then reads as hidden.
    GameObject* Child(Transform* parent, const char* name) const {
        Transform* child = parent ? parent->Find(name) : nullptr;
        return child ? child->GetGameObject() : nullptr;
    }
    // The part of a bar whose width stands for the value. The cast gives null if that child has no
    // RectTransform.
    engine::RectTransform* Fill(Transform* bar) const {
        return dynamic_cast<engine::RectTransform*>(bar->Find("value"));
    }
    engine::ClipPlayer* Pulse(Transform* bar) const {
        return Fill(bar)->GetGameObject()->GetComponent<engine::ClipPlayer>();
    }
    KnapsackModule::KnapsackData& Column() const { return *KnapsackManager::Knapsack_EquipmentColumn; }
    // Reads the fill fraction straight from the image. The weapon tests below expect 0.64, not 1,
    // for a full gauge.
    float DurabilityOf(GameObject* button) const {
        return button->GetTransform()
            ->Find("hpProgress/hp_value")
            ->GetGameObject()
            ->GetComponent<engine::Image>()
            ->fillAmount;
    }
    // Compares whole texts, unlike CountLog, so the wording must match exactly.
    int ToastsWith(const std::string& text) const {
        return static_cast<int>(
            std::count(UIManager::shownToasts.begin(), UIManager::shownToasts.end(), text));
    }

    GamePanel* hud = nullptr;
};

TEST_F(GamePanelTest, HealthFallingToTwentyStartsTheLoopAndShowsTheMarkAndRisingHidesIt) {
    // UpdatePlayerHp takes a change, not a target, so the difference to the current value is
    // passed. With health at 90 this is 21 - 90 = -69, which leaves 21, one above the limit.
    DataManager::instance->UpdatePlayerHp(21 - Save().hpValue);
    Transform* bar = hud->hpProgress.Get();
    harness->Wait(1);
    EXPECT_FALSE(Active(Child(bar, "property_hint_img")));
    EXPECT_FALSE(Pulse(bar)->IsPlaying());

    DataManager::instance->UpdatePlayerHp(-1);
    EXPECT_EQ(harness->Text("GamePanel/hpProgress/progress"), "20/100");
    EXPECT_TRUE(Pulse(bar)->IsPlaying("property_value_loop"));
    EXPECT_TRUE(Active(Child(bar, "property_hint_img")));
    // The same value shown again does not restart anything.
    harness->Wait(0.3f);
    // The clip's time serves as the witness: a restart would set it back, so an equal time before
    // and after the redraw shows that the loop was left running.
    const float loopTime = Pulse(bar)->CurrentTime();
    hud->UpdatePlayerProperty();
    EXPECT_FLOAT_EQ(Pulse(bar)->CurrentTime(), loopTime);

    // Back to 21, the first value above the limit: the loop gives way to the clip that plays once.
    DataManager::instance->UpdatePlayerHp(1);
    EXPECT_TRUE(Pulse(bar)->IsPlaying("property_value_once"));
    EXPECT_FALSE(Active(Child(bar, "property_hint_img")));
}

TEST_F(GamePanelTest, LowFullnessAndWaterShowTheirIconsOverThePlayersHead) {
    Transform* heads = hud->propertyImgs.Get();
    ASSERT_NE(heads, nullptr);
    // Food and water are also changed by a difference, here down to 15 and 10. Child 0 is the food
    // icon and child 1 the water icon, and each is checked while the other changes or stays.
    DataManager::instance->UpdateFoodFull(15 - Save().foodFullValue);
    EXPECT_TRUE(heads->GetChild(0)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(heads->GetChild(1)->GetGameObject()->ActiveSelf());
    DataManager::instance->UpdateMoisture(10 - Save().moistureValue);
    EXPECT_TRUE(heads->GetChild(1)->GetGameObject()->ActiveSelf());
    DataManager::instance->UpdateFoodFull(50);
    EXPECT_FALSE(heads->GetChild(0)->GetGameObject()->ActiveSelf());
    // The icons sit above the player on the screen (once the camera has settled).
    harness->Wait(3);
    // The expected place is a point 2 units above the player's position, projected by the main
    // camera, and the icons may be off by one unit on each axis.
    const engine::Vector3 head = Scene().player->GetTransform()->Position() + engine::Vector3(0, 2, 0);
    const engine::Vector3 expected = engine::Camera::main()->WorldToScreenPoint(head);
    EXPECT_NEAR(heads->Position().x, expected.x, 1);
    EXPECT_NEAR(heads->Position().y, expected.y, 1);
}

TEST_F(GamePanelTest, ABiteShowsTheHitArrowTowardTheAttackerForASecond) {
    // Find gives null for the hidden arrow, so the pointer has to be looked up again after the
    // hit.
    GameObject* arrow = harness->Find("GamePanel/damageIndicator/arrow");
    ASSERT_EQ(arrow, nullptr) << "hidden until a hit";
    const Transform* body = GameScene::instance->player->GetTransform();
    // A creature bites from the player's right.
    EventListener::Dispatch(PathData::Event_ShowIndicator, body->Position() + body->Right() * 3);
    arrow = harness->Find("GamePanel/damageIndicator/arrow");
    ASSERT_NE(arrow, nullptr);
    const float turn = harness->Find("GamePanel/damageIndicator")->GetTransform()->LocalEulerAngles().z;
    // Euler angles may come back as 270 instead of -90. The remainder folds both into one value:
    // 270 - 360 = -90.
    EXPECT_NEAR(std::remainder(turn, 360.0f), -90, 1);
    harness->Wait(1.1f);
    EXPECT_FALSE(Active(arrow));
}

TEST_F(GamePanelTest, BarWidthsRoundHalvesToEven) {
    hud->width = 410;
    struct Case {
        int value;
        float width;
    };
    // The width is 410 * value / 100, rounded. The values ending in 5 land on halves: 5 gives 20.5
    // and becomes 20, 15 gives 61.5 and becomes 62, 25 gives 102.5 and becomes 102, 35 gives 143.5
    // and becomes 144. Rounding halves up would give 21 and 103 instead.
    for (const Case& c :
         {Case{5, 20}, Case{15, 62}, Case{25, 102}, Case{35, 144}, Case{100, 410}, Case{0, 0}}) {
        Save().moistureValue = c.value;
        hud->UpdatePlayerProperty();
        EXPECT_FLOAT_EQ(Fill(hud->moistrueProgress.Get())->SizeDelta().x, c.width) << c.value;
    }
}

TEST_F(GamePanelTest, AMissionWhoseRewardWasTakenStopsTheLinesAfterIt) {
    Save().currentMissionList = {0, 1, 2};
    // 2 is the state of a mission whose reward has been taken. It stands second of three, so the
    // third must stay hidden as well, though nothing has been taken there.
    Save().everyDayMissionList[1] = 2;
    Save().propTypeDataList.emplace_back(PropID::M_Rock, 3, PropGetType::Gether);
    hud->UpdateMissionLines();
    Transform* lines = hud->missionItems.Get();
    ASSERT_GE(lines->ChildCount(), 1);
    EXPECT_TRUE(Active(lines->GetChild(0)->GetGameObject()));
    EXPECT_EQ(harness->Text("GamePanel/missionItems"), "采集3根树枝 0/3");
    for (int i = 1; i < lines->ChildCount(); ++i)
        EXPECT_FALSE(Active(lines->GetChild(i)->GetGameObject())) << i;
    EXPECT_EQ(CountLog("reward panel:"), 0);
}

TEST_F(GamePanelTest, AReachedMissionOffersItsRewardsAndTakingThemMovesTheChainOn) {
    Save().currentMissionList = {0};
    // Five branches are gathered for a goal of three, and the line still reads 3/3: the shown
    // count stops at the goal. Going through SavePlayerPropData, and not writing the list
    // directly, is what brings up the offer.
    KnapsackManager::SavePlayerPropData(PropID::M_Branch, 5, PropGetType::Gether);
    Transform* line = hud->missionItems->GetChild(0);
    EXPECT_TRUE(Active(Child(line, "done")));
    EXPECT_EQ(harness->Text("GamePanel/missionItems"), "采集3根树枝 3/3");
    EXPECT_EQ(CountLog("reward panel: 2001x50"), 1);
    EXPECT_EQ(hud->lastMissionID, 0);

    // Taking the reward marks the mission as 2 in memory and on disk, removes it from the list and
    // puts at least one other mission on offer.
    hud->OnMissionRewardTaken(0);
    EXPECT_EQ(Save().everyDayMissionList[0], 2);
    const auto saved = ReadSave(SaveKind::Progress);
    EXPECT_EQ(saved["everyDayMissionList"][0], 2);
    const auto& offered = Save().currentMissionList;
    EXPECT_EQ(std::count(offered.begin(), offered.end(), 0), 0);
    EXPECT_FALSE(offered.empty());
    // The story of the mission follows a moment later.
    harness->Wait(0.8f);
    EXPECT_TRUE(Active(GameObject::Find("DialogPanel")));
}

TEST_F(GamePanelTest, TheNextMissionsRewardWaitsUntilTheStoryDialogIsRead) {
    Save().currentMissionList = {0};
    // The rocks come in while mission 0 alone is on offer. They are already counted when the next
    // mission arrives, so that one is reached as soon as the first reward is taken.
    KnapsackManager::SavePlayerPropData(PropID::M_Rock, 3, PropGetType::Gether);
    KnapsackManager::SavePlayerPropData(PropID::M_Branch, 3, PropGetType::Gether);
    hud->OnMissionRewardTaken(0);
    // The log line marks the request, not the opening: it is there at once, while RewardPanel
    // stays closed until the dialog has been read.
    ASSERT_EQ(CountLog("reward panel: 2001x50 2002x2"), 1);
    harness->Wait(1.5f);
    GameObject* dialog = GameObject::Find("DialogPanel");
    EXPECT_TRUE(Active(dialog));
    EXPECT_FALSE(Active(GameObject::Find("RewardPanel")));
    // Three lines, one click each; the reward opens once the window has closed.
    for (int click = 0; click < 3; ++click) {
        ASSERT_TRUE(harness->Tap("DialogPanel"));
        harness->Wait(0.1f);
    }
    harness->Wait(0.5f);
    EXPECT_FALSE(Active(dialog));
    EXPECT_TRUE(Active(GameObject::Find("RewardPanel")));
}

TEST_F(GamePanelTest, RedrawingTheLinesShowsAReachedMissionAndOffersNothing) {
    Save().currentMissionList = {0};
    // Written straight into the list, past SavePlayerPropData. The redraw must show the mission as
    // done without offering anything, or each redraw could open the reward again.
    Save().propTypeDataList.emplace_back(PropID::M_Branch, 5, PropGetType::Gether);
    hud->UpdateMissionLines();
    EXPECT_TRUE(Active(Child(hud->missionItems->GetChild(0), "done")));
    EXPECT_EQ(harness->Text("GamePanel/missionItems"), "采集3根树枝 3/3");
    EXPECT_EQ(CountLog("reward panel:"), 0);
}

TEST_F(GamePanelTest, AMissionReachedWhileTheHudIsHiddenStillOffersItsRewards) {
    Save().currentMissionList = {0};
    // Hidden before the branches arrive, so the offer cannot depend on the panel being active.
    // Showing the panel again redraws the line, and the count staying at 1 proves that no second
    // offer is made.
    hud->GetGameObject()->SetActive(false);
    KnapsackManager::SavePlayerPropData(PropID::M_Branch, 3, PropGetType::Gether);
    EXPECT_EQ(CountLog("reward panel: 2001x50"), 1);
    hud->GetGameObject()->SetActive(true);
    EXPECT_EQ(harness->Text("GamePanel/missionItems"), "采集3根树枝 3/3");
    EXPECT_EQ(CountLog("reward panel: 2001x50"), 1);
}

TEST_F(GamePanelTest, NoMissionOnOfferReadsNoMission) {
    Save().currentMissionList.clear();
    hud->UpdateMissionLines();
    EXPECT_EQ(harness->Text("GamePanel/missionItems"), "无任务");
}

TEST_F(GamePanelTest, FoldingTheMissionListShrinksItAndMirrorsItsButton) {
    ASSERT_TRUE(harness->Tap("GamePanel/m_list_bt"));
    EXPECT_FALSE(hud->isMissionListOpen);
    // 92 by 50 is the folded size. The button is mirrored by a scale of -1 on x, and the second
    // tap must undo both.
    EXPECT_FLOAT_EQ(hud->missionLines->SizeDelta().x, 92);
    EXPECT_FLOAT_EQ(hud->missionLines->SizeDelta().y, 50);
    EXPECT_FLOAT_EQ(hud->m_list_bt->GetTransform()->LocalScale().x, -1);
    ASSERT_TRUE(harness->Tap("GamePanel/m_list_bt"));
    EXPECT_TRUE(hud->isMissionListOpen);
    EXPECT_GT(hud->missionLines->SizeDelta().y, 50);
    EXPECT_FLOAT_EQ(hud->m_list_bt->GetTransform()->LocalScale().x, 1);
}

TEST_F(GamePanelTest, OnlyThePacksTakenTodayAreHidden) {
    // There are five flags for four packs: pack i follows flag i + 1. Flag 2 therefore hides pack
    // 1, while flag 0, though true, hides nothing.
    DataManager::instance->saveSystemData.payGiftBag = {true, false, true, false, false};
    hud->UpdateGiftBagBts();
    Transform* packs = hud->giftBag_bts.Get();
    ASSERT_EQ(packs->ChildCount(), 4);
    const std::vector<bool> visible = {true, false, true, true};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(packs->GetChild(i)->GetGameObject()->ActiveSelf(), visible[static_cast<size_t>(i)]) << i;
}

TEST_F(GamePanelTest, AnEmptySecondWeaponSlotDoesNothingAndRidingRefusesWithAToast) {
    Column().propDataList[Variable::viceWeaponIndex] = ItemGridData();
    // A copy of the whole column, so the comparison after the click would notice a change in any
    // slot, not just in the weapon slots.
    const auto before = Column().propDataList;
    hud->OnButtonClick("viceWeapon_bt");
    EXPECT_EQ(Column().propDataList, before);
    EXPECT_EQ(ToastsWith("骑乘状态下，无法切换武器"), 0);

    // The second argument is the count and the fourth the remaining durability, here one axe with
    // 60 left. The slot has to be filled, otherwise the refusal could not be told from the empty
    // case above.
    Column().propDataList[Variable::viceWeaponIndex] = ItemGridData(PropID::W_Rock_Axe, 1, 2, 60, 2);
    Scene().player->currentState = PlayerState::Ride;
    hud->OnButtonClick("viceWeapon_bt");
    harness->Frames(1);
    EXPECT_EQ(ToastsWith("骑乘状态下，无法切换武器"), 1);
    EXPECT_EQ(Column().propDataList[Variable::viceWeaponIndex].propID, PropID::W_Rock_Axe);
}

TEST_F(GamePanelTest, TheSecondWeaponTakesTheHandAndTheButtonsFollow) {
    // Remembered before the swap, since the weapon in hand must end up in the second slot and not
    // be lost. The saved weapon has to change along with the main slot.
    const PropID inHand = Column().propDataList[Variable::mainWeaponIndex].propID;
    Column().propDataList[Variable::viceWeaponIndex] = ItemGridData(PropID::W_Rock_Axe, 1, 2, 60, 2);
    hud->UpdateGameCtrlMainButton();
    EXPECT_TRUE(Active(hud->viceWeapon_bt.Get()));
    ASSERT_TRUE(harness->Tap("GamePanel/viceWeapon_bt"));
    EXPECT_EQ(Column().propDataList[Variable::mainWeaponIndex].propID, PropID::W_Rock_Axe);
    EXPECT_EQ(Column().propDataList[Variable::viceWeaponIndex].propID, inHand);
    EXPECT_EQ(Save().saveWeapon->propID, PropID::W_Rock_Axe);
    const auto definition = KnapsackManager::GetPropData(PropID::W_Rock_Axe);
    // The gauge is 0.64 times the remaining share of the definition's hp. A weapon at half its
    // durability would therefore show 0.32.
    EXPECT_FLOAT_EQ(DurabilityOf(hud->atk_bt.Get()), 0.64f * 60 / static_cast<float>(definition->hp));
}

TEST_F(GamePanelTest, BareHandsAlwaysShowTheFullFill) {
    // Fists do not wear, so the stored hp must not matter. Zero would otherwise give an empty
    // gauge and 500 might overfill it.
    for (int hp : {0, 1, 500}) {
        Save().saveWeapon = ItemGridData(PropID::W_Fist, 1, 0, hp, 0);
        hud->UpdateGameCtrlMainButton();
        EXPECT_FLOAT_EQ(DurabilityOf(hud->atk_bt.Get()), 0.64f) << hp;
    }
}

TEST_F(GamePanelTest, TheQuickConsumableFeedsThePlayerAndShowsWhatIsLeft) {
    Column().propDataList[Variable::consumableIndex] = ItemGridData(PropID::C_Berry, 3, 4, 0, 4);
    Save().foodFullValue = 50;
    hud->UpdateGameCtrlMainButton();
    EXPECT_EQ(harness->Text("GamePanel/consumable_bt/count"), "x3");
    ASSERT_TRUE(harness->Tap("GamePanel/consumable_bt"));
    EXPECT_GT(Save().foodFullValue, 50);
    EXPECT_EQ(harness->Text("GamePanel/consumable_bt/count"), "x2");
}

TEST_F(GamePanelTest, TheMountBarNeverGoesBelowZeroWidth) {
    auto* fill = dynamic_cast<engine::RectTransform*>(hud->mountProgress->GetChild(0));
    struct Case {
        float hp;
        float width;
    };
    // The full width is 134 for 100 of 100, so 50 gives 67. Health of -30 would come to -40.2 and
    // has to be held at 0.
    for (const Case& c : {Case{-30, 0}, Case{0, 0}, Case{50, 67}, Case{100, 134}}) {
        EventListener::Dispatch(PathData::Event_UpdateMountProgress, c.hp, 100.0f);
        EXPECT_FLOAT_EQ(fill->SizeDelta().x, c.width) << c.hp;
    }
    EventListener::Dispatch(PathData::Event_UpdateMountProgressPanel, true);
    EXPECT_TRUE(Active(hud->mountProgress->Parent()->GetGameObject()));
}

TEST_F(GamePanelTest, ContextEventsShowTheirButtons) {
    struct Case {
        const std::string* event;
        GameObject* button;
    };
    for (const Case& c : {Case{&PathData::Event_UpdateTameButtonUpActive, hud->tame_bt.Get()},
                          Case{&PathData::Event_UpdateMoveButtonUpActive, hud->moveBuilding_bt.Get()},
                          Case{&PathData::Event_UpdateInteractiveButtonUpActive, hud->interactive_bt.Get()},
                          Case{&PathData::Event_UpdateRotateButtonUpActive, hud->rotateBuiding_bt.Get()},
                          Case{&PathData::Event_UpdateFlyButtonUpActive, hud->fly_bt.Get()},
                          Case{&PathData::Event_UpdateFollowButtonUpActive, hud->follow_bt.Get()},
                          Case{&PathData::Event_UpdateExitFollowButtonUpActive, hud->exitFollow_bt.Get()},
                          Case{&PathData::Event_UpdatePickButtonUpActive, hud->pickUpButton.Get()}}) {
        // Each row switches its button on and off again, so one row leaves nothing visible that
        // could help the next.
        EventListener::Dispatch(*c.event, true);
        EXPECT_TRUE(Active(c.button)) << *c.event;
        EventListener::Dispatch(*c.event, false);
        EXPECT_FALSE(Active(c.button)) << *c.event;
    }
    // No pick-up while riding; the ride button's last child marks riding.
    Scene().player->currentState = PlayerState::Ride;
    EventListener::Dispatch(PathData::Event_UpdatePickButtonUpActive, true);
    EXPECT_FALSE(Active(hud->pickUpButton.Get()));
    // This event carries two flags: the button's visibility and the riding mark. ActiveSelf reads
    // the mark's own switch, apart from its parents.
    EventListener::Dispatch(PathData::Event_UpdateRideButtonUpActive, true, true);
    Transform* ride = hud->ride_bt->GetTransform();
    EXPECT_TRUE(Active(hud->ride_bt.Get()));
    EXPECT_TRUE(ride->GetChild(ride->ChildCount() - 1)->GetGameObject()->ActiveSelf());
}

TEST_F(GamePanelTest, BuildingAndDeleteModesSwapTheButtons) {
    EventListener::Dispatch(PathData::Event_SwitchBuildingModel, true);
    EXPECT_TRUE(Active(hud->buildingPanel.Get()));
    EXPECT_TRUE(Active(hud->put_bt.Get()) && Active(hud->exitBuild_bt.Get()) &&
                Active(hud->deleteModel_bt.Get()));
    EXPECT_FALSE(Active(hud->atk_bt.Get()) || Active(hud->knapsack_bt.Get()));
    EXPECT_TRUE(hud->buildingModel_bt->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf());
    // The rotate button is asked for first, so that its absence after the switch to delete mode is
    // the work of that mode and not just its starting state.
    EventListener::Dispatch(PathData::Event_UpdateRotateButtonUpActive, true);
    EventListener::Dispatch(PathData::Event_SwitchDeleteModel, true);
    EXPECT_TRUE(hud->deleteModel_bt->GetTransform()->GetChild(2)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Active(hud->deleteBuilding_bt.Get()));
    EXPECT_FALSE(Active(hud->rotateBuiding_bt.Get()));
    // Building mode is left while delete mode is still on, and the normal buttons must return all
    // the same.
    EventListener::Dispatch(PathData::Event_SwitchBuildingModel, false);
    EXPECT_TRUE(Active(hud->atk_bt.Get()) && Active(hud->knapsack_bt.Get()));
    EXPECT_FALSE(Active(hud->buildingPanel.Get()) || Active(hud->put_bt.Get()));
}

TEST_F(GamePanelTest, InteractingWithNoBuildingScreenSaysSoAndUnknownButtonsAreLogged) {
    hud->OnButtonClick("interactive_bt");
    harness->Frames(1);
    EXPECT_EQ(ToastsWith("暂无该界面"), 1);
    hud->OnButtonClick("no_such_bt");
    EXPECT_EQ(CountLog("未知按钮名称：no_such_bt"), 1);
}

TEST_F(GamePanelTest, EachButtonNameReachesItsOwnAction) {
    // A null panel or log skips that check, so a row names only the effect its button should have.
    // The unknown-name check runs for each row.
    struct Case {
        const char* button;
        const char* panel; // the screen it opens, or none
        const char* log;   // the request it logs, or none
    };
    for (const Case& c :
         {Case{"knapsack_bt", "KnapsackPanel", nullptr}, Case{"make_bt", "MakePanel", nullptr},
          Case{"debug_bt", "DebugPanel", nullptr}, Case{"weapon_bt", nullptr, "gift bag: 3"},
          Case{"food_bt", nullptr, "gift bag: 2"}, Case{"material_bt", nullptr, "gift bag: 1"}}) {
        // Cleared for each row, because the counts below are meant for this one click.
        engine::Log::ClearCapture();
        hud->OnButtonClick(c.button);
        harness->Frames(1);
        if (c.panel) {
            EXPECT_TRUE(Active(GameObject::Find(c.panel))) << c.button;
        }
        if (c.log) {
            EXPECT_EQ(CountLog(c.log), 1) << c.button;
        }
        EXPECT_EQ(CountLog("未知按钮名称"), 0) << c.button;
        // Closes what the click opened, so that the next row starts from the plain HUD.
        UIManager::HideCoreSystemPanel();
        if (c.panel) UIManager::HidePnael(c.panel);
    }
}

TEST_F(GamePanelTest, FlyButtonsClimbAndSinkWhileHeldAndLevelOffWhenLetGo) {
    GameObject* body = GameObject::Create("Mount");
    auto* mount = body->AddComponent<MountCtrl>();
    // The fly buttons act on the player's current mount, so it is set before the first press.
    // Rising adds 0.05 and tilts the head to -25; sinking uses the same amounts with opposite
    // signs. Release stops the change and levels the head.
    Scene().player->currentMount = mount;
    EventListener::Dispatch(PathData::Event_UpdateFlyButtonUpActive, true);
    ASSERT_TRUE(harness->Press("GamePanel/flyRise_bt"));
    EXPECT_TRUE(mount->isChangeHeight);
    EXPECT_FLOAT_EQ(mount->changeValue, 0.05f);
    EXPECT_FLOAT_EQ(mount->headAngle, -25);
    harness->Release();
    EXPECT_FALSE(mount->isChangeHeight);
    EXPECT_FLOAT_EQ(mount->headAngle, 0);
    ASSERT_TRUE(harness->Press("GamePanel/flyFall_bt"));
    EXPECT_FLOAT_EQ(mount->changeValue, -0.05f);
    EXPECT_FLOAT_EQ(mount->headAngle, 25);
    harness->Release();
    EXPECT_FALSE(mount->isChangeHeight);
}

TEST_F(GamePanelTest, TheCameraTurnsWithTheFingerThatPressedTheBackgroundOnly) {
    Transform* pivot = GameObject::Find("CameraPivot")->GetTransform();
    const float yaw = pivot->EulerAngles().y;
    const engine::Vector2 empty{960, 620};
    engine::Input::TouchDown(4, empty);
    harness->Frames(1);
    EXPECT_EQ(hud->dragTouch, 4);
    // A second finger goes down while the first is held. dragTouch must keep id 4, the finger that
    // started the drag, and not take the newest one.
    engine::Input::TouchDown(7, {1100, 600});
    harness->Frames(1);
    EXPECT_EQ(hud->dragTouch, 4);
    // Moves finger 4 by 12 units a frame, 120 in all, while finger 7 rests, so the change in yaw
    // can only come from the first finger.
    for (int i = 1; i <= 10; ++i) {
        engine::Input::TouchMove(4, empty + engine::Vector2(12.0f * static_cast<float>(i), 0));
        harness->Frames(1);
    }
    EXPECT_NE(pivot->EulerAngles().y, yaw);
    // Both fingers are lifted before the check; -1 means that no finger is dragging.
    engine::Input::TouchUp(4, empty);
    engine::Input::TouchUp(7, {1100, 600});
    harness->Frames(2);
    EXPECT_EQ(hud->dragTouch, -1);
}

TEST_F(GamePanelTest, TheAdTimedGiftBagOpensTheMaterialBag) {
    ADManager::instance->ggtype = 2;
    // A nearly spent countdown saves waiting for the full period. When it runs out, the bag opens
    // and the counter starts again from the period of the current type; the margin of 0.1 allows
    // for frames that run after the restart.
    hud->scdlbcount = 0.05f;
    harness->Frames(6);
    EXPECT_GT(hud->scdlbcount, GamePanel::kGiftBagEveryType2 - 0.1f);
    EXPECT_EQ(CountLog("gift bag: 1"), 1);
    ADManager::instance->ggtype = 3;
    hud->scdlbcount = 0.01f;
    harness->Frames(2);
    EXPECT_GT(hud->scdlbcount, GamePanel::kGiftBagEveryType3 - 0.1f);
    // The log is not cleared in between, so 2 is the first opening plus this one. More than that
    // would mean that the bag opened on several frames.
    EXPECT_EQ(CountLog("gift bag: 1"), 2);
}

TEST_F(GamePanelTest, RedPointsFollowMailSignInAndMissions) {
    KnapsackManager::AddPropInEail(PropID::M_Wood, 3);
    KnapsackManager::AddPropInEail(PropID::M_Rock, 2);
    DataManager::instance->saveSystemData.isSignin = false;
    Save().currentMissionList = {0, 1};
    harness->Frames(1);
    EXPECT_TRUE(Active(harness->Find("GamePanel/mail_bt/redPoint")));
    // The number counts mails, not items: two mails holding five items between them read 2.
    EXPECT_EQ(harness->Text("GamePanel/mail_bt/redPoint"), "2");
    EXPECT_TRUE(Active(harness->Find("GamePanel/signin_bt/redPoint")));
    EXPECT_EQ(harness->Text("GamePanel/task_bt/redPoint"), "2");
    DataManager::instance->saveSystemData.isSignin = true;
    Save().currentMissionList.clear();
    harness->Frames(1);
    EXPECT_FALSE(Active(harness->Find("GamePanel/signin_bt/redPoint")));
    EXPECT_FALSE(Active(harness->Find("GamePanel/task_bt/redPoint")));
}

TEST_F(GamePanelTest, AVideoRefillsTheChosenVitalAndSavesIt) {
    Save().moistureValue = 12;
    // The refill goes up to the maximum, whatever was left, and is expected in memory, in the
    // saved progress and on the bar.
    hud->WatchVideoToAddProperty("water");
    harness->Frames(2);
    EXPECT_EQ(Save().moistureValue, Save().maxMoistureValue);
    EXPECT_EQ(ReadSave(SaveKind::Progress)["moistureValue"], Save().maxMoistureValue);
    EXPECT_EQ(harness->Text("GamePanel/moistrueProgress/progress"), "100/100");
}

TEST_F(GamePanelTest, TheInventorysPlusBesideABarRefillsItForAVideo) {
    Save().hpValue = 40;
    ASSERT_TRUE(harness->Tap("GamePanel/knapsack_bt"));
    harness->Frames(2);
    // The same refill as above, reached through the inventory's own button and for health.
    ASSERT_TRUE(harness->Tap("KnapsackPanel/hp_add_bt"));
    harness->Frames(2);
    EXPECT_EQ(Save().hpValue, Save().maxHpValue);
    EXPECT_EQ(ReadSave(SaveKind::Progress)["hpValue"], Save().maxHpValue);
}

TEST_F(GamePanelTest, OneScreenMarkerPerTargetUnderTheIndicator) {
    GameObject* target = GameObject::Create("Target");
    target->GetTransform()->SetPosition(Scene().player->GetTransform()->Position() +
                                        engine::Vector3(0, 0, 30));
    engine::Image* marker = UIManager::AddUITrace(target->GetTransform(), TraceType::Door);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetGameObject()->name, "traceUI");
    EXPECT_EQ(marker->GetTransform()->Parent(), hud->indicator.Get());
    // A target that already has a marker gets null, not a second marker. After RemoveUITrace and
    // one frame it can be marked again, even with another trace type.
    EXPECT_EQ(UIManager::AddUITrace(target->GetTransform(), TraceType::Door), nullptr);
    UIManager::RemoveUITrace(target->GetTransform());
    harness->Frames(1);
    EXPECT_NE(UIManager::AddUITrace(target->GetTransform(), TraceType::MainTask), nullptr);
}

TEST_F(GamePanelTest, AnObjectMadeWhereADestroyedTargetWasGetsItsOwnMarker) {
    // Markers already there (the tutorial's world target) stay as they are.
    const auto countMarkers = [this] {
        int markers = 0;
        // Looks at the direct children of the indicator and counts them by the name that
        // AddUITrace gives its markers.
        for (int i = 0; i < hud->indicator->ChildCount(); ++i)
            markers += hud->indicator->GetChild(i)->GetGameObject()->name == "traceUI";
        return markers;
    };
    harness->Frames(1);
    const int before = countMarkers();
    // Made and destroyed in turn, the targets mostly take the place of the one before.
    for (int i = 0; i < 20; ++i) {
        GameObject* target = GameObject::Create("Target");
        // A new object may receive the address of the one just destroyed. If the old entry still
        // answered for that address, this call would return null as it does for a marked target;
        // twenty rounds make such a reuse likely.
        ASSERT_NE(UIManager::AddUITrace(target->GetTransform(), TraceType::Door), nullptr) << i;
        GameObject::DestroyImmediate(target);
    }
    // Markers of destroyed targets do not pile up.
    harness->Frames(1);
    // Twenty markers were added, and after one frame only one of them may be left.
    EXPECT_EQ(countMarkers(), before + 1);
}

TEST_F(GamePanelTest, TheSmallMapScrollsUnderTheFixedPlayerMarker) {
    SmallMap* map = hud->smallMap.Get();
    ASSERT_NE(map, nullptr);
    harness->Frames(1);
    const engine::Vector3 at = Scene().player->GetTransform()->Position();
    const engine::Vector2 size{map->map_img->GetRect().width, map->map_img->GetRect().height};
    // The player's marker stands still, so the map moves the opposite way. If MapPoint gave (40,
    // -25), the image would sit at (-40, 25).
    const engine::Vector2 expected = -SmallMap::MapPoint(at, size);
    EXPECT_NEAR(map->map_img->AnchoredPosition().x, expected.x, 0.01f);
    EXPECT_NEAR(map->map_img->AnchoredPosition().y, expected.y, 0.01f);
    EXPECT_TRUE(map->map_img->GetTransform()->Find("land"));
}

} // namespace
