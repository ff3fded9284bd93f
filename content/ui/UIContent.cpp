/*
 * Ties the resource paths of the UI to the functions that build it, so that a panel can later be
 * made from its path alone. Simple panels are registered here directly, while families that bring
 * their own sprites, rows or cells do it in their Install functions. The sprites shared between
 * panels are registered here as well, so this has to run before a panel is built from its path.
 */
#include "content/ui/UIContent.h"

#include "content/ui/CampPanelsBuilder.h"
#include "content/ui/EconomyPanelsBuilder.h"
#include "content/ui/ForgePanelBuilder.h"
#include "content/ui/InventoryPrefabs.h"
#include "content/ui/ItemIcons.h"
#include "content/ui/LotteryPanelBuilder.h"
#include "content/ui/MailPanelBuilder.h"
#include "content/ui/MountPanelBuilder.h"
#include "content/ui/PickupAssetsPanelBuilder.h"
#include "content/ui/RewardPanelBuilder.h"
#include "content/ui/SettingPanelBuilder.h"
#include "content/ui/TameZooPanelBuilder.h"
#include "content/ui/TaskPanelBuilder.h"
#include "content/ui/TopUpPanelBuilder.h"
#include "content/ui/UIBuilder.h"
#include "content/ui/UIPrefabs.h"
#include "content/ui/ZooBookPanelBuilder.h"
#include "engine/core/Resources.h"
#include "engine/ui/SpriteRegistry.h"

void InstallUIContent() {
    // Shared by several builders: the task tabs show it at its full 44 px, the creature book's
    // badges at 36.
    UIBuilder::RegisterSprite("UI/redPoint", engine::SpriteShape::Circle, {0.91f, 0.20f, 0.16f, 1}, "",
                              {44, 44});
    // The glyph colour is given because the default is white, which would not show on this white
    // circle.
    UIBuilder::RegisterSprite("UI/loading", engine::SpriteShape::Circle, {1, 1, 1, 1}, "↻", {120, 120},
                              UIBuilder::kInk);
    // The builder function itself is handed over, not its result: no toast is built at this point.
    engine::Resources::Register("UI/toast", UIPrefabs::BuildToast);
    engine::Resources::Register("UIPanel/PopUpPanel", UIPrefabs::BuildPopUpPanel);
    engine::Resources::Register("UIPanel/DescriptionPanel", UIPrefabs::BuildDescriptionPanel);
    engine::Resources::Register("UIPanel/DialogPanel", UIPrefabs::BuildDialogPanel);
    engine::Resources::Register("UIPanel/KeepOutPanel", UIPrefabs::BuildKeepOutPanel);
    engine::Resources::Register("UIPanel/NotNetworkPanel", UIPrefabs::BuildNotNetworkPanel);
    engine::Resources::Register("UIPanel/CoreSystemPanel", UIPrefabs::BuildCoreSystemPanel);
    InventoryPrefabs::RegisterSprites();
    ItemIcons::Install();
    // The lambda gives the registry a callable without parameters; any default arguments of
    // BuildItemSlot are filled in at the call inside it.
    engine::Resources::Register("UI/item", [] { return InventoryPrefabs::BuildItemSlot(); });
    engine::Resources::Register("UIPanel/KnapsackPanel", InventoryPrefabs::BuildKnapsackPanel);
    engine::Resources::Register("UIPanel/MakePanel", InventoryPrefabs::BuildMakePanel);
    engine::Resources::Register("UIPanel/SeparatePanel", InventoryPrefabs::BuildSeparatePanel);
    engine::Resources::Register("UIPanel/DebugPanel", InventoryPrefabs::BuildDebugPanel);
    engine::Resources::Register("UIPanel/PickupAssetsPanel", BuildPickupAssetsPanel);
    RewardPanelBuilder::Install();
    // Registers the row along with the board, and building the board needs both.
    TaskPanelBuilder::Install();
    MailPanelBuilder::Install();
    // This builder has no Install of its own, so its path is spelled out here and must match the
    // one used to load the panel.
    engine::Resources::Register("UIPanel/TameZooPanel", BuildTameZooPanel);
    engine::Resources::Register("UIPanel/MountPanel", BuildMountPanel);
    EconomyPanelsBuilder::Install();
    TopUpPanelBuilder::Install();
    ZooBookPanelBuilder::Install();
    LotteryPanelBuilder::Install();
    ForgePanelBuilder::Install();
    CampPanelsBuilder::Install();
    SettingPanelBuilder::Install();
}
