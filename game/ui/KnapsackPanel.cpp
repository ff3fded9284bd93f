/*
 * Fills the survival bars and combat values from the save, refreshes the gold label and turns
 * button names into actions. OnEnable redraws all of these, and the listeners registered in Start
 * redraw single parts when an event reports a change. Opening and closing also switch the player's
 * preview camera and touch the tutorial guide, so OnEnable and OnDisable must stay paired. The
 * temp values hold what each bar last showed, which lets a bar be redrawn often without restarting
 * its clip.
 */
#include "game/ui/KnapsackPanel.h"

#include "game/ui/GamePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/core/records/RewardType.h"
#include "game/missions/GuidanceMananger.h"
#include "game/player/PlayerCtrl.h"
#include "game/ui/GamePanel.h"
#include "game/ui/KnapsackList.h"
#include "game/ui/PageContent_2.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HudWidgets.h"

#include <string>

namespace {

constexpr int kTutorialStepEquipment = 7;

void SetText(const engine::Handle<engine::Text>& label, int value) {
    if (label) label->text = std::to_string(value);
}

} // namespace

void KnapsackPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
}

void KnapsackPanel::Start() {
    // The callbacks hold a handle instead of a bare this and test it on every event, because an
    // event may be dispatched when the panel is gone.
    engine::Handle<KnapsackPanel> self = this;
    EventListener::On(PathData::Event_UpdatePlayerProperty, [self] {
        if (self) self->UpdatePlayerProperty();
    });
    EventListener::On(PathData::Event_UpdateKnapsackPanelPanelGold, [self] {
        if (self) self->UpdateGoldText();
    });
    EventListener::On(PathData::Event_UpdateExpansionKnapsackList, [self] {
        if (self) self->OnExpansion();
    });
}

void KnapsackPanel::OnEnable() {
    Init();
    InitView();
    // The preview camera renders the character beside the equipment column.
    if (PlayerCtrl* player = engine::GameObject::FindObjectOfType<PlayerCtrl>())
        if (player->knapsasckCamera) player->knapsasckCamera->SetActive(true);
    GuidanceMananger* guide = GuidanceMananger::instance.Get();
    // The parent of the tip text is hidden, so whatever surrounds the text disappears with it.
    if (guide && GuidanceMananger::IsGuiding() && guide->tipsText &&
        guide->tipsText->GetTransform()->Parent())
        guide->tipsText->GetTransform()->Parent()->GetGameObject()->SetActive(false);
    // Only a guide standing at step 7 has currentStep set to 1; at any other step, opening the
    // panel leaves it as it is.
    if (guide && GuidanceMananger::GuideStep() == kTutorialStepEquipment) guide->currentStep = 1;
}

void KnapsackPanel::OnDisable() {
    UI_Ctrl::OnDisable();
    if (GuidanceMananger* guide = GuidanceMananger::instance.Get()) guide->OnKnapsackHidden();
    if (PlayerCtrl* player = engine::GameObject::FindObjectOfType<PlayerCtrl>())
        if (player->knapsasckCamera) player->knapsasckCamera->SetActive(false);
    EventListener::Dispatch(PathData::Event_UpdateGameCtrlMainButton);
}

void KnapsackPanel::InitView() {
    UpdatePlayerProperty();
    UpdateGoldText();
    UpdatePlayerBodyStrengthProperty();
}

void KnapsackPanel::UpdatePlayerProperty() {
    if (!DataManager::instance) return;
    const SaveModuleData& save = DataManager::instance->saveModuleData;
    DrawBar(hpProgress.Get(), save.hpValue, save.maxHpValue, tempHpValue);
    DrawBar(foodProgress.Get(), save.foodFullValue, save.maxFoodFullValue, tempFoodFullValue);
    DrawBar(moistrueProgress.Get(), save.moistureValue, save.maxMoistureValue, tempMoistureValue);
}

// lastValue is a reference to the bar's own temp field, so the three bars detect changes
// independently. The bar is drawn before the comparison, since max can change while value stays
// the same.
void KnapsackPanel::DrawBar(engine::Transform* root, int value, int max, int& lastValue) {
    if (!root) return;
    PageContent_2::DrawBar(root, value, max, kBarWidth);
    if (value == lastValue) return;
    lastValue = value;
    // The limit itself counts as low: going from 21 to 20 plays the warning clip and shows the
    // hint, going from 20 to 21 plays the calm clip and hides it.
    const bool warn = value <= kWarningValue;
    if (engine::Transform* fill = root->Find("value"))
        if (auto* clips = fill->GetGameObject()->GetComponent<engine::ClipPlayer>())
            clips->Play(warn ? kWarningClip : kCalmClip);
    if (engine::Transform* hint = root->Find("property_hint_img")) hint->GetGameObject()->SetActive(warn);
}

void KnapsackPanel::UpdateGoldText() {
    HudWidgets::ShowGold(goldText.Get(), goldSizeFitter.Get());
}

void KnapsackPanel::UpdatePlayerBodyStrengthProperty() {
    if (!DataManager::instance) return;
    // The player's update runs before the labels are filled, so anything it writes to the save is
    // already included in the numbers shown.
    if (PlayerCtrl* player = engine::GameObject::FindObjectOfType<PlayerCtrl>())
        player->UpdatePlayerBodyStrengthProperty();
    const SaveModuleData& save = DataManager::instance->saveModuleData;
    if (defenseValueText && defenseValueText->GetTransform()->Parent())
        defenseValueText->GetTransform()->Parent()->GetGameObject()->SetActive(true);
    SetText(defenseValueText, save.defentValue);
    SetText(moveValueText, save.moveValue);
    SetText(atkValueText, save.atkValue);
}

void KnapsackPanel::AddBtnClick() {
    UIManager::ShowGiftBag(RewardType::GoldGiftBag);
}

void KnapsackPanel::OnButtonClick(const std::string& buttonName) {
    // Deactivating the object is all that closing needs here; the camera and guide are handled in
    // OnDisable.
    if (buttonName == "close_bt") GetGameObject()->SetActive(false);
    if (buttonName == "add_bt") AddBtnClick();
    if (buttonName == "hp_add_bt") AddProperty("HP");
    if (buttonName == "food_add_bt") AddProperty("food");
    if (buttonName == "water_add_bt") AddProperty("water");
}

void KnapsackPanel::AddProperty(const std::string& name) {
    // The rewarded video that restores the value is offered by the game screen.
    if (engine::GameObject* hud = UIManager::GetExistUIPanel(PathData::UIPanel_GamePanel))
        if (auto* game = hud->GetComponent<GamePanel>()) game->WatchVideoToAddProperty(name);
    // Redraws as soon as the request returns, without waiting for a video. A value restored later
    // reaches the bars through Event_UpdatePlayerProperty.
    UpdatePlayerProperty();
}

void KnapsackPanel::OnExpansion() {
    // Only the pocket list is refreshed after an expansion; the equipment list is left alone.
    if (!pocketList) return;
    pocketList->InitView();
    pocketList->UpdateItemGridDatas(true);
}
