/*
 * Plays the opening and closing animations of the map screen on the same panel and image, and ties
 * the close button to the closing one.
 */
#include "game/ui/MapPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/ADManager.h"
#include "game/ui/hud/HudAdRequests.h"

void MapPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) {
        if (name == kCloseButton) OnClose();
    });
}

void MapPanel::OnEnable() {
    Init();
    PlayUIStartAnim(panel.Get(), scaleImg.Get());
    const ADManager* ads = ADManager::instance.Get();
    // Either flag is enough; without an ADManager nothing is requested.
    if (ads && (ads->isOPPO || ads->isMi)) HudAdRequests::RequestRewardPanelInsert();
}

void MapPanel::OnClose() {
    PlayUICloseAnim(panel.Get(), scaleImg.Get());
}
