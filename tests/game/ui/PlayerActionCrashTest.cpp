#include "engine/platform/SafeFile.h"
#include "engine/ui/Toggle.h"
#include "game/ui/MakePanel.h"
#include "game/scene/GameScene.h"
#include "game/core/JsonDataModule/MapAssetsGoData.h"
#include "game/core/KillGames.h"
#include "game/items/MainBoxAssets.h"
#include "game/items/Prop3D.h"
#include "game/ui/InventoryFixture.h"
#include "game/ui/PickupAssetsPanel.h"

#include <functional>
#include <map>

namespace {

using KnapsackModule::KnapsackManager;
using KnapsackModule::PropGetType;
using KnapsackModule::PropID;

constexpr int kActionsPerGame = 100;

// A game killed in the middle of player actions that change several things at once. Each game is a
// fork of this process and plays the same actions from the same state, so a recording game run first
// in another folder gives every state the file may hold: the one before the first action and the
// one after each action (and checks that each action writes the file once).
class PlayerActionCrashTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        engine::GameObject* holder = engine::GameObject::Create("GameScene");
        holder->SetActive(false);
        holder->AddComponent<GameScene>()->player = playerCtrl;
        holder->SetActive(true);
        Frames(1);
    }

    // Empties the pocket, unsaved, so every action has room; the action's save carries it.
    void EmptyPocket() { KnapsackManager::DestroyKnapsackData(*pocket); }

    std::string Progress(const TempFolder& folder) {
        return engine::SafeFile::Read(folder / (PathData::json_saveModuleData + ".json")).value_or("");
    }

    // Every state the file may hold while the action is played again and again: text -> actions done.
    std::map<std::string, int> RecordStates(const std::function<void()>& action) {
        std::map<std::string, int> states{{Progress(data), 0}};
        TempFolder recording;
        const pid_t child = ::fork();
        if (child == 0) {
            engine::Log::SetEcho(false);
            engine::DataFolder::SetCurrent(recording.Path());
            for (int done = 1; done <= kActionsPerGame; ++done) {
                const int writes = ProgressWrites();
                action();
                if (ProgressWrites() != writes + 1) ::_exit(1);
                std::ofstream(recording / ("after-" + std::to_string(done))) << Progress(recording);
            }
            ::_exit(0);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "an action did not write the file once";
        for (int done = 1; done <= kActionsPerGame; ++done) {
            const auto text = engine::SafeFile::Read(recording / ("after-" + std::to_string(done)));
            EXPECT_TRUE(text && states.emplace(*text, done).second)
                << "action " << done << " saved nothing new";
        }
        return states;
    }

    // Kills games playing the action; after every kill the file is a state before or after an action.
    // The games save into a folder this process never wrote through the safe writer, so that each
    // game tidies what the killed one before it left.
    void KillWhilePlaying(const std::function<void()>& action, unsigned seed) {
        ASSERT_TRUE(dataManager->SaveGameData(SaveType::SaveModuleData));
        const std::map<std::string, int> states = RecordStates(action);
        ASSERT_EQ(states.size(), static_cast<std::size_t>(kActionsPerGame + 1));
        TempFolder played;
        std::ofstream(played / (PathData::json_saveModuleData + ".json")) << Progress(data);
        std::string last = Progress(played);
        int furthest = 0;
        const auto play = [&action, &played](const std::function<void()>& started) {
            engine::DataFolder::SetCurrent(played.Path());
            started();
            for (int done = 0; done < kActionsPerGame; ++done)
                action();
            for (;;)
                ::pause();
        };
        // A game that played every action ends where the one before it may have ended.
        const auto moved = [this, &played, &states, &last] {
            const std::string now = Progress(played);
            const auto state = states.find(now);
            return now != last || (state != states.end() && state->second == kActionsPerGame);
        };
        const auto check = [this, &played, &states, &last, &furthest](int kill) {
            last = Progress(played);
            const auto state = states.find(last);
            ASSERT_TRUE(state != states.end()) << "after kill " << kill << " the file holds half an action:\n"
                                               << last;
            furthest = std::max(furthest, state->second);
        };
        const int killsMidSave = KillGames(played, 70, seed, play, moved, check);
        EXPECT_GT(furthest, 1) << "the games never got past their first action";
        EXPECT_GT(killsMidSave, 0) << "no kill landed inside a save; the test proves nothing";
    }
};

// The bush gives three kinds of item at once.
TEST_F(PlayerActionCrashTest, APickUpOfThreeKindsIsOnDiskWholeOrNotAtAll) {
    engine::GameObject* object = engine::GameObject::Create("D_Bush");
    object->tag = "Prop";
    Prop3D* bush = object->AddComponent<Prop3D>();
    ASSERT_TRUE(bush->mapAssetsGoData && bush->mapAssetsGoData->propArr.size() == 3);
    KillWhilePlaying(
        [this, bush] {
            EmptyPocket();
            playerCtrl->currentProp3D = bush;
            playerCtrl->PickupTakeAnimEvent();
        },
        11);
}

TEST_F(PlayerActionCrashTest, TakingAllFromAChestIsOnDiskWholeOrNotAtAll) {
    engine::GameObject* object = engine::GameObject::Create("D_MainBox");
    object->tag = "Prop";
    Prop3D* chest = object->AddComponent<Prop3D>();
    auto* box = object->AddComponent<MainBoxAssets>();
    box->knapsackData =
        KnapsackManager::CreateKnapsack(KnapsackModule::KnapsackType::GAMBox, "宝箱", nullptr);
    playerCtrl->currentProp3D = chest;
    UIManager::ShowPickupAssetsPanel(PropID::D_MainBox);
    engine::GameObject* panelObject = UIManager::GetExistUIPanel(PathData::UIPanel_PickupAssetsPanel);
    ASSERT_TRUE(panelObject);
    auto* panel = panelObject->GetComponent<PickupAssetsPanel>();
    KillWhilePlaying(
        [this, box, panel] {
            EmptyPocket();
            auto& slots = box->knapsackData->propDataList;
            slots[0] = ItemGridData(PropID::M_Wood, 4, 0, 0, 0, PropGetType::Gether);
            slots[1] = ItemGridData(PropID::M_Rock, 3, 1, 0, 1, PropGetType::Gether);
            slots[2] = ItemGridData(PropID::C_Berry, 2, 2, 0, 2, PropGetType::Gether);
            panel->OnButtonClick(PickupAssetsPanel::kGetAllButton);
        },
        12);
}

TEST_F(PlayerActionCrashTest, CraftingIsOnDiskWholeOrNotAtAll) {
    engine::GameObject* screen = UIManager::ShowCoreSystemPanel(PathData::UIPanel_MakePanel, "");
    Frames(2);
    auto* panel = screen->GetComponent<MakePanel>();
    ASSERT_TRUE(Tap(panel->bt_items->GetChild(2)->GetGameObject()->GetComponent<engine::Toggle>()));
    KnapsackList* recipes = panel->knapsackList.Get();
    for (ItemGrid* slot : recipes->ItemGrids())
        if (slot->GetItemGridData() && slot->GetItemGridData()->propID == PropID::W_Rock_Axe)
            recipes->SelectItemGrid(slot);
    ASSERT_TRUE(recipes->currentItemGrid &&
                recipes->currentItemGrid->GetItemGridData()->propID == PropID::W_Rock_Axe);
    KillWhilePlaying(
        [this, panel] {
            EmptyPocket();
            Put(*pocket, 0, PropID::M_Branch, 3);
            Put(*pocket, 1, PropID::M_Rock, 3);
            panel->OnMakeButtonClick();
        },
        13);
}

} // namespace
