/*
 * Shows the HUD's situational buttons and carries out their presses on the current mount, the
 * player and the camera. The mount is fetched anew from GamePanel on each press, and a press
 * without one does nothing to any mount. MountManager owns the saved records that following and
 * resting work on.
 */
#include "game/ui/hud/HudContextButtons.h"

#include "engine/anim/AimIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/mounts/MountCtrl.h"
#include "game/mounts/MountManager.h"
#include "game/player/CameraControls.h"
#include "game/player/PlayerCtrl.h"
#include "game/ui/GamePanel.h"
#include "game/ui/UIManager.h"

using engine::Transform;

namespace {

bool IsFlyButton(const std::string& name) {
    return name == "flyRise_bt" || name == "flyFall_bt";
}

} // namespace

void HudContextButtons::ShowPickButton(bool show) {
    if (hud.pickUpButton) hud.pickUpButton->SetActive(show && !hud.Riding());
}

void HudContextButtons::SetRideButton(bool show, bool riding) {
    if (!hud.ride_bt) return;
    hud.ride_bt->SetActive(show);
    Transform* button = hud.ride_bt->GetTransform();
    // The child count is checked because the last index would be -1 on a button without children.
    if (button->ChildCount() > 0)
        button->GetChild(button->ChildCount() - 1)->GetGameObject()->SetActive(riding);
}

void HudContextButtons::Ride() {
    if (MountCtrl* mount = hud.CurrentMount()) mount->InitRideState();
}

void HudContextButtons::FollowMount() {
    const MountCtrl* mount = hud.CurrentMount();
    MountManager& roster = MountManager::Instance();
    // A missing mount and a mount without a saved record both end as a null record, and the press
    // then changes nothing.
    const auto record = mount ? roster.GetMountSaveData(mount->soloID) : nullptr;
    if (!record) return;
    // The refusal comes before the button is hidden, so the player can press follow again once the
    // mount has recovered.
    if (MountManager::IsInjured(*record)) {
        UIManager::ShowToast("当前坐骑生命值过低，无法跟随", true);
        return;
    }
    roster.DeployMount(record->soleID);
    if (hud.follow_bt) hud.follow_bt->SetActive(false);
}

void HudContextButtons::RestMount() {
    if (const MountCtrl* mount = hud.CurrentMount()) MountManager::Instance().MountRest(mount->soloID);
    if (hud.exitFollow_bt) hud.exitFollow_bt->SetActive(false);
}

void HudContextButtons::SwitchView() {
    PlayerCtrl* player = hud.Player();
    if (!player || !hud.cameraControls) return;
    // The view is locked only when the HUD reports riding and the current mount itself has isRide
    // set.
    if (hud.Riding() && hud.CurrentMount() && hud.CurrentMount()->isRide) return;
    // Toggles between AtkHalf and Overall; in another view, such as BulidingHalf, the press has no
    // effect. Leaving AtkHalf turns the aim IK off, while entering it doesn't turn it on here.
    if (player->currentViewState == ViewState::AtkHalf) {
        hud.cameraControls->SwitchCameraView(ViewState::Overall);
        if (player->aimIK) player->aimIK->SetEnabled(false);
    } else if (player->currentViewState == ViewState::Overall) {
        hud.cameraControls->SwitchCameraView(ViewState::AtkHalf);
    }
}

void HudContextButtons::FlyDown(const std::string& name) {
    MountCtrl* mount = hud.CurrentMount();
    if (!mount) return;
    if (name == "flyRise_bt")
        mount->FlyRise();
    else if (name == "flyFall_bt")
        mount->FlyFall();
}

void HudContextButtons::FlyUp(const std::string& name) {
    MountCtrl* mount = hud.CurrentMount();
    if (mount && IsFlyButton(name)) mount->StopChangeHeight();
}
