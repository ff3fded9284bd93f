/*
 * Offers the dead player three ways on: paying gold, watching a video ad, or closing the panel.
 * The first two revive with keep set to true and hide the panel after a success toast, while
 * closing switches to kBigScene and revives with false. OnEnable also shows the survival time and
 * resets it, so opening the panel changes the save data.
 */
#include "game/ui/ResurgencePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/ADManager.h"
#include "game/ads/NativeBridge.h"
#include "game/core/DataManager.h"
#include "game/core/GameWorld.h"
#include "game/core/PathData.h"
#include "game/core/Variable.h"
#include "game/player/PlayerCtrl.h"
#include "game/ui/UIManager.h"

namespace {

constexpr float kInsertDelay = 0.8f;

// Searches by tag on each call, so no pointer is kept across a scene switch; without a player,
// Revive does nothing.
PlayerCtrl* Player() {
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    return player ? player->GetComponent<PlayerCtrl>() : nullptr;
}

void Revive(bool keep) {
    if (PlayerCtrl* player = Player()) player->PlayerResurgence(keep);
}

} // namespace

void ResurgencePanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
}

std::string ResurgencePanel::SurvivalText(int seconds) {
    // Integer division drops the odd seconds: 125 gives 2 minutes and 59 gives 0.
    return "<color=#423121>本次存活时间：</color><color=#1c6f34>" + std::to_string(seconds / 60) +
           "</color><color=#423121>分钟</color>";
}

void ResurgencePanel::OnEnable() {
    Init();
    if (!DataManager::instance) return;
    SaveModuleData& save = DataManager::instance->saveModuleData;
    if (time_text) time_text->text = SurvivalText(save.survivalTime);
    // Reset after the text is built, which would otherwise show 0 minutes.
    save.survivalTime = 0;
    ADManager* ads = ADManager::instance.Get();
    if (ads && (ads->isOPPO || ads->isMi)) {
        const auto& positions = PathData::OPPOID();
        const auto row = positions.find(PathData::UIPanel_RewardPanel);
        if (row != positions.end() && !row->second.empty())
            ads->DelayShowInsertID(row->second[0], kInsertDelay);
    }
}

void ResurgencePanel::OnDisable() {
    UI_Ctrl::OnDisable();
    if (ADManager* ads = ADManager::instance.Get()) {
        ads->autoInsert = true;
        ads->hideNativeAd();
    }
}

void ResurgencePanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == kCoinButton)
        OnCoinResurgence();
    else if (buttonName == kVideoButton)
        OnVideoResurgence();
    else if (buttonName == kCloseButton)
        onClose();
}

void ResurgencePanel::OnCoinResurgence() {
    DataManager::SaveScope saveOnce;
    // Too little gold ends here, before anything is charged, and leaves the panel open.
    if (!DataManager::instance || !DataManager::instance->IsGoldEnough(Variable::resurgenceCoin)) return;
    DataManager::instance->UpdateGold(-Variable::resurgenceCoin);
    Revive(true);
    UIManager::ShowToast("复活成功", true);
    Hide();
}

void ResurgencePanel::OnVideoResurgence() {
    // The ad answers later, when the panel may be gone; the player is revived regardless and the
    // handle guards the hiding alone.
    engine::Handle<ResurgencePanel> self = this;
    NativeBridge::Instance().ShowVideoAd(
        [self] {
            Revive(true);
            UIManager::ShowToast("复活成功", true);
            if (self) self->Hide();
        },
        [] { UIManager::ShowToast("未完整观看视频，复活失败！", true); });
}

void ResurgencePanel::onClose() {
    if (GameWorld::instance) GameWorld::instance->SwitchGameScenePrefabs(GameWorld::kBigScene);
    Revive(false);
    Hide();
}

void ResurgencePanel::DelayShowInsert() {
    if (ADManager* ads = ADManager::instance.Get()) {
        ads->showInsert();
        ads->bjgcount = 0;
    }
}
