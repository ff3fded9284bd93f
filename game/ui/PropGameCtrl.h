#pragma once

#include "engine/core/Handle.h"
#include "game/ui/UI_Ctrl.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

// The bar of action buttons (use, separate, delete) of a screen; it acts on the selected slot of the
// current list (UIManager::currentKnapsackList) when that list uses this bar.
class PropGameCtrl : public UI_Ctrl {
public:
    static constexpr const char* kUseButton = "use_bt";
    static constexpr const char* kSeparateButton = "separate_bt";
    static constexpr const char* kDeleteButton = "delete_bt";

    engine::Handle<engine::Text> use_bt_text;
    engine::Handle<engine::Button> use_bt;
    engine::Handle<engine::Button> separate_bt;
    engine::Handle<engine::Button> delete_bt;

    void Awake() override;
    void OnButtonClick(const std::string& buttonName);
};
