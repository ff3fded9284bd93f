#pragma once

#include "engine/core/Handle.h"
#include "game/core/records/PropType.h"
#include "game/ui/UI_Ctrl.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class KnapsackList;

// The crafting screen: every recipe as a slot of the recipe container "制造台", sorted into four
// tabs (consumables, materials, weapons and armour, buildings). Hand-made recipes are made at once
// with the make button; workstation recipes are made at their workstation.
class MakePanel : public UI_Ctrl {
public:
    static constexpr const char* kMakeButton = "make_bt";

    engine::Handle<KnapsackList> knapsackList;
    // The parent of the category toggles, in tab order.
    engine::Handle<engine::Transform> bt_items;
    engine::Handle<engine::GameObject> nativeAD;
    std::vector<KnapsackModule::PropType> currentPropTypeArr{KnapsackModule::PropType::Consumab};

    void Awake() override;
    void OnEnable() override;

    void OnSelectPropType(bool ison);
    // Takes the materials and puts the product into the pocket in one step, saved once.
    void OnMakeButtonClick();
    void OnButtonClick(const std::string& buttonName);

private:
    void CreateRecipeKnapsack();
    void ResetTabs();
};
