/*
 * Checks the guide that leads the player to whatever a mission asks for, on the running game. Each
 * test hands the guide a mission, runs a frame or two and looks at the outcome. Gathering, hunting
 * and crafting at a standing building put marks on a target in the world, while other missions
 * open a panel with the right item selected or end in a toast. The guide and the UI manager are
 * shared instances, so what a test reads is the state its own steps left in them.
 */
#include "game/missions/MissonGuide.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/DataManager.h"
#include "game/core/GameWorld.h"
#include "game/core/PathData.h"
#include "game/creatures/BaseAI.h"
#include "game/creatures/EnemyBorn.h"
#include "game/items/Prop3D.h"
#include "game/ui/KnapsackList.h"
#include "game/ui/KnapsackPanel.h"
#include "game/ui/MakePanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMapIcon3D.h"
#include "tests/app/start/StartFixture.h"

#include <algorithm>
#include <set>

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using JsonDataModule::MissionData;
using KnapsackModule::PropGetType;
using KnapsackModule::PropID;

namespace {

// The smallest mission the guide can work with: one piece of the item, obtained in the given way.
// Fields not set here keep their defaults.
MissionData Mission(PropID item, PropGetType way) {
    MissionData mission;
    mission.missionPropID = item;
    mission.propGetType = way;
    mission.count = 1;
    return mission;
}

class MissonGuideTest : public StartFixture {
protected:
    void SetUp() override {
        // Step 13 is past the tutorial. At step 12 the guide refuses to start, as the last test
        // shows.
        WriteProgress({{"guideStep", 13}});
        Boot();
        EnterGameWith("continueBt");
        harness->Frames(2);
        ASSERT_TRUE(MissonGuide::instance);
    }

    MissonGuide& Guide() const { return *MissonGuide::instance; }
    Vector3 PlayerAt() const { return GameObject::Find("Player")->GetTransform()->Position(); }
    // A target counts as marked only with both signs: a trace entry whose marker still exists, and
    // a map icon on the object itself. Entries without a marker can be in the list, so finding the
    // target there is not enough.
    bool Marked(const Transform* target) const {
        const auto& traces = UIManager::instance->traceUIList;
        const bool traced =
            std::any_of(traces.begin(), traces.end(), [target](const UIManager::UITrace& trace) {
                return trace.target.Get() == target && trace.marker;
            });
        return traced && target->GetGameObject()->GetComponent<UIMapIcon3D>();
    }
    // Counts exact matches among the toasts shown, so a test can also tell a message shown once
    // from a repeated one.
    int ToastsWith(const std::string& text) const {
        return static_cast<int>(
            std::count(UIManager::shownToasts.begin(), UIManager::shownToasts.end(), text));
    }
    // A world resource of that kind standing `metres` east of the player.
    GameObject* Resource(PropID kind, float metres) const {
        // The object's name is all that tells its kind here; no id is set on the component added
        // below.
        GameObject* resource =
            GameObject::Create(std::string(EnumName(kind)), GameObject::Find("Prop3D")->GetTransform());
        resource->AddComponent<Prop3D>();
        resource->GetTransform()->SetPosition(PlayerAt() + Vector3(metres, 0, 0));
        return resource;
    }
    // A new guide collects the world as it is now; every other resource yielding the item is taken.
    void RenewGuideKeepingOnly(PropID item, const std::vector<GameObject*>& kept) {
        // Destroyed at once, so the old guide is gone before the new one is created. Resources
        // have to exist before this call to be collected.
        GameObject::DestroyImmediate(Guide().GetGameObject());
        GameObject::Create("MissonGuide")->AddComponent<MissonGuide>();
        harness->Frames(1);
        // The others are switched off but stay in the guide's list, so the guide has to pass over
        // inactive entries by itself.
        for (const auto& prop : Guide().propArr)
            if (MissonGuide::CheckMissonGuideTarget(prop.Get(), item) &&
                std::find(kept.begin(), kept.end(), prop->GetGameObject()) == kept.end())
                prop->GetGameObject()->SetActive(false);
    }
};

TEST_F(MissonGuideTest, TheNearerOfTwoResourcesIsMarkedAndTheMarksMoveWhenTheOtherBecomesNearer) {
    // One stands 30 metres to the east and the other 40 to the west, so the first is the nearer.
    GameObject* near = Resource(PropID::D_GoldOrg_S, 30);
    GameObject* far = Resource(PropID::D_GoldOrg_M, -40);
    RenewGuideKeepingOnly(PropID::M_GoldOrg, {near, far});
    Guide().StartGuide(Mission(PropID::M_GoldOrg, PropGetType::Gether));
    harness->Frames(1);
    EXPECT_EQ(Guide().guideTarget.Get(), near->GetTransform());
    EXPECT_TRUE(Marked(near->GetTransform()));
    EXPECT_FALSE(Marked(far->GetTransform()));

    // At 50 metres it is now behind the other one at 40, and the guide has to change its target
    // without being started again.
    near->GetTransform()->SetPosition(PlayerAt() + Vector3(50, 0, 0));
    harness->Frames(2);
    EXPECT_EQ(Guide().guideTarget.Get(), far->GetTransform());
    EXPECT_TRUE(Marked(far->GetTransform()));
    // The old target loses its map icon too, not just its marker on the screen.
    EXPECT_FALSE(near->GetComponent<UIMapIcon3D>());
    const auto& traces = UIManager::instance->traceUIList;
    // Exactly one live marker is left, so the move did not leave a second one behind.
    EXPECT_EQ(
        std::count_if(traces.begin(), traces.end(), [](const UIManager::UITrace& t) { return t.marker; }), 1);
}

TEST_F(MissonGuideTest, GatheringTheGuidedItemEndsTheGuideAndRemovesTheMarks) {
    GameObject* ore = Resource(PropID::D_GoldOrg_S, 20);
    RenewGuideKeepingOnly(PropID::M_GoldOrg, {ore});
    Guide().StartGuide(Mission(PropID::M_GoldOrg, PropGetType::Gether));
    harness->Frames(1);
    ASSERT_TRUE(Marked(ore->GetTransform()));
    // The mission asks for one piece, so this single ore completes it. The guide is not told
    // directly and has to end by itself in the next frame.
    ASSERT_TRUE(KnapsackModule::KnapsackManager::AddProp(*KnapsackModule::KnapsackManager::Knapsack_Pocket,
                                                         PropID::M_GoldOrg, 1, PropGetType::Gether)
                    .added > 0);
    harness->Frames(1);
    EXPECT_FALSE(Guide().currentMissonData);
    EXPECT_FALSE(Marked(ore->GetTransform()));
    EXPECT_FALSE(ore->GetComponent<UIMapIcon3D>());
}

TEST_F(MissonGuideTest, NoResourceLeftToGatherStopsTheGuideWithAToast) {
    RenewGuideKeepingOnly(PropID::M_GoldOrg, {});
    // Empties the list as well, so there are not even inactive resources left to look through.
    Guide().propArr.clear();
    Guide().StartGuide(Mission(PropID::M_GoldOrg, PropGetType::Gether));
    harness->Frames(1);
    EXPECT_FALSE(Guide().currentMissonData);
    EXPECT_EQ(ToastsWith("资源还未刷新，再等等吧！"), 1);
}

TEST_F(MissonGuideTest, AHuntForADropOfACreatureWithNoneAliveMarksTheSpawnAreasThatProduceIt) {
    // Only coconut crabs drop crab meat; none has been born yet.
    const PropID crabMeat = PropID::C_Clam;
    // First makes sure the case is the intended one: if a living creature could drop the item, the
    // guide would have no need of spawn areas.
    for (Transform* creature : [] {
             std::vector<Transform*> all;
             Transform* list = GameWorld::instance->enemyList.Get();
             for (int i = 0; i < list->ChildCount(); ++i)
                 all.push_back(list->GetChild(i));
             return all;
         }())
        ASSERT_FALSE(MissonGuide::IsHavePropInEnemy(creature->GetGameObject()->GetComponent<BaseAI>()->prop,
                                                    crabMeat));
    Guide().StartGuide(Mission(crabMeat, PropGetType::Hunting));
    harness->Frames(1);

    // The expected areas are worked out from the scene itself, by looking for the crab among the
    // creatures each area produces. Passing true includes inactive areas in the search.
    std::set<const Transform*> producing;
    for (const EnemyBorn* area :
         GameObject::Find("EnemyBornPointList")->GetComponentsInChildren<EnemyBorn>(true))
        for (const EnemyCount& kind : area->enemyBorn)
            if (kind.propID == PropID::Z_CoconutCrab) producing.insert(area->GetTransform());
    // Guards the comparison below: with no producing area, two empty sets would be equal and prove
    // nothing.
    ASSERT_EQ(producing.size(), 2u);
    std::set<const Transform*> listed;
    for (const auto& entry : Guide().guideList)
        listed.insert(entry.Get());
    // Compared as sets, so the order of the guide's list does not matter.
    EXPECT_EQ(listed, producing);
    ASSERT_TRUE(Guide().guideTarget);
    EXPECT_TRUE(producing.count(Guide().guideTarget.Get()));
    EXPECT_TRUE(Marked(Guide().guideTarget.Get()));
}

TEST_F(MissonGuideTest, CraftingAtAMissingBuildingOpensCraftingOnTheBuildingWithAToast) {
    // Iron ingots are smelted at the furnace, which a new camp has not built.
    Guide().StartGuide(Mission(PropID::M_IronSmall, PropGetType::Make));
    harness->Frames(2);
    const MakePanel* panel = GameObject::FindObjectOfType<MakePanel>();
    ASSERT_TRUE(panel && panel->GetGameObject()->ActiveInHierarchy());
    KnapsackList& list = *panel->knapsackList;
    // A negative number means nothing is selected. It has to be ruled out before the cast below,
    // which would turn -1 into a huge index.
    ASSERT_GE(list.selectNum, 0);
    // The selection is the missing furnace, not the ingot the mission asked for.
    EXPECT_EQ(list.PropDataList()[static_cast<std::size_t>(list.selectNum)].propID, PropID::B_Furnace);
    EXPECT_EQ(ToastsWith("需要先建造熔炉"), 1);
}

TEST_F(MissonGuideTest, CraftingAtABuildingThatStandsMarksTheBuilding) {
    // The camping frame is made at the workbench.
    GameObject* bench = GameObject::Create("B_WorkBench", GameObject::Find("Buildings")->GetTransform());
    bench->GetTransform()->SetPosition(PlayerAt() + Vector3(6, 0, 0));
    Guide().StartGuide(Mission(PropID::B_CampingFrame, PropGetType::Make));
    harness->Frames(1);
    // The guide has worked out the building from the item: the mission names only the camping
    // frame.
    EXPECT_EQ(Guide().makeProp, PropID::B_WorkBench);
    EXPECT_TRUE(Marked(bench->GetTransform()));
    // Passes both when no crafting panel was ever created and when one exists but is hidden.
    EXPECT_FALSE(GameObject::FindObjectOfType<MakePanel>() &&
                 GameObject::FindObjectOfType<MakePanel>()->GetGameObject()->ActiveInHierarchy());
}

TEST_F(MissonGuideTest, AHandMadeItemOpensCraftingWithItSelectedAndEndsTheGuide) {
    // Made by hand, and not the first of its tab.
    Guide().StartGuide(Mission(PropID::E_Cloth_Clothing, PropGetType::Make));
    harness->Frames(2);
    const MakePanel* panel = GameObject::FindObjectOfType<MakePanel>();
    ASSERT_TRUE(panel && panel->GetGameObject()->ActiveInHierarchy());
    KnapsackList& list = *panel->knapsackList;
    ASSERT_GE(list.selectNum, 0);
    EXPECT_EQ(list.PropDataList()[static_cast<std::size_t>(list.selectNum)].propID, PropID::E_Cloth_Clothing);
    // With the item selected there is nowhere to lead the player, so the mission is dropped at
    // once.
    EXPECT_FALSE(Guide().currentMissonData);
}

TEST_F(MissonGuideTest, ABuildingMissionWithTheBuildingInThePocketOpensTheInventoryOnIt) {
    using KnapsackModule::KnapsackManager;
    // A second item in the pocket, so the check at the end has to tell the workbench from
    // something else.
    ASSERT_TRUE(
        KnapsackManager::AddProp(*KnapsackManager::Knapsack_Pocket, PropID::M_Wood, 3, PropGetType::Gether)
            .added > 0);
    ASSERT_TRUE(
        KnapsackManager::AddProp(*KnapsackManager::Knapsack_Pocket, PropID::B_WorkBench, 1, PropGetType::Make)
            .added > 0);
    Guide().StartGuide(Mission(PropID::B_WorkBench, PropGetType::Build));
    harness->Frames(2);
    const KnapsackPanel* panel = GameObject::FindObjectOfType<KnapsackPanel>();
    ASSERT_TRUE(panel && panel->GetGameObject()->ActiveInHierarchy());
    KnapsackList& pocket = *panel->pocketList;
    ASSERT_GE(pocket.selectNum, 0);
    // The pocket list, not the crafting list: the building is already made and only has to be
    // placed.
    EXPECT_EQ(pocket.PropDataList()[static_cast<std::size_t>(pocket.selectNum)].propID, PropID::B_WorkBench);
    EXPECT_FALSE(Guide().currentMissonData);
}

TEST_F(MissonGuideTest, TheGoButtonOfTheTaskBoardStartsTheGuideAndTheTutorialRefusesIt) {
    ASSERT_TRUE(harness->Tap("GamePanel/task_bt"));
    harness->Frames(30);
    // The first current mission not reached yet shows its "go" button.
    int first = -1;
    // Keeps the first match in list order; once an id is found, the test on `first` skips the
    // remaining lookups.
    for (const int id : DataManager::instance->saveModuleData.currentMissionList)
        if (first < 0 && harness->Find("TaskPanel/everyDayItems/" + std::to_string(id) + "/proceed_bt"))
            first = id;
    ASSERT_GE(first, 0);
    ASSERT_TRUE(harness->Tap("TaskPanel/everyDayItems/" + std::to_string(first) + "/proceed_bt"));
    harness->Frames(30);
    ASSERT_TRUE(Guide().currentMissonData);
    EXPECT_EQ(Guide().currentMissonData->id, first);
    // The board has to get out of the way once the guide runs.
    EXPECT_FALSE(UIManager::GetExistUIPanel(PathData::UIPanel_TaskPanel)->ActiveInHierarchy());

    // Clears the mission started by the button; otherwise the check below could not tell a refused
    // start from the old mission.
    Guide().ExitGuide();
    DataManager::instance->saveModuleData.guideStep = 12;
    Guide().StartGuide(Mission(PropID::M_Wood, PropGetType::Gether));
    // Checked without running a frame, so the refusal has to happen inside the call itself.
    EXPECT_FALSE(Guide().currentMissonData);
    EXPECT_EQ(ToastsWith("新手引导阶段，无法使用该功能"), 1);
}

} // namespace
