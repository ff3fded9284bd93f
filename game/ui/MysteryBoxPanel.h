#pragma once

#include "engine/core/Handle.h"
#include "game/core/JsonDataModule/LotteryData.h"
#include "game/core/records/PropID.h"
#include "game/ui/UI_Ctrl.h"

#include <string>
#include <vector>

class CameraPicture;
class MySteryModel3DCtrl;

namespace engine {
class Camera;
class ContentSizeFitter;
class GameObject;
class Text;
} // namespace engine

// The mystery boxes: the entry screen with both boxes ("weaponBox_bt", "equipmentBox_bt", and their
// prize lists "weaponJackpot_bt", "equipmentJackpot_bt"), and the one-box screen that opens the box on
// show for free once its timer has run out ("freeLootery_bt", one prize), after a rewarded video
// ("videoLootery_bt") or for 300 gold ("coinLootery_bt"), three prizes each. An opening runs about
// 3 s; meanwhile no other opening starts and back ("back_bt") is ignored. Both screens show their
// boxes in 3D: the scene objects "DoubleBox" and "SingleBox" (with the hand) are drawn by their own
// cameras into the screens' pictures.
class MysteryBoxPanel : public UI_Ctrl {
public:
    static constexpr const char* kNotYetToast = "时间还没到，再等等吧！";
    static constexpr int kPaidPrizes = 3;
    static constexpr float kRewardDelay = 2.0f;
    static constexpr float kResetDelay = 1.1f;
    static constexpr const char* kDoubleBox = "DoubleBox";
    static constexpr const char* kSingleBox = "SingleBox";
    static constexpr const char* kPlayerHand = "PlayerHand";
    // The cameras of the stage objects, by the picture they draw.
    static constexpr const char* kWeaponCamera = "weaponCamera";
    static constexpr const char* kEquipmentCamera = "equipmentCamera";
    static constexpr const char* kStageCamera = "stageCamera";

    engine::Handle<engine::GameObject> enterPanel;
    engine::Handle<engine::GameObject> lotteryDataPanel;
    // The names of the box on the one-box screen; one of them shows.
    engine::Handle<engine::GameObject> weaponBox;
    engine::Handle<engine::GameObject> equipmentBox;
    engine::Handle<engine::Text> weaponBox_hint;
    engine::Handle<engine::Text> equipmentBox_hint;
    engine::Handle<engine::Text> freeBt_hint;
    engine::Handle<engine::Text> goldText;
    engine::Handle<engine::ContentSizeFitter> goldSizeFitter;
    engine::Handle<engine::GameObject> nativeAD;
    engine::Handle<engine::GameObject> gamePanel;
    // The player's follow camera, hidden while the panel shows.
    engine::Handle<engine::GameObject> cameraRig;
    engine::Handle<MySteryModel3DCtrl> myStery3DCtrl;
    // Where the stage cameras draw: the two boxes of the entry screen and the one-box stage.
    engine::Handle<CameraPicture> weaponPicture;
    engine::Handle<CameraPicture> equipmentPicture;
    engine::Handle<CameraPicture> stagePicture;
    bool isOpenUnderway = false;
    int saveCount = 1;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnOpenWeaponBox();
    void OnOpenEquipmentBox();
    void OnOpenBoxFree();
    void OnOpenBoxVideo();
    void OnOpenBoxCoin();
    // Starts an opening of count prizes for price gold; false when one is under way or it was refused.
    bool OpenMysteryBox(int count, int price);
    void ShowReward();
    void ResetBox();
    // The box's hint text: free, or the time left; gives the seconds left.
    static int GetMySteryTime(engine::Text* hint, bool weaponBox);
    void UpdateGoldText();
    void UpdateRedPointState();
    void AddGold();
    void OnExamineJackpot(int index);
    // Back: from the one-box screen to the entry screen, from there out of the panel.
    void Hide();

    bool WeaponOnShow() const { return weaponOnShow; }

private:
    void OnButtonClick(const std::string& name);
    void ChooseBox(bool weapon);
    void ShowBothBoxes();
    // Hides the stage objects when the game scene is there.
    static void HideStage();
    void After(float seconds, void (MysteryBoxPanel::*step)());

    bool weaponOnShow = true;
    // A rewarded video asked for and not answered yet.
    bool videoAsked = false;
    std::vector<KnapsackModule::PropID> drawn;
};
