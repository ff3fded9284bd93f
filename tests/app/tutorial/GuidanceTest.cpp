#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/DataManager.h"
#include "game/core/PathData.h"
#include "game/items/Prop3D.h"
#include "game/missions/GuidanceEventPenetrate.h"
#include "game/missions/GuidanceMananger.h"
#include "game/missions/GuideData.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMapIcon3D.h"
#include "tests/app/start/StartFixture.h"
#include "tests/support/ScreenLayout.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

using engine::GameObject;

namespace {

// A continued game at a tutorial step, with the chain's mission of that step current.
class GuidanceTest : public StartFixture {
protected:
    // The pocket's first slots hold these (item, count) pairs.
    void BootAtStep(int guideStep, int currentMission, const std::vector<std::pair<int, int>>& pocket = {}) {
        std::ifstream saved(std::string(CASTAWAY_SOURCE_DIR) +
                            "/tests/scenarios/storage-worn-axe.progress.json");
        nlohmann::json record = nlohmann::json::parse(saved);
        record["guideStep"] = guideStep;
        record["currentMissionList"] = {currentMission};
        auto& slots = record["saveKnapsackDataList"][0]["propDataList"];
        for (auto& slot : slots)
            slot.merge_patch({{"propID", 0}, {"count", 0}, {"hp", 0}});
        for (size_t i = 0; i < pocket.size(); ++i)
            slots[i].merge_patch({{"propID", pocket[i].first}, {"count", pocket[i].second}});
        WriteProgress(record);
        Boot();
        EnterGameWith("continueBt");
    }
    GuidanceMananger& Guide() const { return *GuidanceMananger::instance; }
    bool OverlayShown() const { return Guide()._image && Guide()._image->Enabled(); }
    bool Shown(const char* path) const {
        GameObject* object = harness->Find(path);
        return object && object->ActiveInHierarchy();
    }
    int SavedStep() const { return ReadSave(castaway::SaveKind::Progress)["guideStep"]; }
    // The finger shows and points into the object's rectangle.
    bool FingerOn(const std::string& path) const {
        GameObject* finger = harness->Find("GuidePanel/finger");
        GameObject* target = harness->Find(path);
        return finger && target &&
               ScreenLayout::ScreenRect(target).Contains(ScreenLayout::ScreenRect(finger).Center());
    }
    bool TabOn(const char* path) const {
        GameObject* tab = harness->Find(path);
        return tab && tab->GetComponent<engine::Toggle>()->IsOn();
    }
};

TEST_F(GuidanceTest, AContinuedSaveFollowsItsFirstCurrentMission) {
    BootAtStep(0, 5);
    EXPECT_EQ(GuidanceMananger::GuideStep(), 5);
    EXPECT_EQ(SavedStep(), 5);
}

// Step 4 points at the craft button once the pickaxe's materials are in the pocket, unless a pickaxe
// is there already: then nothing of the tutorial shows.
TEST_F(GuidanceTest, StepFourWithAPickaxeShowsNoGuide) {
    struct Case {
        std::vector<std::pair<int, int>> pocket;
        bool finger;
    };
    const std::vector<Case> cases = {{{{1001, 20}, {1002, 20}}, true},
                                     {{{1001, 20}, {1002, 20}, {4004, 1}}, false}};
    for (const Case& c : cases) {
        BootAtStep(4, 4, c.pocket);
        harness->Wait(1);
        EXPECT_EQ(Shown("GuidePanel/finger"), c.finger) << c.pocket.size();
        EXPECT_FALSE(OverlayShown());
        harness.reset();
    }
}

// At step 2 with the craft screen open the hole sits over the weapons tab: a tap elsewhere is taken by
// the overlay, a tap inside reaches the tab and its release moves exactly one sub-step on.
TEST_F(GuidanceTest, OnlyATouchInsideTheHoleGetsThroughAndMovesOneSubStep) {
    BootAtStep(2, 2, {{1004, 3}, {1002, 3}});
    ASSERT_TRUE(harness->Tap("GamePanel/make_bt"));
    harness->Wait(1);
    ASSERT_EQ(Guide().currentStep, 1);
    ASSERT_TRUE(OverlayShown());
    ASSERT_TRUE(Guide()._eventPenetrate->canTouch);

    ASSERT_TRUE(harness->Tap("MakePanel/bt_items/tab3"));
    harness->Frames(3);
    EXPECT_FALSE(TabOn("MakePanel/bt_items/tab3"));
    EXPECT_EQ(Guide().currentStep, 1);

    ASSERT_TRUE(harness->Press("MakePanel/bt_items/tab2"));
    harness->Frames(3);
    EXPECT_EQ(Guide().currentStep, 1);
    harness->Release();
    harness->Frames(1);
    EXPECT_TRUE(TabOn("MakePanel/bt_items/tab2"));
    EXPECT_EQ(Guide().currentStep, 2);
    harness->Frames(30);
    EXPECT_EQ(Guide().currentStep, 2);
}

// The hole opens from the screen corners and shrinks onto the control; the bubble and the touch come
// 2 x 0.3 s after the highlight starts.
TEST_F(GuidanceTest, TheTextShowsSixTenthsOfASecondAfterTheHighlight) {
    BootAtStep(2, 2, {{1004, 3}, {1002, 3}});
    ASSERT_TRUE(harness->Tap("GamePanel/make_bt"));
    harness->Frames(2);
    ASSERT_TRUE(OverlayShown());
    EXPECT_GT(Guide().HoleRadius(), 900);
    harness->Wait(0.5f);
    EXPECT_FALSE(Shown("GuidePanel/bubbleRoot/bubble"));
    EXPECT_FALSE(Guide()._eventPenetrate->canTouch);
    harness->Wait(0.2f);
    EXPECT_TRUE(Shown("GuidePanel/bubbleRoot/bubble"));
    EXPECT_TRUE(Guide()._eventPenetrate->canTouch);
    // Then it rests on the control (within the last 10 of the shrink), pulsing by 10 either way.
    harness->Wait(1);
    float smallest = 1e9f, largest = 0;
    for (int i = 0; i < 120; ++i) {
        harness->Frames(1);
        smallest = std::min(smallest, Guide().HoleRadius());
        largest = std::max(largest, Guide().HoleRadius());
    }
    EXPECT_NEAR(largest - smallest, 2 * GuidanceMananger::kPulse, 1);
    EXPECT_NEAR((largest + smallest) / 2, Guide()._radius, GuidanceMananger::kPulse + 1);
}

TEST_F(GuidanceTest, AtTheLastStepTheTextShowsAtOnce) {
    BootAtStep(12, 12);
    auto* button = harness->Find("GamePanel/knapsack_bt")->GetComponent<engine::Image>();
    Guide().SetGuideTarget(button, false);
    EXPECT_TRUE(Shown("GuidePanel/bubbleRoot/bubble"));
    EXPECT_TRUE(Guide()._eventPenetrate->canTouch);
    EXPECT_FALSE(Guide()._image->raycastTarget);
}

// At the taming step the berry cell is the next target as soon as the taming screen shows, its very
// first opening included (when it draws its cells before it carries its name).
TEST_F(GuidanceTest, TheTamingScreensFirstOpeningTargetsTheBerries) {
    BootAtStep(10, 10, {{1001, 5}, {2003, 5}});
    ASSERT_FALSE(UIManager::GetExistUIPanel(PathData::UIPanel_TameZooPanel));
    Guide().currentStep = 1;
    ASSERT_TRUE(UIManager::ShowUIPanel(PathData::UIPanel_TameZooPanel));
    harness->Wait(0.5f);
    EXPECT_EQ(Guide().currentStep, 2);
    ASSERT_TRUE(Guide().setTarget);
    EXPECT_EQ(Guide().setTarget->GetGameObject(),
              harness->Find("TameZooPanel/window/knapsackList/group/item1"));
    EXPECT_TRUE(Shown("GuidePanel/finger"));
}

// A highlighted control that leaves the screen before its hole took a touch (a quick tap while the hole
// still shrank) does not leave the player under a dark overlay that takes every touch: it stands down.
TEST_F(GuidanceTest, TheOverlayStandsDownWhenItsControlLeavesTheScreen) {
    BootAtStep(11, 11);
    GameObject* map = harness->Find("GamePanel/map_bt");
    ASSERT_TRUE(map);
    Guide().SetGuideTarget(map->GetComponent<engine::Image>(), false);
    harness->Wait(1);
    ASSERT_TRUE(OverlayShown());
    ASSERT_TRUE(Guide()._eventPenetrate->canTouch);
    // Elsewhere the overlay takes the tap while its control is there.
    ASSERT_TRUE(harness->Tap("GamePanel/task_bt"));
    harness->Wait(0.5f);
    ASSERT_FALSE(Shown("TaskPanel"));

    map->SetActive(false);
    ASSERT_TRUE(harness->Tap("GamePanel/task_bt"));
    harness->Wait(0.5f);
    EXPECT_TRUE(Shown("TaskPanel"));
    EXPECT_FALSE(OverlayShown());
}

// Every screen control a tutorial step highlights is found by its path while its screen is open (the
// HUD's buttons come and go with what the player stands at, so they are left out here).
TEST_F(GuidanceTest, EveryScreenControlOfTheStepsIsFoundOnItsScreen) {
    BootAtStep(13, 13);
    const auto open = [](const std::string& screen) {
        if (screen == PathData::UIPanel_MakePanel || screen == PathData::UIPanel_KnapsackPanel)
            return UIManager::ShowCoreSystemPanel(screen, "") != nullptr;
        return UIManager::ShowUIPanel(screen) != nullptr;
    };
    int checked = 0;
    for (const GuideData& step : Guide().guideDatas) {
        for (const std::string& path : step.images) {
            const std::string screen = path.substr(0, path.find('/'));
            if (path.empty() || screen == PathData::UIPanel_GamePanel) continue;
            // The system panel's tabs are checked with the craft screen in it.
            ASSERT_TRUE(
                open(screen == PathData::UIPanel_CoreSystemPanel ? PathData::UIPanel_MakePanel : screen))
                << path;
            harness->Frames(2);
            EXPECT_TRUE(GameObject::Find(path)) << path;
            ++checked;
        }
    }
    EXPECT_GT(checked, 8);
}

// The bubble opens towards the screen centre: mirrored left-right on the left half and upside down on
// the upper half, its text turned back so that it reads.
TEST_F(GuidanceTest, TheBubbleOpensTowardsTheCentre) {
    BootAtStep(13, 13);
    struct Case {
        engine::Vector2 at;
        bool mirroredLeftRight, upsideDown;
    };
    const std::vector<Case> cases = {{{-600, 300}, true, true},
                                     {{600, 300}, false, true},
                                     {{-600, -300}, true, false},
                                     {{600, -300}, false, false}};
    engine::Transform* text = Guide().guideText->GetTransform();
    engine::Transform* root = text->Parent()->Parent();
    for (const Case& c : cases) {
        Guide().FixTextPos(c.at);
        const engine::Quaternion turn = root->LocalRotation();
        EXPECT_NEAR((turn * engine::Vector3::right()).x, c.mirroredLeftRight ? -1 : 1, 1e-3f)
            << c.at.x << "," << c.at.y;
        EXPECT_NEAR((turn * engine::Vector3::up()).y, c.upsideDown ? -1 : 1, 1e-3f)
            << c.at.x << "," << c.at.y;
        // Root and text together face the reader upright.
        EXPECT_NEAR((text->Rotation() * engine::Vector3::forward()).z, 1, 1e-3f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR((text->Rotation() * engine::Vector3::up()).y, 1, 1e-3f) << c.at.x << "," << c.at.y;
        EXPECT_EQ(root->LocalPosition().x, c.at.x);
    }
}

// A gathering step flags the bush nearest to the player on the map and follows it with a screen
// marker; walking to another bush moves both there.
TEST_F(GuidanceTest, TheNearestTargetOfAWorldStepIsMarked) {
    BootAtStep(0, 0);
    const auto marked = [] {
        std::vector<engine::Transform*> flagged;
        for (Prop3D* prop : GameObject::FindObjectsOfType<Prop3D>())
            if (prop->propID == KnapsackModule::PropID::D_Bush && prop->GetComponent<UIMapIcon3D>())
                flagged.push_back(prop->GetTransform());
        return flagged;
    };
    const auto traced = [](engine::Transform* target) {
        const auto& traces = UIManager::instance->traceUIList;
        return std::any_of(traces.begin(), traces.end(), [&](const auto& t) { return t.target == target; });
    };
    harness->Frames(2);
    std::vector<engine::Transform*> first = marked();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(traced(first[0]));
    const engine::Vector3 player = harness->Find("Player")->GetTransform()->Position();
    for (Prop3D* prop : GameObject::FindObjectsOfType<Prop3D>()) {
        if (prop->propID != KnapsackModule::PropID::D_Bush) continue;
        EXPECT_GE(engine::Vector3::Distance(prop->GetTransform()->Position(), player) + 1e-3f,
                  engine::Vector3::Distance(first[0]->Position(), player));
    }

    // To the bush farthest from the first.
    Prop3D* other = nullptr;
    for (Prop3D* prop : GameObject::FindObjectsOfType<Prop3D>())
        if (prop->propID == KnapsackModule::PropID::D_Bush &&
            (!other ||
             engine::Vector3::Distance(prop->GetTransform()->Position(), first[0]->Position()) >
                 engine::Vector3::Distance(other->GetTransform()->Position(), first[0]->Position())))
            other = prop;
    ASSERT_TRUE(harness->Teleport(other->GetTransform()->Position() + engine::Vector3(1.5f, 0, 0)));
    harness->Frames(3);
    const std::vector<engine::Transform*> now = marked();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0], other->GetTransform());
    EXPECT_TRUE(traced(now[0]));
    EXPECT_FALSE(traced(first[0]));
}

// At the camping-frame step with the frame made, the finger leads from the HUD's inventory button to
// the frame's cell once the inventory is open, and back to the button when the inventory closes
// without the frame picked.
TEST_F(GuidanceTest, TheFingerLeadsFromTheInventoryButtonToTheCampingFrame) {
    BootAtStep(11, 11, {{1001, 3}, {5006, 1}});
    harness->Wait(1);
    EXPECT_EQ(Guide().currentStep, 6);
    EXPECT_TRUE(FingerOn("GamePanel/knapsack_bt"));
    ASSERT_TRUE(harness->Tap("GamePanel/knapsack_bt"));
    harness->Wait(1);
    EXPECT_TRUE(FingerOn("panels/KnapsackPanel/pocketList/group/item1"));
    EXPECT_FALSE(FingerOn("panels/KnapsackPanel/pocketList/group/item0"));

    ASSERT_TRUE(harness->Tap("CoreSystemPanel/close_bt"));
    harness->Wait(1);
    EXPECT_FALSE(Shown("CoreSystemPanel"));
    EXPECT_TRUE(FingerOn("GamePanel/knapsack_bt"));
    ASSERT_TRUE(harness->Tap("GamePanel/knapsack_bt"));
    harness->Wait(1);
    EXPECT_TRUE(FingerOn("panels/KnapsackPanel/pocketList/group/item1"));
}

} // namespace
