/*
 * Gives the player kRestHp through a callback handed to WatchVideoUnlessAdsOff; the other methods
 * open and close the panel.
 */
#include "game/ui/BedRestPanel.h"

#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/VideoGate.h"

void BedRestPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) {
        if (name == kRestButton) OnBedRestClick();
        if (name == kCloseButton) OnCloseClick();
    });
}

void BedRestPanel::OnEnable() {
    Init();
    PlayUIStartAnim(panel.Get(), scaleImg.Get());
}

void BedRestPanel::OnBedRestClick() {
    // The callback captures nothing of the panel, so it doesn't depend on the panel still being
    // there.
    WatchVideoUnlessAdsOff([] {
        if (!DataManager::instance) return;
        DataManager::instance->UpdatePlayerHp(kRestHp);
        UIManager::ShowToast("血量已补满", true);
    });
}

void BedRestPanel::OnCloseClick() {
    PlayUICloseAnim(panel.Get(), scaleImg.Get());
}
