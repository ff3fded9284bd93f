/*
 * Passes a press on to the current list's matching handler, after checking that this list names
 * this bar; with no current list or another bar, the press is dropped.
 */
#include "game/ui/PropGameCtrl.h"

#include "engine/ui/Button.h"
#include "game/ui/KnapsackList.h"
#include "game/ui/UIManager.h"

void PropGameCtrl::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
}

void PropGameCtrl::OnButtonClick(const std::string& buttonName) {
    KnapsackList* list = UIManager::currentKnapsackList.Get();
    if (!list || list->propGameCtrl != this) return;
    if (buttonName == kUseButton) list->OnOkButtonClick();
    if (buttonName == kSeparateButton) list->OnSeparateButtonClick();
    if (buttonName == kDeleteButton) list->OnDeleteButtonClick();
}
