/*
 * Checks that the inventory screen turns the saved player values into bar widths, warning
 * animations and number labels. Each test sets values through the data manager, opens the screen,
 * and then changes values and refreshes by event or by direct call. The helpers read the result
 * from named children of a bar.
 */
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/InventoryFixture.h"
#include "game/ui/PageContent_2.h"

namespace {

float FillWidth(engine::Transform* bar) {
    return dynamic_cast<engine::RectTransform*>(bar->Find("value"))->SizeDelta().x;
}

engine::ClipPlayer* Clips(engine::Transform* bar) {
    return bar->Find("value")->GetGameObject()->GetComponent<engine::ClipPlayer>();
}

bool HintShown(engine::Transform* bar) {
    return bar->Find("property_hint_img")->GetGameObject()->ActiveSelf();
}

} // namespace

using KnapsackPanelTest = InventoryFixture;

TEST_F(KnapsackPanelTest, BarsRoundHalvesToTheEvenWidth) {
    SaveModuleData& save = dataManager->saveModuleData;
    save.hpValue = 75;
    save.maxHpValue = 100;
    save.foodFullValue = 50;
    save.maxFoodFullValue = 200;
    save.moistureValue = 0;
    KnapsackPanel* panel = OpenKnapsack();
    // These widths fit a full bar of 170: 0.75 * 170 = 127.5 goes up to 128, while 0.25 * 170 =
    // 42.5 goes down to 42, the even neighbour in both cases.
    EXPECT_FLOAT_EQ(FillWidth(panel->hpProgress.Get()), 128);
    EXPECT_FLOAT_EQ(FillWidth(panel->foodProgress.Get()), 42);
    EXPECT_FLOAT_EQ(FillWidth(panel->moistrueProgress.Get()), 0);
    EXPECT_EQ(panel->hpProgress->Find("progress")->GetGameObject()->GetComponent<engine::Text>()->text,
              "75/100");

    // The second page is given the same bar object, so its update overwrites the width that the
    // panel has just set.
    auto* copy = engine::GameObject::Create("page")->AddComponent<PageContent_2>();
    copy->hpProgress = panel->hpProgress;
    copy->UpdatePlayerProperty();
    EXPECT_FLOAT_EQ(FillWidth(panel->hpProgress.Get()), 206); // 206.25 of 275
}

TEST_F(KnapsackPanelTest, AFallTo20StartsTheWarningOnce) {
    dataManager->saveModuleData.hpValue = 21;
    KnapsackPanel* panel = OpenKnapsack();
    engine::Transform* hp = panel->hpProgress.Get();
    EXPECT_FALSE(HintShown(hp));
    EXPECT_FALSE(Clips(hp)->IsPlaying(KnapsackPanel::kWarningClip));

    // 21 - 1 = 20, the value at which the hint and the warning clip must appear.
    dataManager->UpdatePlayerHp(-1);
    EventListener::Dispatch(PathData::Event_UpdatePlayerProperty);
    EXPECT_TRUE(HintShown(hp));
    EXPECT_TRUE(Clips(hp)->IsPlaying(KnapsackPanel::kWarningClip));
    RunFor(0.25f);
    const float playedFor = Clips(hp)->CurrentTime();
    // The clip has to be visibly under way, or a restart at zero could not be told from continued
    // play.
    ASSERT_GT(playedFor, 0.1f);
    EventListener::Dispatch(PathData::Event_UpdatePlayerProperty);
    panel->UpdatePlayerProperty();
    EXPECT_FLOAT_EQ(Clips(hp)->CurrentTime(), playedFor) << "an unchanged value does not restart the warning";

    dataManager->UpdatePlayerHp(30);
    panel->UpdatePlayerProperty();
    EXPECT_FALSE(HintShown(hp));
    EXPECT_TRUE(Clips(hp)->IsPlaying(KnapsackPanel::kCalmClip));
}

TEST_F(KnapsackPanelTest, ShowsGoldAndCombatValues) {
    // Set before the screen opens, so the first text comes from opening it. The later 5 is added,
    // 345 + 5 = 350, and appears after the event.
    dataManager->UpdateGold(345);
    KnapsackPanel* panel = OpenKnapsack();
    EXPECT_EQ(panel->goldText->text, "345");
    EXPECT_EQ(panel->atkValueText->text, std::to_string(dataManager->saveModuleData.atkValue));
    dataManager->UpdateGold(5);
    EventListener::Dispatch(PathData::Event_UpdateKnapsackPanelPanelGold);
    EXPECT_EQ(panel->goldText->text, "350");
}
