/*
 * Checks the crafting screen: which recipes each tab lists, what a drag does to the list, when
 * making by hand is offered, and how materials turn into a product. The helpers follow one path,
 * from the panel to its recipe list and from there to the material panel, whose cells, hint and
 * button belong to the selected recipe. A test therefore opens the right tab, selects a recipe and
 * only then reads the material panel.
 */
#include "game/ui/MakePanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/PropData.h"
#include "game/ui/InventoryFixture.h"
#include "game/ui/MaterialPanel.h"
#include "game/ui/PopUpPanel.h"

using KnapsackModule::PropID;
using KnapsackModule::PropType;

class MakePanelTest : public InventoryFixture {
protected:
    MakePanel* OpenMake() {
        engine::GameObject* screen = UIManager::ShowCoreSystemPanel(PathData::UIPanel_MakePanel, "");
        Frames(2);
        return screen ? screen->GetComponent<MakePanel>() : nullptr;
    }
    // Tabs go by child order: the tests rely on 0 for consumables, 2 for the tab with the axe and
    // 3 for buildings.
    static engine::Toggle* Tab(MakePanel* panel, int i) {
        return panel->bt_items->GetChild(i)->GetGameObject()->GetComponent<engine::Toggle>();
    }
    // Selects the recipe of the product by tapping its slot.
    static ItemGrid* SelectRecipe(MakePanel* panel, PropID product) {
        // Only the list of the open tab is searched, so a recipe from another tab gives null. The
        // list's own selection call is used, with no screen position involved.
        KnapsackList* list = panel->knapsackList.Get();
        for (ItemGrid* slot : list->ItemGrids()) {
            const auto* entry = slot->GetItemGridData();
            if (entry && entry->propID == product) {
                list->SelectItemGrid(slot);
                return slot;
            }
        }
        return nullptr;
    }
    static engine::GameObject* MakeButton(MakePanel* panel) {
        return panel->knapsackList->materialPanel->GetTransform()
            ->Find(MaterialPanel::kMakeButton)
            ->GetGameObject();
    }
    // The text comes back with its colour tags, which the tests compare as well.
    static std::string CellText(MakePanel* panel, int k) {
        return panel->knapsackList->materialPanel->materialGraup->GetChild(k)
            ->Find("progress")
            ->GetGameObject()
            ->GetComponent<engine::Text>()
            ->text;
    }
};

TEST_F(MakePanelTest, OpensOnConsumablesEvenAfterAnotherTab) {
    MakePanel* panel = OpenMake();
    ASSERT_TRUE(panel);
    // Gives the number of recipes, or -1 at the first one of another type. A check for more than 0
    // therefore fails both on a mixed list and on an empty one.
    const auto onlyKind = [panel](PropType type) {
        int items = 0;
        for (const auto& entry : panel->knapsackList->PropDataList()) {
            // Empty slots have no type to compare and are not counted.
            if (entry.propID == PropID::Null) continue;
            ++items;
            if (KnapsackManager::GetPropData(entry.propID)->PropType() != type) return -1;
        }
        return items;
    };
    EXPECT_GT(onlyKind(PropType::Consumab), 0);
    ASSERT_TRUE(Tap(Tab(panel, 3)));
    EXPECT_GT(onlyKind(PropType::Bulidng), 0);
    UIManager::HideCoreSystemPanel();
    Frames(1);
    panel = OpenMake();
    // The screen was hidden with tab 3 chosen, so this shows that opening it again goes back to
    // the first tab.
    EXPECT_TRUE(Tab(panel, 0)->IsOn());
    EXPECT_GT(onlyKind(PropType::Consumab), 0);
}

TEST_F(MakePanelTest, DraggingTheRecipeListScrollsAndSelectsNothing) {
    MakePanel* panel = OpenMake();
    KnapsackList* list = panel->knapsackList.Get();
    ItemGrid* first = list->currentItemGrid.Get();
    ASSERT_TRUE(first);
    auto* content = dynamic_cast<engine::RectTransform*>(list->group.Get());
    const float before = content->AnchoredPosition().y;
    // A press mistaken for a tap would make this slot the current one, which the last check would
    // notice.
    ItemGrid* other = SlotOf(list, 6);
    const engine::Vector2 at = engine::UITestDriver::CenterOf(other->GetGameObject());
    engine::UITestDriver::Drag(at, at + engine::Vector2{0, 40}, 6);
    Frames(1);
    // Asks for a clear movement and not an exact distance, so the check does not depend on how the
    // drag converts to list units.
    EXPECT_GT(content->AnchoredPosition().y, before + 10);
    EXPECT_TRUE(list->currentItemGrid == first) << "the swipe selected a recipe";
}

TEST_F(MakePanelTest, WorkstationRecipeShowsTheHintAndNoMakeButton) {
    MakePanel* panel = OpenMake();
    ASSERT_TRUE(Tap(Tab(panel, 3)));
    // Either product will do; when the first is found, the second is never selected.
    ASSERT_TRUE(SelectRecipe(panel, PropID::B_Knapsack) || SelectRecipe(panel, PropID::B_WorkBench));
    EXPECT_TRUE(MakeButton(panel)->ActiveSelf()) << "the workbench is made by hand";
    const JsonDataModule::MakeData* station = nullptr;
    // Looks the recipe up in the data instead of naming a product. It has to be a building to be
    // listed in tab 3. The test for an empty makePos comes first, because makePos[0] must not be
    // read on an empty list.
    for (const auto& recipe : PropData::MakeData())
        if (!recipe.makePos.empty() && recipe.makePos[0] != PropID::B_Knapsack &&
            KnapsackModule::IsBuliding(recipe.makePropID)) {
            station = &recipe;
            break;
        }
    ASSERT_TRUE(station);
    ASSERT_TRUE(SelectRecipe(panel, station->makePropID));
    EXPECT_FALSE(MakeButton(panel)->ActiveSelf());
    engine::Text* hint = panel->knapsackList->materialPanel->hint.Get();
    EXPECT_TRUE(hint->GetGameObject()->ActiveSelf());
    const std::string stationName = KnapsackManager::GetPropData(station->makePos[0])->Name();
    // The hint names the first entry of makePos, the same one the search above tested.
    EXPECT_EQ(hint->text, "该物品需要使用" + stationName + "进行制做!");
}

TEST_F(MakePanelTest, MakingTakesTheMaterialsAndGivesTheProductInOneSave) {
    // The axe takes 3 branches and 3 rocks, so the pocket starts exactly one rock short.
    Put(*pocket, 0, PropID::M_Branch, 3);
    Put(*pocket, 1, PropID::M_Rock, 2);
    MakePanel* panel = OpenMake();
    ASSERT_TRUE(Tap(Tab(panel, 2)));
    ASSERT_TRUE(SelectRecipe(panel, PropID::W_Rock_Axe));
    // A short material shows its count in a colour of its own, 2 of 3, while a sufficient one has
    // a single colour for the whole 3/3.
    EXPECT_EQ(CellText(panel, 1), "<color=#A61811>2</color><color=#48463E>/</color><color=#48463E>3</color>");
    EXPECT_EQ(CellText(panel, 0), "<color=#56910D>3/3</color>");
    // Calling the handler directly shows that it refuses by itself, whatever state the button is
    // in.
    panel->OnMakeButtonClick();
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::W_Rock_Axe), 0) << "材料不足";
    EXPECT_EQ(pocket->propDataList[1].count, 2);

    // The pocket changes under the open panel, so the recipe is selected again before the button
    // is used.
    Put(*pocket, 1, PropID::M_Rock, 3);
    ASSERT_TRUE(SelectRecipe(panel, PropID::W_Rock_Axe));
    const int writes = ProgressWrites();
    ASSERT_TRUE(engine::UITestDriver::Tap(MakeButton(panel)));
    // Two saves here would mean a moment at which the file has the materials gone and no axe yet.
    EXPECT_EQ(ProgressWrites() - writes, 1);
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::W_Rock_Axe), 1);
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::M_Branch), 0);
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::M_Rock), 0);
    const SaveModuleData disk = OnDisk();
    const auto& saved = Named(disk, "背包");
    EXPECT_EQ(KnapsackManager::GetPropCount(saved, PropID::W_Rock_Axe), 1);
    EXPECT_EQ(KnapsackManager::GetPropCount(saved, PropID::M_Rock), 0);
    // Making also adds to a running total per way of getting an item, kept apart from what the
    // pocket holds.
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::W_Rock_Axe, KnapsackModule::PropGetType::Make), 1);

    engine::GameObject* popUp = UIManager::GetExistUIPanel(PathData::UIPanel_PopUpPanel);
    ASSERT_TRUE(popUp && popUp->ActiveSelf());
    Frames(30);
    ASSERT_TRUE(Tap(std::string(PopUpPanel::kOkButton)));
    Frames(30);
    // The axe was already paid out when it was made, so a second one here would come from the
    // confirm button.
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::W_Rock_Axe), 1) << "confirming only closes";
}
