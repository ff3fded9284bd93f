/*
 * Strikes with a worn weapon and compares three records of its durability after each blow: the HUD
 * bar, the saved weapon and the saved knapsack slot. The prepared save has to be written before
 * the boot that loads it. The fixture then keeps the player and the bar for the test body.
 */
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/items/KnapsackManager.h"
#include "game/items/Prop3D.h"
#include "game/player/PlayerCtrl.h"
#include "game/ui/GamePanel.h"
#include "tests/app/start/StartFixture.h"

#include <fstream>

using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

// The shipped island with the rock axe in hand, next to the pine nearest the camp.
class WeaponWearTest : public StartFixture {
protected:
    void SetUp() override {
        std::ifstream prepared(CASTAWAY_SOURCE_DIR "/tests/scenarios/hud-weapon-wear.progress.json");
        WriteProgress(nlohmann::json::parse(prepared));
        Boot();
        EnterGameWith("continueBt");
        ASSERT_TRUE(harness->Teleport({483.48f, 34.5f, 353.1f}));
        harness->Wait(1);
        player = Scene().player.Get();
        ASSERT_TRUE(player && player->currentProp3D);
        bar = harness->Find("GamePanel/atk_bt/hpProgress/hp_value")->GetComponent<engine::Image>();
        ASSERT_TRUE(bar);
    }
    // Returns two frames after isWaitAnimFinish has cleared, so the bar and the save are read once
    // the blow has counted.
    void Strike() {
        player->Pickup();
        ASSERT_TRUE(RunUntil([this] { return !player->isWaitAnimFinish; }, 300));
        harness->Frames(2);
    }

    PlayerCtrl* player = nullptr;
    engine::Image* bar = nullptr;
};

TEST_F(WeaponWearTest, TheWeaponButtonsBarAndTheSavedWeaponFollowEveryStrike) {
    const int fullHp = KnapsackManager::GetPropData(PropID::W_Rock_Axe)->hp;
    EXPECT_FLOAT_EQ(bar->fillAmount, GamePanel::kFullDurability * 150 / static_cast<float>(fullHp));
    // Five strikes cost 5 points each, so from the prepared 150 hp runs 145, 140, 135, 130, 125.
    for (int hp = 145; hp >= 125; hp -= 5) {
        Strike();
        EXPECT_FLOAT_EQ(bar->fillAmount, GamePanel::kFullDurability * static_cast<float>(hp) / fullHp) << hp;
        const auto saved = ReadSave(castaway::SaveKind::Progress);
        EXPECT_EQ(saved["saveWeapon"]["propID"], static_cast<int>(PropID::W_Rock_Axe)) << hp;
        EXPECT_EQ(saved["saveWeapon"]["hp"], hp);
        EXPECT_EQ(saved["saveKnapsackDataList"][1]["propDataList"][0]["hp"], hp);
    }
}

} // namespace
