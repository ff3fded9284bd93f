/*
 * Copies the saved vitals into the HUD bars, and plays clips and switches warnings when a value
 * differs from the one shown last. MeasureBars has to run before UpdatePlayerProperty, because the
 * fills are scaled from hud.width. A refill takes the opposite path: the ad's callback changes the
 * save, stores it and dispatches an event instead of touching the bars.
 */
#include "game/ui/hud/HudVitals.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/ADManager.h"
#include "game/ads/NativeBridge.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/player/PlayerCtrl.h"
#include "game/ui/GamePanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HudWidgets.h"

using engine::Transform;

namespace {

constexpr const char* kLoopClip = "property_value_loop";
constexpr const char* kOnceClip = "property_value_once";
constexpr const char* kHitClip = "hit_img_anim";
constexpr float kRideHeadRaise = 0.15f;
constexpr float kHeadRaise = 2;
// Children of the head icons: hunger and thirst; health has none.
constexpr int kNoHeadIcon = -1;
constexpr int kHungerIcon = 0;
constexpr int kThirstIcon = 1;

// None when the bar is missing, has no "value" child, or that child is not a RectTransform.
engine::RectTransform* FillOf(Transform* bar) {
    return bar ? dynamic_cast<engine::RectTransform*>(bar->Find("value")) : nullptr;
}

} // namespace

// Must see the health bar while its fill is still at full length; after UpdatePlayerProperty has
// shortened it, the shorter width would become the new full width for all three bars.
void HudVitals::MeasureBars() {
    if (const engine::RectTransform* fill = FillOf(hud.hpProgress.Get())) hud.width = fill->SizeDelta().x;
}

void HudVitals::UpdatePlayerProperty() {
    if (!DataManager::instance) return;
    const SaveModuleData& save = DataManager::instance->saveModuleData;
    UpdateBar(hud.hpProgress.Get(), save.hpValue, save.maxHpValue, hud.tempHpValue, kNoHeadIcon);
    UpdateBar(hud.foodProgress.Get(), save.foodFullValue, save.maxFoodFullValue, hud.tempFoodFullValue,
              kHungerIcon);
    UpdateBar(hud.moistrueProgress.Get(), save.moistureValue, save.maxMoistureValue, hud.tempMoistureValue,
              kThirstIcon);
}

void HudVitals::UpdateBar(Transform* bar, int value, int maximum, int& last, int headIcon) {
    if (!bar) return;
    engine::RectTransform* fill = FillOf(bar);
    if (fill && maximum > 0) {
        // Rounded to whole units: with a width of 200, a value of 1 out of 3 gives 66.67 and so
        // 67.
        const float filled =
            engine::Mathf::Round(hud.width * static_cast<float>(value) / static_cast<float>(maximum));
        fill->SetSizeDelta({filled, fill->SizeDelta().y});
    }
    if (engine::Text* text = HudWidgets::TextOf(bar->Find("progress")))
        text->text = std::to_string(value) + "/" + std::to_string(maximum);
    // Fill and text are refreshed on each call, but the clips and warnings follow changes only;
    // otherwise a refresh with the same value would start the clip again.
    if (value == last) return;
    last = value;
    const bool warning = value <= GamePanel::kWarningValue;
    if (auto* player = fill ? fill->GetGameObject()->GetComponent<engine::ClipPlayer>() : nullptr)
        player->Play(warning ? kLoopClip : kOnceClip);
    HudWidgets::SetChildActive(bar, "property_hint_img", warning);
    // For health the index is kNoHeadIcon, -1, which SetChildActive ignores as out of range.
    HudWidgets::SetChildActive(hud.propertyImgs.Get(), headIcon, warning);
}

void HudVitals::UpdateGoldText() {
    if (hud.goldText && DataManager::instance)
        hud.goldText->text = std::to_string(DataManager::instance->saveModuleData.gold);
}

void HudVitals::UpdatePropertyImgsPos(bool isRide) {
    PlayerCtrl* player = hud.Player();
    engine::Camera* camera = hud.RigCamera();
    if (!hud.propertyImgs || !player || !camera) return;
    const Transform* body = player->GetTransform();
    engine::Vector3 head = body->Position() + engine::Vector3(0, kHeadRaise, 0);
    // While riding, the point is taken from the body's first child with a much smaller raise,
    // instead of 2 above the body's own position.
    if (isRide && body->ChildCount() > 0)
        head = body->GetChild(0)->Position() + engine::Vector3(0, kRideHeadRaise, 0);
    const engine::Vector3 screen = camera->WorldToScreenPoint(head);
    hud.propertyImgs->SetPosition({screen.x, screen.y, 0});
}

void HudVitals::ShowHintImageAnim() {
    if (hud.hitAnim) hud.hitAnim->Play(kHitClip);
}

void HudVitals::WatchVideoToAddProperty(const std::string& type) {
    // Both lambdas hold their own copy of type, since the ad may end after the caller's string is
    // gone.
    auto watch = [type] {
        NativeBridge::Instance().ShowVideoAd([type] {
            if (!DataManager::instance) return;
            SaveModuleData& save = DataManager::instance->saveModuleData;
            if (type == "food")
                save.foodFullValue = save.maxFoodFullValue;
            else if (type == "water")
                save.moistureValue = save.maxMoistureValue;
            else if (type == "HP")
                save.hpValue = save.maxHpValue;
            else
                return;
            // Saved before the event goes out. An unknown type has returned by now, so it neither
            // saves nor notifies.
            DataManager::instance->SaveGameData(SaveType::SaveModuleData);
            EventListener::Dispatch(PathData::Event_UpdatePlayerProperty);
        });
    };
    // With isOPPO set the player is asked first and watch is handed to the pop-up; otherwise the
    // ad is requested at once.
    if (ADManager::instance && ADManager::instance->isOPPO)
        UIManager::ShowPopUpPanel(PopUpType::RADIO, "是否观看视频，恢复状态", {}, watch);
    else
        watch();
}
