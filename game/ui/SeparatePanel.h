#pragma once

#include "engine/core/Handle.h"
#include "game/core/records/KnapsackData.h"
#include "game/ui/UI_Ctrl.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

class ItemGrid;

// The split dialog: a slider chooses how many of the selected stack move to the container's first
// empty slot. At least one stays and at least one moves.
class SeparatePanel : public UI_Ctrl {
public:
    static constexpr const char* kSeparateButton = "separate_bt";
    static constexpr const char* kCloseButton = "close_bt";

    engine::Handle<engine::Text> countText;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Slider> slider;
    engine::Handle<ItemGrid> currentItemGrid;
    std::shared_ptr<KnapsackModule::KnapsackData> knapsackData;

    void Awake() override;
    void OnEnable() override;

    void SetSliderData(ItemGrid* itemGrid, std::shared_ptr<KnapsackModule::KnapsackData> container);
    void OnSliderMove();
    void OnSeparateButtonClick();
    void OnButtonClick(const std::string& buttonName);

private:
    void ShowCount();
    // Moves n of the entry's stack to the first empty slot; false when nothing could move.
    bool Split(int n);
};
