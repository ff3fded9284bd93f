#pragma once

#include "engine/core/Handle.h"
#include "game/core/records/PropID.h"
#include "game/ui/UI_Ctrl.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
class Transform;
} // namespace engine

class EnemyAI;
class ItemGrid;
class KnapsackList;

// The taming window over a downed creature: the pocket, the creature's portrait, texts and liked foods,
// the food slot and the progress bar. Feeding the slotted food raises the progress by 10-19 for a
// liked food and 0-9 for any other; at 100 the creature joins the mounts. Its buttons: "close_bt",
// "cancel_bt" (put the selected food into the slot), "okButton" (feed), "separate_bt".
class TameZooPanel : public UI_Ctrl {
public:
    static constexpr KnapsackModule::PropID kFirstFood = KnapsackModule::PropID::C_Water;
    static constexpr KnapsackModule::PropID kLastFood = KnapsackModule::PropID::C_Watermelon;
    static constexpr float kFullRosterLimit = 80;
    static constexpr float kTamed = 100;

    engine::Handle<KnapsackList> knapsackList;
    engine::Handle<engine::Text> zooMsgText;
    engine::Handle<engine::Text> zooName;
    engine::Handle<engine::Text> hpText;
    engine::Handle<engine::Text> atkText;
    engine::Handle<engine::Transform> likesFoods;
    engine::Handle<engine::Image> food_icon;
    engine::Handle<engine::Image> zoo_icon;
    engine::Handle<engine::Image> tameProgress;
    engine::Handle<engine::Button> separate_bt;
    engine::Handle<engine::Button> feed_bt;
    engine::Handle<engine::Button> team_bt;
    engine::Handle<EnemyAI> enemy;
    // The pocket cell the slotted food was chosen from, and the food itself.
    engine::Handle<ItemGrid> currentItem;
    KnapsackModule::PropID currentFood = KnapsackModule::PropID::Null;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnButtonClick(const std::string& buttonName);
    void InitPanel();
    void CancelClickEvent();
    void TameEvent();
    float AddTamePercent() const;
    void OnSeparateClick();
    void UpdateFunctionButtonState();

    static bool IsFood(KnapsackModule::PropID id);

private:
    // The creature is still there, downed and of a kind that can be tamed.
    bool CanTame() const;
    void ClearFoodSlot();
    void Tamed();
    void ShowProgress();
    void HideLikedFoods();

    bool listening = false;
};
