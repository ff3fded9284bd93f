#include "game/ui/GamePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/GameScene.h"
#include "game/core/PathData.h"
#include "game/player/PlayerCtrl.h"

namespace {

engine::RectTransform* FillOf(engine::Transform* bar) {
    return bar ? dynamic_cast<engine::RectTransform*>(bar->Find("value")) : nullptr;
}

} // namespace

void GamePanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
    if (const engine::RectTransform* fill = FillOf(hpProgress.Get())) width = fill->SizeDelta().x;
    // The stick is a scene object of its own under the canvas.
    if (!joystick) joystick = engine::GameObject::FindObjectOfType<engine::Joystick>();
}

void GamePanel::OnEnable() {
    Init();
    UpdatePlayerProperty();
    UpdateGoldText();
    if (subscribed) return;
    subscribed = true;
    EventListener::On(PathData::Event_UpdatePlayerProperty, {this, &GamePanel::UpdatePlayerProperty});
    EventListener::On(PathData::Event_UpdateGoldText, {this, &GamePanel::UpdateGoldText});
    EventListener::On<bool>(PathData::Event_UpdatePickButtonUpActive, {this, &GamePanel::ShowPickButton});
}

void GamePanel::OnDestroy() {
    if (!subscribed) return;
    try {
        EventListener::Off(PathData::Event_UpdatePlayerProperty, {this, &GamePanel::UpdatePlayerProperty});
        EventListener::Off(PathData::Event_UpdateGoldText, {this, &GamePanel::UpdateGoldText});
        EventListener::Off<bool>(PathData::Event_UpdatePickButtonUpActive,
                                 {this, &GamePanel::ShowPickButton});
    } catch (const EventListenerError&) {
        // The bus was cleared already (leaving for the menu).
    }
}

void GamePanel::OnButtonClick(const std::string& buttonName) {
    engine::Log::Info("未知按钮名称：" + buttonName);
}

void GamePanel::ShowPickButton(bool show) {
    const bool riding = GameScene::instance && GameScene::instance->player &&
                        GameScene::instance->player->currentState == PlayerState::Ride;
    if (pickUpButton) pickUpButton->SetActive(show && !riding);
}

void GamePanel::UpdatePlayerProperty() {
    if (!DataManager::instance) return;
    const SaveModuleData& save = DataManager::instance->saveModuleData;
    UpdateBar(hpProgress.Get(), save.hpValue, save.maxHpValue);
    UpdateBar(foodProgress.Get(), save.foodFullValue, save.maxFoodFullValue);
    UpdateBar(moistrueProgress.Get(), save.moistureValue, save.maxMoistureValue);
}

void GamePanel::UpdateBar(engine::Transform* bar, int value, int maximum) const {
    if (!bar) return;
    if (engine::RectTransform* fill = FillOf(bar); fill && maximum > 0) {
        const float filled = static_cast<float>(engine::Mathf::Round(width * value / maximum));
        fill->SetSizeDelta({filled, fill->SizeDelta().y});
    }
    if (engine::Transform* text = bar->Find("progress"))
        if (auto* label = text->GetGameObject()->GetComponent<engine::Text>())
            label->text = std::to_string(value) + "/" + std::to_string(maximum);
}

void GamePanel::UpdateGoldText() {
    if (goldText && DataManager::instance)
        goldText->text = std::to_string(DataManager::instance->saveModuleData.gold);
}
