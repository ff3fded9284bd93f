/*
 * Opens menu screens inside the system panel. The inventory has extra work: it takes the player
 * out of the half building view and keeps a count, stored in ADManager, that decides when an
 * interstitial is due.
 */
#include "game/ui/hud/HudMenuButtons.h"

#include "game/ads/ADManager.h"
#include "game/building/BuildMananger.h"
#include "game/core/PathData.h"
#include "game/player/CameraControls.h"
#include "game/player/PlayerCtrl.h"
#include "game/ui/GamePanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HudWidgets.h"

namespace {

constexpr int kKnapsackOpeningsPerInsert = 9;

} // namespace

void HudMenuButtons::OpenKnapsack() {
    UIManager::ShowCoreSystemPanel(PathData::UIPanel_KnapsackPanel, "");
    PlayerCtrl* player = hud.Player();
    if (player && player->currentViewState == ViewState::BulidingHalf) {
        if (BuildMananger* build = BuildMananger::instance.Get()) {
            // Building mode is switched off as a whole when isDIY is set; otherwise only the piece
            // being handled is dealt with by PutDownOnOri. The camera returns to Overall either
            // way.
            if (build->isDIY)
                build->SwitchBuildingModel();
            else
                build->PutDownOnOri();
        }
        if (hud.cameraControls) hud.cameraControls->SwitchCameraView(ViewState::Overall);
    }
    if (ADManager* ads = ADManager::instance.Get()) {
        ++ads->openKnapsackTimes;
        // The count is raised first, so the tenth opening is the earliest to qualify. While
        // insertTimeCount is still positive the count keeps growing, and the first opening after
        // it runs out shows the ad.
        if (ads->openKnapsackTimes > kKnapsackOpeningsPerInsert && ads->insertTimeCount <= 0) {
            ads->openKnapsackTimes = 0;
            ads->showInsert();
        }
        ads->onEvent("openKnapsack");
    }
}

void HudMenuButtons::OpenSystemPanel(const std::string& panelName, bool hideNativeAd) {
    engine::GameObject* panel = UIManager::ShowCoreSystemPanel(panelName, "");
    if (hideNativeAd) HudWidgets::HideNativeAdArea(panel);
}
