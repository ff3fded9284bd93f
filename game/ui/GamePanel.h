#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "game/ui/TraceType.h"
#include "game/ui/UI_Ctrl.h"
#include "game/ui/hud/HudBuildingButtons.h"
#include "game/ui/hud/HudContextButtons.h"
#include "game/ui/hud/HudGiftBags.h"
#include "game/ui/hud/HudMainButtons.h"
#include "game/ui/hud/HudMenuButtons.h"
#include "game/ui/hud/HudMissionLines.h"
#include "game/ui/hud/HudMountBar.h"
#include "game/ui/hud/HudRedPoints.h"
#include "game/ui/hud/HudVitals.h"

#include <string>

namespace engine {
class Camera;
class ClipPlayer;
class GameObject;
class Image;
class Joystick;
class RectTransform;
class Text;
class Transform;
} // namespace engine

class CameraControls;
class GameWorld;
class MountCtrl;
class PlayerCtrl;
class SmallMap;

// The in-game heads-up display: the vital bars, the gold count, the mission lines, the action
// buttons, the menu entries, the gift-bag buttons, the speech bubble, the aim point, the mount bar,
// the screen markers and the drag area that turns the camera. It changes no game rule itself: it
// reads the save records, follows the bus events and hands each button press to the part that owns
// the action. Every button calls OnButtonClick with its own object name, which a table hands to the
// button's handler; the fly buttons also report press and release. The panel holds the scene
// references and the shown state; its parts under game/ui/hud do the work of each area.
class GamePanel : public UI_Ctrl, public engine::IPointerDownHandler, public engine::IDragHandler {
public:
    // A vital at or below this shows its warning.
    static constexpr int kWarningValue = 20;
    // The durability fill of a full weapon.
    static constexpr float kFullDurability = 0.64f;
    // The mount bar's fill at full health.
    static constexpr float kMountBarWidth = 134;
    // Seconds between the ad-timed material gift bags, by ad type.
    static constexpr float kGiftBagFirst = 80;
    static constexpr float kGiftBagEveryType2 = 180;
    static constexpr float kGiftBagEveryType3 = 80;

    engine::Handle<engine::Transform> indicator;
    engine::Handle<engine::Joystick> joystick;
    // Vital bars, each with the children "value" (the fill), "progress" (the text) and
    // "property_hint_img" (the warning mark).
    engine::Handle<engine::Transform> hpProgress;
    engine::Handle<engine::Transform> foodProgress;
    engine::Handle<engine::Transform> moistrueProgress;
    // Height of the mission list's header and of each line, with the gap between lines.
    static constexpr float kMissionHeader = 50;
    static constexpr float kMissionLineStep = 58;
    // The mount's health bar: its first child is the fill; its parent, the mount panel, holds "icon".
    engine::Handle<engine::RectTransform> mountProgress;
    engine::Handle<engine::GameObject> dialog;

    engine::Handle<engine::GameObject> pickUpButton;
    engine::Handle<engine::GameObject> switchView_bt;
    engine::Handle<engine::GameObject> atk_bt;
    engine::Handle<engine::GameObject> viceWeapon_bt;
    engine::Handle<engine::GameObject> consumable_bt;
    engine::Handle<engine::GameObject> knapsack_bt;
    engine::Handle<engine::GameObject> tame_bt;
    engine::Handle<engine::GameObject> ride_bt;
    engine::Handle<engine::GameObject> moveBuilding_bt;
    engine::Handle<engine::GameObject> interactive_bt;
    engine::Handle<engine::GameObject> rotateBuiding_bt;
    engine::Handle<engine::GameObject> buildingModel_bt;
    engine::Handle<engine::GameObject> deleteModel_bt;
    engine::Handle<engine::GameObject> deleteBuilding_bt;
    engine::Handle<engine::GameObject> fly_bt;
    engine::Handle<engine::GameObject> follow_bt;
    engine::Handle<engine::GameObject> exitFollow_bt;
    engine::Handle<engine::GameObject> put_bt;
    engine::Handle<engine::GameObject> mail_bt;
    engine::Handle<engine::GameObject> make_bt;
    engine::Handle<engine::GameObject> signin_bt;
    engine::Handle<engine::GameObject> lottery_bt;
    engine::Handle<engine::GameObject> shop_bt;
    engine::Handle<engine::GameObject> exitBuild_bt;
    engine::Handle<engine::GameObject> buildingPanel;

    engine::Handle<engine::Text> goldText;
    // Follows the player's head; its child "propertyImgs" holds the hunger (0) and thirst (1) icons.
    engine::Handle<engine::Transform> center;
    engine::Handle<engine::Transform> propertyImgs;
    engine::Handle<engine::Image> aimPoint;
    engine::Handle<GameWorld> gameScene;
    engine::Handle<CameraControls> cameraControls;
    engine::Handle<SmallMap> smallMap;
    engine::Handle<engine::ClipPlayer> hitAnim;
    engine::Handle<engine::Transform> giftBag_bts;
    engine::Handle<engine::RectTransform> missionLines;
    engine::Handle<engine::Transform> missionItems;
    engine::Handle<engine::GameObject> m_list_bt;

    // Last values shown.
    int tempHpValue = 0;
    int tempFoodFullValue = 0;
    int tempMoistureValue = 0;
    // The finger turning the camera, -1 when none.
    int dragTouch = -1;
    // Full width of a vital bar's fill, taken from the health bar at creation.
    float width = 0;
    bool isMissionListOpen = true;
    int lastMissionID = -1;
    float scdlbcount = kGiftBagFirst;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void OnButtonClick(const std::string& buttonName);
    void OnClickDown(const std::string& name);
    void OnClickUp(const std::string& name);

    void UpdatePlayerProperty();
    void UpdateGoldText();
    void UpdateMissionLines();
    void UpdateGameCtrlMainButton();
    void UpdateRedPointState();
    void UpdateGiftBagBts();
    void UpdatePropertyImgsPos(bool isRide);
    void UpdateMountProgress(float currentHp, float maxHp);
    void UpdateMountIcon(const std::string& path);
    void SwtichBuildModel(bool isBuildingModel);
    void UpdateBuldingBtns(bool isBuilding);
    void ChangeAimPoint(bool hasTarget);
    void ShowHintImageAnim();
    // A marker for the target under `indicator`, or none when the target has one already.
    engine::Image* CreateUITrace(engine::Transform* targetSprite3D, TraceType traceType);
    // Refills "food", "water" or "HP" for a watched video.
    void WatchVideoToAddProperty(const std::string& type);
    // The rewards of chain mission m were taken from the reward panel.
    void OnMissionRewardTaken(int m);
    // Clears the event bus.
    void Destroy();

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

    void ShowZooHpProgress() {}
    void HideZooHpProgress() {}
    void HideBtns() {}
    void OnGoodsTabs() {}
    void UpdateGiftVideoIcon() {}

    // Scene look-ups.
    PlayerCtrl* Player() const;
    MountCtrl* CurrentMount() const;
    bool Riding() const;
    engine::Camera* RigCamera() const;

    // The parts that do the work of each area of the HUD.
    HudVitals vitals{*this};
    HudMainButtons mainButtons{*this};
    HudMissionLines missions{*this};
    HudBuildingButtons buildingButtons{*this};
    HudContextButtons contextButtons{*this};
    HudMountBar mountBar{*this};
    HudGiftBags giftBags{*this};
    HudRedPoints redPoints{*this};
    HudMenuButtons menuButtons{*this};

private:
    void Subscribe();
    void FindSceneParts();

    bool subscribed = false;
};
