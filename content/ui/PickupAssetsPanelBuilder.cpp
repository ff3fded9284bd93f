/*
 * Builds the loot window: two item lists side by side over a dimmed screen, with the take buttons
 * under the left one and the delete button under the right one. The builder creates the parts and
 * stores the lists, buttons and label texts in PickupAssetsPanel's fields.
 */
#include "content/ui/PickupAssetsPanelBuilder.h"

#include "content/ui/InventoryPrefabs.h"
#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/ui/KnapsackList.h"
#include "game/ui/PickupAssetsPanel.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using namespace UIBuilder;

namespace {

// The width is 750 + 56 + 30 = 836. Centred at -420 and 420, the lists span -838 to -2 and 2 to
// 838, so they just miss each other and fit the window's half width of 880. A wider list would
// need new positions.
constexpr engine::Vector2 kListSize{5 * 150 + 4 * 14 + 30, 700};
constexpr Color kBackdrop{0, 0, 0, 0.55f};
constexpr Color kTakeBlue{0.27f, 0.55f, 0.80f, 1};
constexpr Color kDeleteRed{0.80f, 0.30f, 0.25f, 1};

// Goes through the button's child "Text", which must exist and hold a Text component.
engine::Text* Label(engine::Button* button) {
    return button->GetTransform()->Find("Text")->GetGameObject()->GetComponent<engine::Text>();
}

KnapsackList* List(const char* name, Transform* parent, float x) {
    KnapsackList* list = InventoryPrefabs::MakeList(name, parent, {x, -20}, kListSize, true);
    // Items move only by the window's buttons.
    list->isDrag = false;
    return list;
}

} // namespace

GameObject* BuildPickupAssetsPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_PickupAssetsPanel);
    root->AddComponent<engine::Image>()->color = kBackdrop;
    auto* panel = root->AddComponent<PickupAssetsPanel>();
    Transform* window =
        MakeImage("window", root->GetTransform(), {0, 0}, {1760, 1000}, kWindow)->GetTransform();

    // The left title starts blank and is kept in a field so it can name the source; the right one
    // is fixed.
    panel->title_2 = MakeText("title_2", window, {-420, 430}, {600, 70}, "", 44);
    MakeText("pocketTitle", window, {420, 430}, {600, 70}, "背包", 44);
    MakeButton(PickupAssetsPanel::kCloseButton, window, {830, 450}, {90, 90}, kCancelGrey, "X");

    panel->zooAssetsList = List("zooAssetsList", window, -420);
    KnapsackList* pocket = List("pocketList", window, 420);
    // The name is set for the pocket alone; the left list keeps whatever its component starts
    // with.
    pocket->knapsacknName = "背包";
    panel->pocketList = pocket;

    engine::Button* get =
        MakeButton(PickupAssetsPanel::kGetButton, window, {-600, -430}, {260, 90}, kTakeBlue, "拿取");
    engine::Button* getAll =
        MakeButton(PickupAssetsPanel::kGetAllButton, window, {-240, -430}, {260, 90}, kOkGreen, "全部拿取");
    // Despite the names, this button carries the delete label and colour, and it stands under the
    // pocket. Closing the window is the job of the "X" above.
    engine::Button* cancel = MakeButton(PickupAssetsPanel::kCancelButton, window, {420, -430}, {260, 90},
                                        kDeleteRed, PickupAssetsPanel::kDeleteLabel);
    panel->getButton = get;
    panel->getAllButton = getAll;
    panel->canelButton = cancel;
    // The labels are kept apart from the buttons so their wording or colour can be changed
    // directly.
    panel->getButtonText = Label(get);
    panel->getAllButtonText = Label(getAll);
    panel->canelButtonText = Label(cancel);

    GameObject* nativeAd = MakeRect("nativeAd", window, {0, -430}, {300, 90});
    nativeAd->SetActive(false);
    panel->nativeAd = nativeAd;
    return root;
}
