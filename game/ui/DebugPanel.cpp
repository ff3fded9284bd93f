/*
 * Adds a prop to a container, both chosen by typed text. OnAddPropClick finds the container first,
 * then checks the prop id and count, and changes the container only when all of them hold; a
 * failed check ends in a toast.
 */
#include "game/ui/DebugPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/core/DataManager.h"
#include "game/items/KnapsackManager.h"
#include "game/ui/UIManager.h"

#include <charconv>
#include <optional>

using KnapsackModule::KnapsackManager;

namespace {

// The whole text must be one number that fits an int: "12" gives 12, while "12a", " 12", "+12" and
// an empty text give none.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

// A missing field reads as empty text, which ParseInt then refuses.
std::string Input(const engine::Handle<engine::InputField>& field) {
    return field ? field->GetText() : std::string();
}

} // namespace

void DebugPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
}

void DebugPanel::Start() {
    if (isDefault && InputField_knapsackID) InputField_knapsackID->SetText("背包");
}

void DebugPanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == kCloseButton) GetGameObject()->SetActive(false);
    if (buttonName == kAddButton) OnAddPropClick();
}

void DebugPanel::OnAddPropClick() {
    const std::string wanted = Input(InputField_knapsackID);
    // Cleared first, so a failed search can't leave the container of an earlier click in use.
    knapsackData.reset();
    // The first container whose id or name equals the text wins. Ids are compared as text, so "07"
    // doesn't find container 7.
    if (DataManager::instance)
        for (const auto& container : DataManager::instance->saveModuleData.saveKnapsackDataList)
            if (container && (std::to_string(container->id) == wanted || container->name == wanted)) {
                knapsackData = container;
                break;
            }
    if (!knapsackData) {
        UIManager::ShowToast("没有找到如何条件的背包数据", true);
        return;
    }
    const auto id = ParseInt(Input(InputField_PropID));
    const auto count = ParseInt(Input(InputField_PropCount));
    // The id must have prop data, so a number that names no prop never reaches AddProp.
    if (!id || !count || *count < 1 ||
        !KnapsackManager::GetPropData(static_cast<KnapsackModule::PropID>(*id))) {
        UIManager::ShowToast("道具ID或数量无效", true);
        return;
    }
    const auto result = KnapsackManager::AddProp(*knapsackData, static_cast<KnapsackModule::PropID>(*id),
                                                 *count, KnapsackModule::PropGetType::Null);
    // A single unit left over is enough for the full message, even if others found room.
    if (result.leftOver > 0)
        UIManager::ShowToast("背包已满", true);
    else
        UIManager::ShowToast(KnapsackManager::AddedText(result), false);
}
