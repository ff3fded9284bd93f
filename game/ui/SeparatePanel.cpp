/*
 * Lets the player split a stack with a slider. SetSliderData has to come first: it stores the grid
 * cell and the container and derives the slider's range from the stack's count. Slider moves then
 * only play a sound and refresh the shown number, while the separate button reads the slider's
 * value, splits through KnapsackManager and closes the dialog.
 */
#include "game/ui/SeparatePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/creatures/AssetsManager.h"
#include "game/items/KnapsackManager.h"
#include "game/ui/ItemGrid.h"
#include "game/ui/KnapsackList.h"
#include "game/ui/UIManager.h"

using KnapsackModule::ItemGridData;
using KnapsackModule::KnapsackManager;

namespace {

void PlayGridDown() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundName::gridDown, 1);
}

} // namespace

void SeparatePanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
    // The listener ignores the value it is given; ShowCount reads the slider itself.
    if (slider) slider->onValueChanged.AddListener([this](float) { OnSliderMove(); });
}

void SeparatePanel::OnEnable() {
    Init();
}

void SeparatePanel::SetSliderData(ItemGrid* itemGrid,
                                  std::shared_ptr<KnapsackModule::KnapsackData> container) {
    currentItemGrid = itemGrid;
    knapsackData = std::move(container);
    const ItemGridData* entry = itemGrid ? itemGrid->GetItemGridData() : nullptr;
    // A stack of 5 gives 4 and so a range of 1 to 4; a stack of 1 or a missing entry gives 0 and a
    // range of 0 to 0.
    const int most = entry ? entry->count - 1 : 0;
    if (slider) {
        slider->SetWholeNumbers(true);
        // A split leaves at least one and moves at least one.
        slider->SetMinValue(most >= 1 ? 1 : 0);
        slider->SetMaxValue(static_cast<float>(std::max(0, most)));
        // Set silently so that this reset plays no slider sound; ShowCount below updates the text
        // instead.
        slider->SetValueWithoutNotify(0);
    }
    if (icon && entry && AssetsManager::instance)
        if (const auto prop = KnapsackManager::GetPropData(entry->propID))
            icon->sprite = AssetsManager::instance->GetIconSprite2D(prop->Skin());
    ShowCount();
}

void SeparatePanel::ShowCount() {
    if (countText)
        countText->text = "选择数量:" + std::to_string(slider ? static_cast<int>(slider->Value()) : 0);
}

void SeparatePanel::OnSliderMove() {
    PlayGridDown();
    ShowCount();
}

void SeparatePanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == kSeparateButton) OnSeparateButtonClick();
    if (buttonName == kCloseButton) Hide();
}

void SeparatePanel::OnSeparateButtonClick() {
    DataManager::SaveScope saveOnce;
    if (!currentItemGrid || !knapsackData) return;
    PlayGridDown();
    // A maximum below 1 means there is nothing to split, so Split is not called; the list is
    // redrawn only when Split reports a filled slot.
    if (slider && slider->MaxValue() >= 1 && Split(static_cast<int>(slider->Value()))) {
        if (KnapsackList* list = currentItemGrid->List()) list->UpdateItemGridDatas(true);
    }
    Hide();
}

bool SeparatePanel::Split(int n) {
    const ItemGridData* entry = currentItemGrid->GetItemGridData();
    if (!entry) return false;
    const auto split = KnapsackManager::SeparateProp(*knapsackData, *entry, n);
    if (split.isFull) UIManager::ShowToast("背包空间不足！", true);
    return split.slot != nullptr;
}
