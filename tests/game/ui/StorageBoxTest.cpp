/*
 * Follows one storage box from being built to being opened. Putting the box down adds an entry
 * with its own container to the save; walking up to it makes it the current object; and the
 * interaction button then shows the pickup panel on that container. The steps depend on each other
 * in that order.
 */
#include "content/ui/GamePanelBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/ui/GamePanel.h"
#include "game/ui/KnapsackList.h"
#include "game/ui/PickupAssetsPanel.h"
#include "tests/game/building/BuildingFixture.h"

using KnapsackModule::KnapsackManager;
using KnapsackModule::PropGetType;
using KnapsackModule::PropID;

namespace {

class StorageBox : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        InstallGamePanelContent();
        hud = UIManager::ShowUIPanel(PathData::UIPanel_GamePanel)->GetComponent<GamePanel>();
    }
    GamePanel* hud = nullptr;
};

// A box put down holds its own container; standing at it, the interaction button opens that container.
TEST_F(StorageBox, TheInteractionButtonOpensTheBoxsOwnContainer) {
    Carry("B_Storage");
    // The current item must name the carried building, since putting it down works from this
    // state.
    build->currentList = BuildMananger::ItemList{PropID::B_Storage, [] {}};
    build->PutDownBuilding();
    ASSERT_EQ(Save().buildData.size(), 1u);
    // Keeps the pointer, not a copy of the items, so the last check can prove that the panel shows
    // this very container and not one with equal contents.
    const auto contents = Save().buildData[0]->knapsackData;
    ASSERT_NE(contents, nullptr);
    KnapsackManager::AddProp(*contents, PropID::M_Wood, 7, PropGetType::Null);

    engine::GameObject* box = buildings->GetTransform()->Find("B_Storage")->GetGameObject();
    // Stands 1.2 units in front of the box, near enough for it to become the current object, which
    // the button acts on.
    MovePlayer(box->GetTransform()->Position() + engine::Vector3(0, 0, -1.2f));
    ASSERT_EQ(build->currentObj.Get(), box);
    ASSERT_EQ(build->currentType, BuildingType::Storage);
    hud->OnButtonClick("interactive_bt");

    engine::GameObject* window = UIManager::GetExistUIPanel(PathData::UIPanel_PickupAssetsPanel);
    ASSERT_NE(window, nullptr);
    auto* panel = window->GetComponent<PickupAssetsPanel>();
    ASSERT_TRUE(window->ActiveSelf());
    EXPECT_EQ(panel->title_2->text, "储物箱");
    EXPECT_EQ(panel->zooAssetsList->knapsackData, contents);
}

} // namespace
