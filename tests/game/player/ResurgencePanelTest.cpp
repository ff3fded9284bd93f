/*
 * Kills the player, waits for the window that follows and tries its two ways out. DieAndWait()
 * sets up the death and returns the panel, Tap() presses one of its buttons, and the tests then
 * compare save data, player state and knapsacks. Paying gold revives on the spot with full values
 * and all goods; giving up costs the pocket, leaves values of 30 and moves the player elsewhere.
 * Gold and pocket have to be set before the death, because the window is open once DieAndWait()
 * returns.
 */
#include "game/ui/ResurgencePanel.h"
#include "engine/ui/Text.h"
#include "game/core/JsonMangaer.h"
#include "game/core/PathData.h"
#include "tests/game/player/PlayerFixture.h"

using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

class ResurgencePanelTest : public PlayerFixture {
protected:
    // Dies with that much survival time behind, then waits for the window.
    ResurgencePanel* DieAndWait(int survivalTime) {
        // Set before the death, as the window shows this time and the save's counter is back at 0
        // afterwards.
        Save().survivalTime = survivalTime;
        player->SetHp(-500, false);
        engine::Engine::RunFor(5.2f);
        engine::GameObject* object = engine::GameObject::Find("Canvas/ResurgencePanel");
        // Null when no window came up within the 5.2 seconds, so callers assert on the result
        // before they tap.
        return object ? object->GetComponent<ResurgencePanel>() : nullptr;
    }
    void Tap(const char* button) {
        // A failed ASSERT leaves only this helper; the calling test runs on and fails at its own
        // checks too.
        ASSERT_TRUE(engine::UITestDriver::Tap(std::string("ResurgencePanel/window/") + button)) << button;
        engine::Engine::RunFrames(2);
    }
};

TEST_F(ResurgencePanelTest, SurvivalTimeIsShownInWholeMinutesAndReset) {
    // 119 seconds are 1 whole minute, as the remainder is dropped; 120 would be the first to show
    // 2. The literal pins the format, so the panel can then be compared with SurvivalText itself.
    EXPECT_EQ(ResurgencePanel::SurvivalText(119),
              "<color=#423121>本次存活时间：</color><color=#1c6f34>1</color><color=#423121>分钟</color>");
    ResurgencePanel* panel = DieAndWait(119);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->time_text->text, ResurgencePanel::SurvivalText(119));
    EXPECT_EQ(Save().survivalTime, 0);
}

TEST_F(ResurgencePanelTest, RevivingWithExactlyTheGoldPriceLeavesNoneAndKeepsEverything) {
    Pocket(PropID::M_Wood, 7);
    // The boundary case: gold equal to the price must suffice. The next test holds one coin less
    // and is refused without being charged.
    dataManager->UpdateGold(Variable::resurgenceCoin);
    ASSERT_NE(DieAndWait(0), nullptr);
    // Taken after the fall and before the tap, so the distance covers the revival alone.
    const engine::Vector3 fallenAt = player->GetTransform()->Position();
    Tap(ResurgencePanel::kCoinButton);
    EXPECT_EQ(Save().gold, 0);
    EXPECT_EQ(player->currentState, PlayerState::Idle);
    EXPECT_EQ(Save().hpValue, 100);
    EXPECT_EQ(Save().foodFullValue, 100);
    EXPECT_EQ(Save().moistureValue, 100);
    EXPECT_EQ(KnapsackManager::GetPropCount(*KnapsackManager::Knapsack_Pocket, PropID::M_Wood), 7);
    EXPECT_LT(engine::Vector3::Distance(player->GetTransform()->Position(), fallenAt), 0.5f) << "on the spot";
    EXPECT_FALSE(UIManager::GetExistUIPanel("ResurgencePanel")->ActiveSelf());
    EXPECT_TRUE(joystick->MoveEnabled());
}

TEST_F(ResurgencePanelTest, TooLittleGoldKeepsThePlayerDeadWithTheWindowOpen) {
    dataManager->UpdateGold(Variable::resurgenceCoin - 1);
    ASSERT_NE(DieAndWait(0), nullptr);
    Tap(ResurgencePanel::kCoinButton);
    EXPECT_EQ(Save().gold, Variable::resurgenceCoin - 1);
    EXPECT_EQ(player->currentState, PlayerState::Die);
    EXPECT_TRUE(UIManager::GetExistUIPanel("ResurgencePanel")->ActiveSelf());
}

TEST_F(ResurgencePanelTest, GivingUpKeepsTheEquipmentEmptiesThePocketAndSetsTheValuesToThirty) {
    Equip(0, PropID::W_Iron_Axe);
    Equip(1, PropID::E_Fur_Cap);
    Pocket(PropID::M_Wood, 7);
    Pocket(PropID::C_Apple, 2);
    ASSERT_NE(DieAndWait(0), nullptr);
    // Counted after the death, so saves made while dying stay out. Emptying the pocket, setting
    // the values and moving the player must share one write, or a stop in between could keep half
    // of it.
    const int writes = JsonMangaer::WriteCount(PathData::json_saveModuleData);
    Tap(ResurgencePanel::kCloseButton);
    EXPECT_EQ(JsonMangaer::WriteCount(PathData::json_saveModuleData) - writes, 1);
    const auto& column = KnapsackManager::Knapsack_EquipmentColumn->propDataList;
    EXPECT_EQ(column[0].propID, PropID::W_Iron_Axe);
    EXPECT_EQ(column[1].propID, PropID::E_Fur_Cap);
    for (const auto& slot : KnapsackManager::Knapsack_Pocket->propDataList)
        EXPECT_EQ(slot.propID, PropID::Null);
    EXPECT_EQ(Save().hpValue, 30);
    EXPECT_EQ(Save().foodFullValue, 30);
    EXPECT_EQ(Save().moistureValue, 30);
    EXPECT_EQ(player->currentState, PlayerState::Idle);
    // A fixed place on the map, not the spot of the fall; the tolerance of 1 allows for settling
    // on the ground.
    EXPECT_LT(engine::Vector3::Distance(player->GetTransform()->Position(), {533, 32.2f, 508}), 1.0f);

    // The emptied pocket is on disk too.
    dataManager->saveModuleData = {};
    // The record in memory was blanked just above, so what is checked next can come only from the
    // file.
    dataManager->InitGameModuleData(false);
    EXPECT_EQ(KnapsackManager::GetPropCount(*KnapsackManager::Knapsack_Pocket, PropID::M_Wood), 0);
    EXPECT_EQ(Save().hpValue, 30);
}

} // namespace
