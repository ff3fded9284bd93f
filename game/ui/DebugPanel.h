#pragma once

#include "engine/core/Handle.h"
#include "game/core/records/KnapsackData.h"
#include "game/ui/UI_Ctrl.h"

#include <memory>
#include <string>

namespace engine {
class InputField;
}

// A developer panel that adds items to a saved container, found by its id or its name.
class DebugPanel : public UI_Ctrl {
public:
    static constexpr const char* kAddButton = "add_bt";
    static constexpr const char* kCloseButton = "close_bt";

    engine::Handle<engine::InputField> InputField_knapsackID;
    engine::Handle<engine::InputField> InputField_PropID;
    engine::Handle<engine::InputField> InputField_PropCount;
    std::shared_ptr<KnapsackModule::KnapsackData> knapsackData;
    // Pre-fills the container input with the pocket.
    bool isDefault = true;

    void Awake() override;
    void Start() override;
    void OnButtonClick(const std::string& buttonName);
    void OnAddPropClick();
};
