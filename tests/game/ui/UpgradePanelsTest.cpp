/*
 * Drives the pen's upgrade screen and the progress screen that follows it, in a game whose level-2
 * step is replaced by a small known cost. The tests prepare the pocket or the stored level, open
 * the screen, then compare its widgets with the save data in memory and on disk. A successful
 * upgrade is checked in two stages: level and materials change at the tap, the mount capacity only
 * once the progress has run out.
 */
#include "engine/ui/Text.h"
#include "game/building/BuildMananger.h"
#include "game/core/records/PropGetType.h"
#include "game/ui/RewardsFixture.h"
#include "game/ui/UpgradeBuildPanel.h"
#include "game/ui/UpgradeProgressPanel.h"

#include <algorithm>

using engine::GameObject;
using KnapsackModule::PropID;

namespace {

// A new game whose pen (level 1) needs 8 planks and 2 ropes for level 2.
class UpgradePanelsTest : public RewardsFixture {
protected:
    // Matches on the level alone, so the level-2 step of any building in the table gets this cost,
    // while steps of other levels keep theirs.
    void Tweak(nlohmann::json& configs) override {
        for (auto& step : configs["BuildUpgradeDataConfigs"])
            if (step["lv"] == 2) {
                // The two arrays pair up by index, 8 with the plank and 2 with the rope, so they
                // must keep the same length; the last test breaks this on purpose.
                step["propIDArr"] = {static_cast<int>(PropID::M_WoodPlank), static_cast<int>(PropID::M_Rope)};
                step["countArr"] = {8, 2};
            }
    }

    UpgradeBuildPanel* Open() {
        UIManager::ShowUpgradePanel();
        GameObject* screen = UIManager::GetExistUIPanel(PathData::UIPanel_UpgradeBuildPanel);
        Frames(30);
        return screen ? screen->GetComponent<UpgradeBuildPanel>() : nullptr;
    }
    // Slot k follows the order of the step's materials. The returned text still contains its
    // colour tags, which is how the tests tell enough from short.
    static std::string Progress(UpgradeBuildPanel* panel, int k) {
        return panel->items->GetChild(k)
            ->Find("progress")
            ->GetGameObject()
            ->GetComponent<engine::Text>()
            ->text;
    }
    // A building's level is stored as its record's count. This changes memory only, and does
    // nothing when the pen has no record.
    void SetPenLevel(int level) {
        for (auto& record : dataManager->saveModuleData.nativeBuildList)
            if (record.propID == PropID::B_Rail) record.count = level;
    }
    static bool Logged(const std::string& text) {
        const auto& lines = engine::Log::Captured();
        return std::any_of(lines.begin(), lines.end(),
                           [&text](const auto& line) { return line.text.find(text) != std::string::npos; });
    }
};

TEST_F(UpgradePanelsTest, MaterialsShowThePocketCountGreenWhenEnoughAndRedWhenShort) {
    Put(*pocket, 0, PropID::M_WoodPlank, 5);
    // Exactly the needed number counts as enough: 2 of 2 ropes is green, while 5 of 8 planks is
    // red.
    Put(*pocket, 1, PropID::M_Rope, 2);
    UpgradeBuildPanel* panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->title->text, "1级兽栏");
    EXPECT_EQ(Progress(panel, 0), "<color=#B50000>5</color>/8");
    EXPECT_EQ(Progress(panel, 1), "<color=#259A14>2</color>/2");
    EXPECT_FALSE(panel->items->GetChild(2)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(panel->upgrade_bt->ActiveSelf());
    EXPECT_TRUE(panel->hint->ActiveSelf());
    EXPECT_FALSE(panel->ymj->ActiveSelf());
    // The button stays visible when materials are short, so the refusal has to come from the click
    // handler, before anything is spent.
    panel->OnButtonClick(UpgradeBuildPanel::kUpgradeButton);
    EXPECT_EQ(BuildMananger::GetNativeBuildLv(PropID::B_Rail), 1) << "材料不足";
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::M_WoodPlank), 5);
}

TEST_F(UpgradePanelsTest, AtTheHighestLevelOnlyTheMaxMarkShows) {
    SetPenLevel(3);
    UpgradeBuildPanel* panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->title->text, "3级兽栏");
    EXPECT_TRUE(panel->ymj->ActiveSelf());
    EXPECT_FALSE(panel->upgrade_bt->ActiveSelf());
    EXPECT_FALSE(panel->hint->ActiveSelf());
    EXPECT_FALSE(panel->items->GetGameObject()->ActiveSelf());
    // Called directly because the button is hidden at this level; the level must still stay at 3.
    panel->UpgradeBuild();
    EXPECT_EQ(BuildMananger::GetNativeBuildLv(PropID::B_Rail), 3);
}

TEST_F(UpgradePanelsTest, UpgradingSavesTheLevelAtOnceAndRaisesTheCapacityAfterTheProgress) {
    Put(*pocket, 0, PropID::M_WoodPlank, 8);
    Put(*pocket, 1, PropID::M_Rope, 2);
    EXPECT_EQ(dataManager->saveModuleData.mountListCount, 3);
    UpgradeBuildPanel* panel = Open();
    // Counted after the screen is open, so that only writes caused by the tap are compared.
    const int writes = ProgressWrites();
    ASSERT_TRUE(engine::UITestDriver::Tap(panel->upgrade_bt.Get()));
    EXPECT_EQ(ProgressWrites() - writes, 1) << "level and materials in one save";
    const SaveModuleData disk = OnDisk();
    EXPECT_EQ(disk.nativeBuildList.at(0).count, 2);
    EXPECT_EQ(KnapsackManager::GetPropCount(Named(disk, "背包"), PropID::M_WoodPlank), 0);
    GameObject* progress = UIManager::GetExistUIPanel(PathData::UIPanel_UpgradeProgressPanel);
    ASSERT_TRUE(progress && progress->ActiveSelf());
    EXPECT_EQ(progress->GetComponent<UpgradeProgressPanel>()->text->text, "升级兽栏");
    // The two runs bracket the end of the progress: at 4.4 the capacity is still 3, and by 4.6 it
    // is 6 and saved.
    RunFor(4.4f);
    EXPECT_EQ(dataManager->saveModuleData.mountListCount, 3);
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::B_Rail, KnapsackModule::PropGetType::Build), 1)
        << "recorded when the animation ends";
    RunFor(0.2f);
    EXPECT_FALSE(progress->ActiveSelf());
    EXPECT_EQ(dataManager->saveModuleData.mountListCount, 6);
    EXPECT_EQ(OnDisk().mountListCount, 6);
    EXPECT_NE(std::find(UIManager::shownToasts.begin(), UIManager::shownToasts.end(), "兽栏升级成功"),
              UIManager::shownToasts.end());
    // The next opening shows the level-3 step.
    panel = Open();
    EXPECT_EQ(panel->title->text, "2级兽栏");
}

TEST_F(UpgradePanelsTest, AMissingLevelRecordOrUnevenStepRefusesWithAnError) {
    Put(*pocket, 0, PropID::M_WoodPlank, 8);
    Put(*pocket, 1, PropID::M_Rope, 2);
    UpgradeBuildPanel* panel = Open();
    // Removed after opening, so the screen is already filled in when the upgrade finds no level
    // for the pen. Planks must stay at 8 and no progress screen may appear.
    dataManager->saveModuleData.nativeBuildList.clear();
    panel->UpgradeBuild();
    EXPECT_TRUE(Logged("未找到建筑等级"));
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::M_WoodPlank), 8);
    EXPECT_EQ(UIManager::GetExistUIPanel(PathData::UIPanel_UpgradeProgressPanel), nullptr);

    dataManager->saveModuleData.nativeBuildList.emplace_back(PropID::B_Rail, 1);
    auto uneven = BuildMananger::GetNativeBuildUpgradeData(PropID::B_Rail, true);
    ASSERT_TRUE(uneven);
    // Leaves two materials but one count. The panel must log the mismatch and hold no step
    // afterwards.
    uneven->countArr.pop_back();
    panel->InitView(uneven);
    EXPECT_TRUE(Logged("长度数据不对"));
    EXPECT_FALSE(panel->buildUpgradeData);
}

} // namespace
