/*
 * Plays gathering end to end: a resource is placed, walking into its trigger makes it
 * player->currentProp3D, Pickup() starts the action and WaitForAction() lets it finish before
 * pocket, save data or log are read. The loot of one action is taken whole or not at all, so the
 * full-pocket tests compare complete slot lists from before and after. Walking away undoes what
 * reaching did, be it a borrowed weapon or an outline. The pocket is shared through
 * KnapsackManager, so its contents have to be laid out before the press.
 */
#include "engine/platform/SafeFile.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/ui/Text.h"
#include "game/core/JsonMangaer.h"
#include "game/core/JsonMapping.h"
#include "game/core/PathData.h"
#include "game/items/MaterialUtils.h"
#include "game/ui/PopUpPanel.h"
#include "tests/game/player/PlayerFixture.h"

using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

class PlayerGatherTest : public PlayerFixture {
protected:
    // Fills every free pocket slot with full stacks of rock and leaves room for `room` more of
    // `first` in a stack of its own; the pocket's contents before the action come back.
    std::vector<KnapsackModule::ItemGridData> RoomOnlyFor(PropID first, int room) {
        // The reference edits the live pocket, while returning by value hands the caller a copy
        // that later pickups cannot change.
        auto& slots = KnapsackManager::Knapsack_Pocket->propDataList;
        const int firstMax = KnapsackManager::GetPropData(first)->MaxCount();
        const int rockMax = KnapsackManager::GetPropData(PropID::M_Rock)->MaxCount();
        bool stacked = false;
        for (auto& slot : slots) {
            // Occupied slots are skipped, so a tool has to be put in with Pocket() before this
            // call; afterwards no free slot is left. If none is free to begin with, nothing
            // changes and no room is made.
            if (slot.propID != PropID::Null) continue;
            slot.propID = stacked ? PropID::M_Rock : first;
            // Only the first free slot takes `first`. With a room of 3 that stack is three short
            // of full and rock closes the rest, so a second kind of loot has nowhere to go.
            slot.count = stacked ? rockMax : firstMax - room;
            stacked = true;
        }
        return slots;
    }
    // Walks the player into a resource's trigger.
    Prop3D* Reach(const std::string& name, const std::string& parent = "Prop3D") {
        Prop3D* prop = Resource(name, parent, {10, 0, 10});
        // One unit from the resource is close enough to touch its trigger.
        MovePlayer({10, 0, 9});
        return prop;
    }
};

TEST_F(PlayerGatherTest, TheAxeInThePocketIsBorrowedForATreeAndTheSpearComesBackWhenWalkingAway) {
    Equip(0, PropID::W_Wood_Spear);
    HoldMainWeapon();
    Pocket(PropID::W_Rock_Axe);
    Prop3D* tree = Reach("D_Pine_Tree", "Tree");
    ASSERT_EQ(player->currentProp3D.Get(), tree);

    player->Pickup();
    EXPECT_EQ(player->currentState, PlayerState::Pickup);
    EXPECT_EQ(player->currentWeaponProp->propID, PropID::W_Rock_Axe);
    // The weapon in hand and the saved one are separate records; the spear has to stay in the save
    // while the axe is only on loan.
    EXPECT_EQ(Save().saveWeapon->propID, PropID::W_Wood_Spear) << "borrowed, not saved";
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Animation(Anim_AllBody), "Gether_3");
    // Wood and branches are added up below because a share may mix them; only their sum is fixed,
    // at 3 of the 15. The axe goes from 150 to 145.
    WaitForAction();
    // One strike: a share of the pine's 15 items and 5 durability off the axe.
    EXPECT_EQ(KnapsackManager::GetPropCount(*KnapsackManager::Knapsack_Pocket, PropID::M_Wood) +
                  KnapsackManager::GetPropCount(*KnapsackManager::Knapsack_Pocket, PropID::M_Branch),
              3);
    EXPECT_EQ(KnapsackManager::IsContainProp(*KnapsackManager::Knapsack_Pocket, PropID::W_Rock_Axe)->hp, 145);

    // Far outside the trigger, so the tree is let go, the spear returns to the hand and
    // gatherWeapon is cleared.
    MovePlayer({40, 0, 40});
    EXPECT_FALSE(player->currentProp3D);
    EXPECT_EQ(player->currentWeaponProp->propID, PropID::W_Wood_Spear);
    EXPECT_FALSE(player->gatherWeapon);
}

// No axe is in hand or pocket here, so the press must not enter the Pickup state and leaves just
// the log line naming the axes that would do.
TEST_F(PlayerGatherTest, WithoutTheToolATreeOnlyTellsWhatIsNeeded) {
    Reach("D_Pine_Tree", "Tree");
    player->Pickup();
    EXPECT_NE(player->currentState, PlayerState::Pickup);
    EXPECT_TRUE(engine::Log::Contains("需要石斧或者铁斧"));
}

// Unlike a package, a chest stays active and remains the current resource after the action, so the
// player can press again without walking up anew.
TEST_F(PlayerGatherTest, OpeningAChestLeavesItInTheWorld) {
    Prop3D* chest = Reach("D_MainBox");
    player->Pickup();
    WaitForAction();
    EXPECT_TRUE(chest->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(player->currentProp3D.Get(), chest);
}

TEST_F(PlayerGatherTest, APackageGivesExactlyTwentyGoldAndGoes) {
    Prop3D* package = Reach("D_Package");
    // Read before the press, so that the check measures the gain and doesn't depend on the gold
    // the fixture starts with.
    const int gold = Save().gold;
    player->Pickup();
    WaitForAction();
    EXPECT_EQ(Save().gold, gold + 20);
    EXPECT_FALSE(package->GetGameObject()->ActiveSelf());
    // The package is deactivated while the player still stands there, so the reference to it has
    // to be dropped without the player walking away.
    EXPECT_FALSE(player->currentProp3D);
    EXPECT_TRUE(engine::Log::Contains("金币 x20"));
}

TEST_F(PlayerGatherTest, PickingByHandPutsTheWholeLootIntoThePocket) {
    Reach("D_Berry_Tree");
    player->Pickup();
    WaitForAction();
    EXPECT_EQ(KnapsackManager::GetPropCount(*KnapsackManager::Knapsack_Pocket, PropID::C_Berry), 5);
}

// The bush gives three kinds at once; the file is written once, holding all of them and their
// acquisition counts.
TEST_F(PlayerGatherTest, PickingABushOfThreeKindsWritesTheProgressFileOnce) {
    Reach("D_Bush");
    // The counter may already be above zero from the set-up, hence the difference. One write per
    // kind of loot would raise it by 3 instead of 1.
    const int writes = JsonMangaer::WriteCount(PathData::json_saveModuleData);
    player->Pickup();
    WaitForAction();
    EXPECT_EQ(JsonMangaer::WriteCount(PathData::json_saveModuleData), writes + 1);
    const auto disk = engine::SafeFile::Read(JsonMangaer::SavePath(PathData::json_saveModuleData));
    // Comparing the whole text also catches a write made too early: a file saved after the first
    // kind would lack the others or their counts.
    EXPECT_EQ(disk, JsonMapping::ToText(Save()));
    const auto& pocket = *KnapsackManager::Knapsack_Pocket;
    for (const auto& [id, count] :
         {std::pair{PropID::M_Branch, 3}, {PropID::M_Fiber, 2}, {PropID::M_PumpkinSeed, 1}}) {
        EXPECT_EQ(KnapsackManager::GetPropCount(pocket, id), count) << KnapsackModule::EnumName(id);
        EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(id, KnapsackModule::PropGetType::Gether), count);
    }
}

TEST_F(PlayerGatherTest, ABushWhoseLootDoesNotAllFitStaysWholeAndThePocketIsUnchanged) {
    // The bush gives three branches, two fibres and a pumpkin seed; only the branches would fit.
    const auto before = RoomOnlyFor(PropID::M_Branch, 3);
    Prop3D* bush = Reach("D_Bush");
    player->Pickup();
    WaitForAction();
    // The three branches would have fitted, yet the pocket must equal the copy slot for slot: one
    // kind without space holds back the entire loot.
    EXPECT_EQ(KnapsackManager::Knapsack_Pocket->propDataList, before);
    EXPECT_TRUE(engine::Log::Contains("toast: 背包已满"));
    EXPECT_TRUE(bush->GetGameObject()->ActiveInHierarchy());
    // The tag, the active object and the kept reference together leave the bush ready for the
    // second press below.
    EXPECT_TRUE(bush->GetGameObject()->CompareTag("Prop"));
    EXPECT_EQ(player->currentProp3D.Get(), bush);

    // With room for the whole loot the same press takes all of it.
    auto& slots = KnapsackManager::Knapsack_Pocket->propDataList;
    // Two slots are enough: fibres and seeds need one each, and the branches go into the stack
    // that still has room for 3. Kind and count are both cleared because these slots held full
    // stacks of rock.
    slots[slots.size() - 1].propID = slots[slots.size() - 2].propID = PropID::Null;
    slots[slots.size() - 1].count = slots[slots.size() - 2].count = 0;
    // Without this, messages from the refused press would still be in the capture when the toast
    // is looked up.
    engine::Log::ClearCapture();
    player->Pickup();
    WaitForAction();
    EXPECT_EQ(KnapsackManager::GetPropCount(*KnapsackManager::Knapsack_Pocket, PropID::M_Fiber), 2);
    EXPECT_EQ(KnapsackManager::GetPropCount(*KnapsackManager::Knapsack_Pocket, PropID::M_PumpkinSeed), 1);
    EXPECT_TRUE(engine::Log::Contains("toast: 纤维x2"));
    EXPECT_FALSE(player->currentProp3D);
}

TEST_F(PlayerGatherTest, AStrikeWhoseShareDoesNotAllFitTakesNothingFromTheTree) {
    // The axe goes in first, since RoomOnlyFor leaves no free slot for it.
    Pocket(PropID::W_Rock_Axe);
    const auto before = RoomOnlyFor(PropID::M_Wood, 3);
    Prop3D* tree = Reach("D_Pine_Tree", "Tree");
    // Twelve wood and three branches, shares of three; the first share holds a branch.
    tree->GetAssetsPropList();
    // The order is fixed by hand: wood, branch, wood make up the first share. Its two wood would
    // fit into the room for 3, but the branch has no slot, so the strike must yield nothing.
    tree->propList.assign(12, PropID::M_Wood);
    tree->propList.insert(tree->propList.begin() + 1, PropID::M_Branch);
    tree->propList.insert(tree->propList.end(), 2, PropID::M_Branch);
    player->Pickup();
    WaitForAction();
    auto after = KnapsackManager::Knapsack_Pocket->propDataList;
    // Slots are matched by index, so the comparison also demands that nothing moved; durability
    // alone is exempt.
    for (size_t i = 0; i < after.size(); ++i)
        after[i].hp = before[i].hp; // the strike wears the axe
    EXPECT_EQ(after, before);
    EXPECT_TRUE(engine::Log::Contains("toast: 背包已满!!!"));
    EXPECT_EQ(tree->propList.size(), 15u);
    EXPECT_TRUE(tree->GetGameObject()->CompareTag("Prop"));
}

TEST_F(PlayerGatherTest, TheResourceInReachIsOutlinedUntilThePlayerWalksAway) {
    engine::GameObject::Create("MaterialUtils")->AddComponent<MaterialUtils>();
    Prop3D* rock = Resource("D_Rock_M", "Mineral", {10, 0, 10});
    rock->GetGameObject()->AddComponent<engine::MeshRenderer>();
    MovePlayer({10, 0, 9});
    auto* outline = rock->GetGameObject()->GetComponent<engine::Outline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->Enabled());
    // The same component is read again after the walk: the outline is switched off, not removed.
    MovePlayer({40, 0, 40});
    EXPECT_FALSE(outline->Enabled());
}

TEST_F(PlayerGatherTest, ThePickButtonWithNothingInReachDoesNothing) {
    player->Pickup();
    engine::Engine::RunFrames(2);
    EXPECT_EQ(player->currentState, PlayerState::Idle);
    // A wait flag left set here would mean that an action had begun with no resource to end it.
    EXPECT_FALSE(player->isWaitAnimFinish);
}

TEST_F(PlayerGatherTest, TheForestPortalAsksAboutItsAreaAndBossOnce) {
    auto* scenes = engine::GameObject::Create("BossScenes");
    auto* portal = engine::GameObject::Create("ForestScene", scenes->GetTransform());
    portal->GetTransform()->SetPosition({-20, 0, -20});
    // The portal is a bare trigger without a Prop3D, so the question comes from walking in, not
    // from the pick button. It has to be complete before the player is moved to its centre.
    auto* trigger = portal->AddComponent<engine::BoxCollider>();
    trigger->SetTrigger(true);
    trigger->SetSize({3, 3, 3});
    MovePlayer({-20, 0, -20});
    engine::GameObject* popUp = UIManager::GetExistUIPanel(PathData::UIPanel_PopUpPanel);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->GetComponent<PopUpPanel>()->hint->text, "是否进入 旷野森林 挑战Boss 猿王");
}

} // namespace
