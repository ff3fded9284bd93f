/*
 * Drives two camp screens through the real UI manager: the water device's yield panel and the
 * bed's rest panel. A device record is shared between the save and a scene object, the panel finds
 * it through the building manager's current object, and taps or direct handler calls then change
 * it. Results are read from the live record or save data, from the panel's rows and from disk.
 * Videos answer some frames after they are requested, so the tests run frames before looking at
 * the outcome.
 */
#include "content/buildings/BuildingContent.h"
#include "engine/ui/Text.h"
#include "game/building/BuildMananger.h"
#include "game/building/BuildingData.h"
#include "game/ui/AutoYieldPanel.h"
#include "game/ui/BedRestPanel.h"
#include "game/ui/RewardsFixture.h"

#include <memory>

using engine::GameObject;
using KnapsackModule::PropID;

namespace {

// A water device and a bed standing in the camp, the building manager, and videos watched to the end.
class CampPanelsTest : public RewardsFixture {
protected:
    // Order matters: the base set-up comes first, the building content is installed before the
    // manager is created, and two frames pass before its instance is read.
    void SetUp() override {
        RewardsFixture::SetUp();
        castaway::InstallBuildingContent();
        castaway::CreateBuildMananger(GameObject::Create("Buildings")->GetTransform(), nullptr, nullptr);
        Frames(2);
        build = BuildMananger::instance.Get();
        ASSERT_TRUE(build);
        device = std::make_shared<BuildData>();
        device->propID = PropID::B_WaterDevice;
        // All slots get a product and a full cycle, so the unlock flag is what sets slot 0 apart
        // from the others.
        for (auto& slot : device->AutoYieldDataArr) {
            slot.propID = PropID::C_Water;
            slot.time = BuildMananger::kWaterSeconds;
        }
        device->AutoYieldDataArr[0].isUnlock = true;
        // The save and the scene object hold the same shared record. A test that edits device
        // therefore changes what the panel shows and what gets saved.
        dataManager->saveModuleData.buildData.push_back(device);
        deviceObject = GameObject::Create("B_WaterDevice");
        deviceObject->AddComponent<BuildingData>()->buildData = device;
    }

    AutoYieldPanel* OpenDevice(GameObject* at) {
        // Must be set before the panel is shown, since the panel takes its building from here.
        build->currentObj = at;
        GameObject* screen = UIManager::ShowUIPanel(PathData::UIPanel_AutoYieldPanel);
        Frames(30); // the window has scaled in
        return screen ? screen->GetComponent<AutoYieldPanel>() : nullptr;
    }
    // The name must exist under row i, because the result of Find is used without a check.
    static GameObject* Row(AutoYieldPanel* panel, int i, const std::string& name) {
        return panel->items->GetChild(i)->Find(name)->GetGameObject();
    }
    static float Fill(AutoYieldPanel* panel, int i) {
        return Row(panel, i, "progress")->GetComponent<engine::Image>()->fillAmount;
    }
    int Water() const { return KnapsackManager::GetPropCount(*pocket, PropID::C_Water); }

    BuildMananger* build = nullptr;
    std::shared_ptr<BuildData> device;
    GameObject* deviceObject = nullptr;
};

TEST_F(CampPanelsTest, ASlotThatWaitedPastItsCycleYieldsOneUnitAndStartsAgainFull) {
    device->AutoYieldDataArr[0].time = 0; // the scene's countdown stops at zero, however long it waits
    AutoYieldPanel* panel = OpenDevice(deviceObject);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(Row(panel, 0, "get_bt")->ActiveSelf());
    ASSERT_TRUE(engine::UITestDriver::Tap(Row(panel, 0, "get_bt")));
    EXPECT_EQ(Water(), 1);
    EXPECT_EQ(OnDisk().buildData[0]->AutoYieldDataArr[0].time, BuildMananger::kWaterSeconds);
    EXPECT_EQ(KnapsackManager::GetPropCount(Named(OnDisk(), "背包"), PropID::C_Water), 1);
    // Calls the handler directly, so the result does not depend on whether the button is showing.
    // The slot was just reset to a full cycle, so there is nothing to collect.
    panel->OnGetButtonClick(0);
    EXPECT_EQ(Water(), 1) << "one unit per cycle";
    EXPECT_FLOAT_EQ(Fill(panel, 0), 1.0f);
    // With 90 seconds left the bar is half full, and the label splits them as 1 minute and 30
    // seconds.
    device->AutoYieldDataArr[0].time = 90;
    RunFor(1);
    EXPECT_FLOAT_EQ(Fill(panel, 0), 0.5f);
    EXPECT_EQ(Row(panel, 0, "time")->GetComponent<engine::Text>()->text, "1分30秒");
}

TEST_F(CampPanelsTest, ANewDeviceHasOneOpenSlotAndEachOtherNeedsAVideo) {
    AutoYieldPanel* panel = OpenDevice(deviceObject);
    EXPECT_FALSE(Row(panel, 0, "add")->ActiveSelf());
    for (int i = 1; i < AutoYieldPanel::kSlots; ++i)
        EXPECT_TRUE(Row(panel, i, "add")->ActiveSelf()) << i;
    // Replaces the completing videos of the fixture with failing ones. Slot 2 is used for both
    // attempts, so the video's result is the only thing that differs.
    StartAds(0, VideoResult::Fail);
    panel->OnAddButtonClick(2);
    Frames(2);
    EXPECT_FALSE(device->AutoYieldDataArr[2].isUnlock) << "a failed video changes nothing";
    StartAds(0, VideoResult::Complete);
    panel->OnAddButtonClick(2);
    Frames(2);
    EXPECT_TRUE(device->AutoYieldDataArr[2].isUnlock);
    EXPECT_TRUE(OnDisk().buildData[0]->AutoYieldDataArr[2].isUnlock);
    EXPECT_FALSE(Row(panel, 2, "add")->ActiveSelf());
    EXPECT_TRUE(Row(panel, 2, "icon")->ActiveSelf());
}

TEST_F(CampPanelsTest, ADeviceWithoutARecordLogsAndYieldsNothing) {
    // This object has no BuildingData component, so the panel has no record to work on.
    GameObject* stray = GameObject::Create("B_WaterDevice");
    AutoYieldPanel* panel = OpenDevice(stray);
    ASSERT_TRUE(panel);
    bool logged = false;
    for (const auto& line : engine::Log::Captured())
        logged |= line.text.find("未找到建筑数据") != std::string::npos;
    EXPECT_TRUE(logged);
    // Both handlers must do nothing without a record, and must not fall back on the device that is
    // in the save.
    panel->OnGetButtonClick(0);
    panel->OnAddButtonClick(1);
    EXPECT_EQ(Water(), 0);
    EXPECT_FALSE(device->AutoYieldDataArr[1].isUnlock);
}

TEST_F(CampPanelsTest, RestingAfterAVideoRestoresUpToOneHundredHealth) {
    struct Case {
        int hp, maxHp, expected;
    };
    // Health becomes the smaller of hp + 100 and the maximum: 50 stops at 100, 20 rises to 120
    // under a maximum of 250, and 240 stops at 250.
    for (const Case c : {Case{50, 100, 100}, Case{20, 250, 120}, Case{240, 250, 250}}) {
        dataManager->saveModuleData.hpValue = c.hp;
        dataManager->saveModuleData.maxHpValue = c.maxHp;
        GameObject* screen = UIManager::ShowUIPanel(PathData::UIPanel_BedRestPanel);
        Frames(30);
        ASSERT_TRUE(engine::UITestDriver::Tap(screen->GetTransform()
                                                  ->Find("scaleImg/" + std::string(BedRestPanel::kRestButton))
                                                  ->GetGameObject()));
        Frames(2);
        EXPECT_EQ(dataManager->saveModuleData.hpValue, c.expected) << c.hp << "/" << c.maxHp;
        EXPECT_EQ(OnDisk().hpValue, c.expected);
        // Closes the panel and lets it finish hiding, so the next case opens it from a hidden
        // state.
        screen->GetComponent<BedRestPanel>()->OnCloseClick();
        RunFor(0.5f);
        EXPECT_FALSE(screen->ActiveSelf());
    }
    StartAds(0, VideoResult::Fail);
    // The maximum is still 250 from the last case, so health staying at 30 is due to the failed
    // video and not to the cap.
    dataManager->saveModuleData.hpValue = 30;
    UIManager::ShowUIPanel(PathData::UIPanel_BedRestPanel)->GetComponent<BedRestPanel>()->OnBedRestClick();
    Frames(2);
    EXPECT_EQ(dataManager->saveModuleData.hpValue, 30);
}

} // namespace
