/*
 * Runs two screens, one with both boxes and one with the chosen box, and keeps the choice in
 * weaponOnShow, which the openings, hints, red points and prize list read. Free, video and coin
 * openings all go through OpenMysteryBox, which gets the prizes from MysteryBox, keeps them in
 * drawn and sets isOpenUnderway. Two delayed steps follow: ShowReward hands the prizes to the
 * reward panel, then ResetBox closes the box and clears the flag. OnEnable hides the HUD and the
 * follow camera; OnDisable brings both back and hides the 3D stages.
 */
#include "game/ui/MysteryBoxPanel.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "game/ads/ADManager.h"
#include "game/ads/NativeBridge.h"
#include "game/core/CalculateUtils.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/GameWorld.h"
#include "game/core/PathData.h"
#include "game/core/TimeManager.h"
#include "game/core/Variable.h"
#include "game/player/CameraControls.h"
#include "game/player/PlayerCtrl.h"
#include "game/rewards/MysteryBox.h"
#include "game/ui/CameraPicture.h"
#include "game/ui/CoreSystemPanel.h"
#include "game/ui/MySteryModel3DCtrl.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HudWidgets.h"

using engine::GameObject;

namespace {

constexpr float kMysteryBoxInsertDelay = 0.5f;

// True when the system frame hosts the panel.
CoreSystemPanel* HostingFrame(const GameObject* panel) {
    GameObject* frameObject = UIManager::GetExistUIPanel(PathData::UIPanel_CoreSystemPanel);
    auto* frame = frameObject ? frameObject->GetComponent<CoreSystemPanel>() : nullptr;
    // The frame may exist while it hosts another panel, so its hosted panel has to be this very
    // one.
    return frame && frame->HostedPanel() == panel ? frame : nullptr;
}

GameObject* LoadStage(const char* name) {
    return GameWorld::instance ? GameWorld::instance->LoadSceneGameObject(name, true) : nullptr;
}

GameObject* PlayerCameraRig() {
    const PlayerCtrl* player = GameWorld::instance ? GameWorld::instance->player.Get() : nullptr;
    const CameraControls* controls = player ? player->cameraContrlos.Get() : nullptr;
    return controls ? controls->CameraPivot.Get() : nullptr;
}

// Leaves the picture as it is when the stage, the picture or the named camera is missing, so
// callers can pass on a null from LoadStage.
void ShowCamera(CameraPicture* picture, const GameObject* stage, const char* camera) {
    engine::Transform* found = stage && picture ? stage->GetTransform()->Find(camera) : nullptr;
    if (found) picture->Show(found->GetGameObject()->GetComponent<engine::Camera>());
}

} // namespace

void MysteryBoxPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
    GetherAllRedPoint(GetTransform());
    // The listener holds a handle, not this, so a gold event that comes after the panel is gone
    // does nothing.
    const engine::Handle<MysteryBoxPanel> self(this);
    EventListener::On(PathData::Event_UpdateGoldText, [self] {
        if (self) self->UpdateGoldText();
    });
}

void MysteryBoxPanel::OnButtonClick(const std::string& name) {
    if (name == "weaponBox_bt")
        OnOpenWeaponBox();
    else if (name == "equipmentBox_bt")
        OnOpenEquipmentBox();
    else if (name == "freeLootery_bt")
        OnOpenBoxFree();
    else if (name == "videoLootery_bt")
        OnOpenBoxVideo();
    else if (name == "coinLootery_bt")
        OnOpenBoxCoin();
    else if (name == "add_bt")
        AddGold();
    else if (name == "weaponJackpot_bt")
        OnExamineJackpot(0);
    else if (name == "equipmentJackpot_bt")
        OnExamineJackpot(1);
    else if (name == "jackpot_bt")
        OnExamineJackpot(weaponOnShow ? 0 : 1);
    else if (name == "back_bt")
        Hide();
}

void MysteryBoxPanel::OnEnable() {
    Init();
    HudWidgets::SetActive(enterPanel.Get(), true);
    HudWidgets::SetActive(lotteryDataPanel.Get(), false);
    // Kept in a member, like the camera rig below, so that OnDisable shows again the same objects
    // that were hidden here.
    gamePanel = UIManager::GetExistUIPanel(PathData::UIPanel_GamePanel);
    HudWidgets::SetActive(gamePanel.Get(), false);
    ShowBothBoxes();
    cameraRig = PlayerCameraRig();
    HudWidgets::SetActive(cameraRig.Get(), false);
    UpdateGoldText();
    if (ADManager* ads = ADManager::instance.Get()) {
        ads->DelayShowInsert(kMysteryBoxInsertDelay);
        ads->hideBanner();
        if (ads->isOPPO || ads->isMi) ads->DelayShowInsertID(PathData::UIPanel_MysteryBoxPanel);
    }
}

void MysteryBoxPanel::OnDisable() {
    UI_Ctrl::OnDisable();
    // The follow camera first: the HUD coming back looks at the world through it.
    HudWidgets::SetActive(cameraRig.Get(), true);
    HudWidgets::SetActive(gamePanel.Get(), true);
    // Left for another tab of the system frame, which stays over the HUD that came back in front.
    if (const CoreSystemPanel* frame = HostingFrame(GetGameObject());
        frame && frame->GetGameObject()->ActiveInHierarchy() && gamePanel)
        gamePanel->GetTransform()->SetSiblingIndex(frame->GetTransform()->GetSiblingIndex());
    // Hides both stages, as the panel can be left from either screen.
    HideStage();
    if (ADManager* ads = ADManager::instance.Get()) {
        ads->ResumeAutoAds();
    }
}

void MysteryBoxPanel::Update() {
    GetMySteryTime(weaponBox_hint.Get(), true);
    GetMySteryTime(equipmentBox_hint.Get(), false);
    // The free button's hint follows the box on show, so it repeats one of the two texts above.
    GetMySteryTime(freeBt_hint.Get(), weaponOnShow);
    UpdateRedPointState();
}

int MysteryBoxPanel::GetMySteryTime(engine::Text* hint, bool weapon) {
    const int left = MysteryBox::TimeLeft(weapon);
    // A missing text skips only the drawing; the time left is still returned.
    if (hint)
        hint->text = MysteryBox::IsFree(weapon)
                         ? "<color=#5EEE00>本次免费</color>"
                         : "<color=#E5E5E5>" + CalculateUtils::NumberToMinute(left) + "</color>";
    return left;
}

void MysteryBoxPanel::UpdateRedPointState() {
    // Looks the red point up by its button's name; a button without one is passed over.
    auto show = [this](const char* button, bool on) {
        const auto found = redPointDic.find(button);
        if (found != redPointDic.end()) HudWidgets::SetActive(found->second.Get(), on);
    };
    show("weaponBox_bt", MysteryBox::IsFree(true));
    show("equipmentBox_bt", MysteryBox::IsFree(false));
    // With only the weapon box free and the equipment box on show, the weapon entry has its point
    // on while this one is off.
    show("freeLootery_bt", MysteryBox::IsFree(weaponOnShow));
}

void MysteryBoxPanel::OnOpenWeaponBox() {
    ChooseBox(true);
}

void MysteryBoxPanel::OnOpenEquipmentBox() {
    ChooseBox(false);
}

void MysteryBoxPanel::ChooseBox(bool weapon) {
    // Set before anything else, since Update and the opening buttons read the choice from here.
    weaponOnShow = weapon;
    HudWidgets::SetActive(enterPanel.Get(), false);
    HudWidgets::SetActive(lotteryDataPanel.Get(), true);
    HudWidgets::SetActive(weaponBox.Get(), weapon);
    HudWidgets::SetActive(equipmentBox.Get(), !weapon);
    if (GameWorld::instance) GameWorld::instance->HideSceneGameObject(kDoubleBox);
    GameObject* stage = LoadStage(kSingleBox);
    engine::Transform* hand = stage ? stage->GetTransform()->Find(kPlayerHand) : nullptr;
    // Stays null when the stage or its hand is missing; openings then still give their prizes,
    // just without the hand and box animation.
    myStery3DCtrl = hand ? hand->GetGameObject()->GetComponent<MySteryModel3DCtrl>() : nullptr;
    if (myStery3DCtrl) myStery3DCtrl->ShowBox(weapon);
    ShowCamera(stagePicture.Get(), stage, kStageCamera);
}

void MysteryBoxPanel::ShowBothBoxes() {
    const GameObject* stage = LoadStage(kDoubleBox);
    ShowCamera(weaponPicture.Get(), stage, kWeaponCamera);
    ShowCamera(equipmentPicture.Get(), stage, kEquipmentCamera);
}

void MysteryBoxPanel::HideStage() {
    if (!GameWorld::instance) return;
    GameWorld::instance->HideSceneGameObject(kDoubleBox);
    GameWorld::instance->HideSceneGameObject(kSingleBox);
}

void MysteryBoxPanel::OnOpenBoxFree() {
    if (isOpenUnderway) return;
    if (!MysteryBox::IsFree(weaponOnShow)) {
        UIManager::ShowToast(kNotYetToast, true);
        return;
    }
    OpenMysteryBox(1, 0);
}

void MysteryBoxPanel::OnOpenBoxVideo() {
    // The prize table is checked before the video is asked for, so nobody watches one for a box
    // that has no table.
    if (isOpenUnderway || videoAsked || !MysteryBox::HasTable(weaponOnShow)) return;
    // Set before the call, because a callback that ran inside ShowVideoAd would otherwise clear
    // the flag first and leave it stuck at true.
    videoAsked = true;
    const engine::Handle<MysteryBoxPanel> self(this);
    NativeBridge::Instance().ShowVideoAd(
        [self] {
            if (!self) return;
            // Either answer clears the flag, so another video can be asked for; only this one
            // opens the box, at price 0.
            self->videoAsked = false;
            self->OpenMysteryBox(kPaidPrizes, 0);
        },
        [self] {
            if (self) self->videoAsked = false;
        });
}

void MysteryBoxPanel::OnOpenBoxCoin() {
    // Needs no check of its own for a running opening, as OpenMysteryBox refuses a second one.
    OpenMysteryBox(kPaidPrizes, Variable::mysteryBoxPrice);
}

bool MysteryBoxPanel::OpenMysteryBox(int count, int price) {
    if (isOpenUnderway) return false;
    auto prizes = MysteryBox::StartOpening(weaponOnShow, count, price);
    // A refused opening leaves the flag, the saved prizes and the hand untouched, so the player
    // can try again at once.
    if (!prizes) return false;
    // The flag and the prizes have to be set before After is called: without a TimeManager it runs
    // ShowReward and ResetBox on the spot, and a flag set later would never be cleared.
    isOpenUnderway = true;
    saveCount = count;
    drawn = std::move(*prizes);
    if (myStery3DCtrl) myStery3DCtrl->PlayOpenBoxHandAnim();
    After(kRewardDelay, &MysteryBoxPanel::ShowReward);
    return true;
}

void MysteryBoxPanel::ShowReward() {
    // One of each prize: three drawn prizes give the counts 1, 1, 1.
    const std::vector<int> counts(drawn.size(), 1);
    // The callback takes its own copy of the prizes, since the next opening may replace drawn
    // while the reward panel is still up.
    UIManager::ShowRewardPanel(
        drawn, counts, [prizes = drawn] { MysteryBox::PrizesTaken(prizes); }, true, false);
    After(kResetDelay, &MysteryBoxPanel::ResetBox);
}

void MysteryBoxPanel::ResetBox() {
    // The box's timer restarted when the opening began (saved with its prizes).
    if (myStery3DCtrl) myStery3DCtrl->ResetBox();
    // Comes 2.0 + 1.1 = 3.1 s after the start when the timers run, and lets back and new openings
    // through again.
    isOpenUnderway = false;
}

// Runs a member step after the delay, or at once when there is no TimeManager, so that an opening
// still reaches its end. The handle makes the step do nothing if the panel was destroyed in the
// meantime.
void MysteryBoxPanel::After(float seconds, void (MysteryBoxPanel::*step)()) {
    const engine::Handle<MysteryBoxPanel> self(this);
    auto run = [self, step] {
        if (self) (self.Get()->*step)();
    };
    if (TimeManager::instance)
        TimeManager::instance->StartTimer(seconds, run);
    else
        run();
}

void MysteryBoxPanel::UpdateGoldText() {
    HudWidgets::ShowGold(goldText.Get(), goldSizeFitter.Get());
}

void MysteryBoxPanel::AddGold() {
    UIManager::ShowGiftBag(RewardType::GoldGiftBag);
}

void MysteryBoxPanel::OnExamineJackpot(int index) {
    // Index 0 is the weapon box and 1 the equipment box; other values are ignored.
    if (index == 0 || index == 1) UIManager::ShowJackpotPanel(MysteryBox::Table(index == 0));
}

void MysteryBoxPanel::Hide() {
    if (isOpenUnderway) return;
    // Undoes ChooseBox: the screens swap back, and the single stage gives way to the double one.
    if (lotteryDataPanel && lotteryDataPanel->ActiveSelf()) {
        HudWidgets::SetActive(lotteryDataPanel.Get(), false);
        HudWidgets::SetActive(enterPanel.Get(), true);
        if (GameWorld::instance) GameWorld::instance->HideSceneGameObject(kSingleBox);
        ShowBothBoxes();
        return;
    }
    // Inside the system frame the whole frame is closed; standing alone, the panel only
    // deactivates itself.
    if (HostingFrame(GetGameObject()))
        UIManager::HideCoreSystemPanel();
    else
        GetGameObject()->SetActive(false);
}
