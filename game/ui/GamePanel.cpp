/*
 * Ties the in-game HUD together: it connects buttons and bus events to the parts that do the work,
 * finds the scene objects those parts need, and turns the camera from touch drags. Awake binds
 * input and measures the bars, OnEnable redraws the display and subscribes to the bus once, and
 * Update drives the gift-bag countdown, red points and icon position. Most of the update methods
 * just forward to a part such as vitals or missions, which works on this panel's public handles
 * and values. Screen markers are the exception: CreateUITrace makes them here and records them in
 * UIManager's shared list.
 */
#include "game/ui/GamePanel.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/EventListener.h"
#include "game/core/GameWorld.h"
#include "game/core/NetWorkTime.h"
#include "game/core/PathData.h"
#include "game/player/CameraControls.h"
#include "game/player/PlayerCtrl.h"
#include "game/ui/PressRelay.h"
#include "game/ui/ScreenUITrace.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HudWidgets.h"

#include <algorithm>

using engine::GameObject;
using engine::Transform;

namespace {

constexpr const char* kTraceResource = "UI/UITrace";

} // namespace

void GamePanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
    // The argument true presumably matters for hidden buttons, so keep it: relays report press and
    // release by object name, which a plain click handler cannot do.
    for (auto* relay : GetGameObject()->GetComponentsInChildren<PressRelay>(true)) {
        relay->onDown = [this](const std::string& name) { OnClickDown(name); };
        relay->onUp = [this](const std::string& name) { OnClickUp(name); };
    }
    vitals.MeasureBars();
    // A fallback for when the icons were not assigned; without center the handle just stays empty.
    if (center && !propertyImgs) propertyImgs = center->Find("propertyImgs");
    FindSceneParts();
    // Bound at creation, unlike the handlers in Subscribe, which wait for the first OnEnable. It
    // captures a handle, so a late event finds it empty once the HUD is destroyed.
    EventListener::On(PathData::Event_UpdateGameCtrlMainButton, [self = engine::Handle<GamePanel>(this)] {
        if (self) self->UpdateGameCtrlMainButton();
    });
}

void GamePanel::FindSceneParts() {
    // The stick is built with the scene; the HUD takes it in just above its drag area, so that the
    // drag area does not cover it.
    if (!joystick) joystick = GameObject::FindObjectOfType<engine::Joystick>();
    // FindSceneParts runs at creation and at each enable, so the parent test keeps an adopted
    // stick from being moved again.
    if (joystick && joystick->GetTransform()->Parent() != GetTransform()) {
        joystick->GetTransform()->SetParent(GetTransform(), false);
        joystick->GetTransform()->SetSiblingIndex(0);
    }
    // Each look-up runs only while its handle is empty, so a scene object that did not exist at
    // creation is picked up at a later enable.
    if (!gameScene) gameScene = GameWorld::instance;
    if (!cameraControls) cameraControls = GameObject::FindObjectOfType<CameraControls>();
}

void GamePanel::OnEnable() {
    Init();
    // Repeated before the redraws below, because the parts read the scene through these handles.
    FindSceneParts();
    UpdatePlayerProperty();
    UpdateGoldText();
    UpdateMissionLines();
    UpdateGameCtrlMainButton();
    // The handlers stay on the bus while the HUD is disabled, so a second subscription would run
    // each of them twice per event.
    if (!subscribed) Subscribe();
    GetherAllRedPoint(GetTransform());
    UpdateGiftBagBts();
}

void GamePanel::Subscribe() {
    subscribed = true;
    const engine::Handle<GamePanel> self(this);
    // Handlers outlive nothing: a destroyed HUD's handlers stay on the bus until it is cleared and
    // then do nothing.
    auto call = [self](void (GamePanel::*method)()) {
        // Captures copies of the handle and the method pointer, because the handler lives on after
        // Subscribe has returned.
        return [self, method] {
            if (self) (self.Get()->*method)();
        };
    };
    auto show = [self](engine::Handle<GameObject> GamePanel::*button) {
        // Keeps a pointer to the member, not the button itself, so the handle is read when the
        // event arrives and a button assigned after subscribing still works.
        return [self, button](bool visible) {
            if (self) HudWidgets::SetActive((self.Get()->*button).Get(), visible);
        };
    };
    // These events carry no data: the called method reads the current state itself. The typed ones
    // further down pass on what they carry.
    EventListener::On(PathData::Event_UpdateGoldText, call(&GamePanel::UpdateGoldText));
    EventListener::On(PathData::Event_UpdatePlayerProperty, call(&GamePanel::UpdatePlayerProperty));
    EventListener::On(PathData::Event_UpdateGamePanelMissionItems, call(&GamePanel::UpdateMissionLines));
    EventListener::On<int>(PathData::Event_MissionRewardDue, [self](int m) {
        if (self) self->missions.OfferReward(m);
    });
    EventListener::On(PathData::Event_ShowHintImageAnim, call(&GamePanel::ShowHintImageAnim));
    EventListener::On<bool>(PathData::Event_UpdatePickButtonUpActive, [self](bool visible) {
        if (self) self->contextButtons.ShowPickButton(visible);
    });
    EventListener::On<std::string>(PathData::Event_UpdatePickButtonLabel, [self](const std::string& label) {
        if (self && self->pickUpButton) UI_Ctrl::SetChildText(self->pickUpButton.Get(), label);
    });
    EventListener::On<bool>(PathData::Event_ShowAimPoint, [self](bool visible) {
        if (self && self->aimPoint) self->aimPoint->GetGameObject()->SetActive(visible);
    });
    EventListener::On<bool>(PathData::Event_ChangeAimPoint, [self](bool target) {
        if (self) self->ChangeAimPoint(target);
    });
    EventListener::On<bool>(PathData::Event_UpdateSwitchViewButtonActive, show(&GamePanel::switchView_bt));
    EventListener::On<bool>(PathData::Event_UpdateTameButtonUpActive, show(&GamePanel::tame_bt));
    EventListener::On<bool>(PathData::Event_UpdateMoveButtonUpActive, show(&GamePanel::moveBuilding_bt));
    EventListener::On<bool>(PathData::Event_UpdateInteractiveButtonUpActive,
                            show(&GamePanel::interactive_bt));
    EventListener::On<bool>(PathData::Event_UpdateRotateButtonUpActive, show(&GamePanel::rotateBuiding_bt));
    EventListener::On<bool>(PathData::Event_UpdateFlyButtonUpActive, show(&GamePanel::fly_bt));
    EventListener::On<bool>(PathData::Event_UpdateFollowButtonUpActive, show(&GamePanel::follow_bt));
    EventListener::On<bool>(PathData::Event_UpdateExitFollowButtonUpActive, show(&GamePanel::exitFollow_bt));
    // One event sets both whether the ride button shows and whether the player is riding, so the
    // two cannot arrive out of step.
    EventListener::On<bool, bool>(PathData::Event_UpdateRideButtonUpActive,
                                  [self](bool visible, bool riding) {
                                      if (self) self->contextButtons.SetRideButton(visible, riding);
                                  });
    EventListener::On<float, float>(PathData::Event_UpdateMountProgress, [self](float hp, float maxHp) {
        if (self) self->UpdateMountProgress(hp, maxHp);
    });
    EventListener::On<std::string>(PathData::Event_UpdateMountIcon, [self](const std::string& path) {
        if (self) self->UpdateMountIcon(path);
    });
    EventListener::On<bool>(PathData::Event_UpdateMountProgressPanel, [self](bool visible) {
        if (self) self->mountBar.ShowMountPanel(visible);
    });
    EventListener::On<bool>(PathData::Event_SwitchBuildingModel, [self](bool on) {
        if (self) self->buildingButtons.SwitchBuildingModel(on);
    });
    EventListener::On<bool>(PathData::Event_SwitchDeleteModel, [self](bool on) {
        if (self) self->buildingButtons.SwitchDeleteModel(on);
    });
    EventListener::On<bool>(PathData::Event_UpdateBuilddingBtn, [self](bool building) {
        if (self) self->UpdateBuldingBtns(building);
    });
}

void GamePanel::Destroy() {
    // Clears the whole bus, not just this panel's handlers, so other listeners lose theirs too.
    // ForgePanel::OnDestroy, for one, expects that its handler may already be gone.
    EventListener::RemoveOverallListener();
}

void GamePanel::Update() {
    giftBags.CountDownGiftBag();
    UpdateRedPointState();
    // The panel has no release handler, so the camera finger is given up once no touch is left.
    // With two fingers down, lifting the first keeps the drag reserved until the second is lifted
    // too.
    if (engine::Input::TouchCount() == 0) dragTouch = -1;
    UpdatePropertyImgsPos(Riding());
    if (engine::Input::GetKeyDown(engine::KeyCode::G))
        UIManager::ShowCoreSystemPanel(PathData::TopUpPanel, "firstGiftBag");
}

// The forwarding methods from here on give callers one place to go, and those without parameters
// have the signature that the call helper in Subscribe binds.
void GamePanel::UpdatePlayerProperty() {
    vitals.UpdatePlayerProperty();
}

void GamePanel::UpdateGoldText() {
    vitals.UpdateGoldText();
}

void GamePanel::UpdatePropertyImgsPos(bool isRide) {
    vitals.UpdatePropertyImgsPos(isRide);
}

void GamePanel::ShowHintImageAnim() {
    vitals.ShowHintImageAnim();
}

void GamePanel::WatchVideoToAddProperty(const std::string& type) {
    vitals.WatchVideoToAddProperty(type);
}

void GamePanel::UpdateMissionLines() {
    missions.UpdateMissionLines();
}

void GamePanel::OnMissionRewardTaken(int m) {
    missions.OnMissionRewardTaken(m);
}

void GamePanel::UpdateGameCtrlMainButton() {
    mainButtons.UpdateGameCtrlMainButton();
}

void GamePanel::UpdateRedPointState() {
    redPoints.UpdateRedPointState();
}

void GamePanel::UpdateGiftBagBts() {
    giftBags.UpdateGiftBagBts();
}

void GamePanel::UpdateMountProgress(float currentHp, float maxHp) {
    mountBar.UpdateMountProgress(currentHp, maxHp);
}

void GamePanel::UpdateMountIcon(const std::string& path) {
    mountBar.UpdateMountIcon(path);
}

// Not the same as SwitchBuildingModel, which the bus event calls on the same part; the spelling
// tells the two apart.
void GamePanel::SwtichBuildModel(bool isBuildingModel) {
    buildingButtons.SwtichBuildModel(isBuildingModel);
}

void GamePanel::UpdateBuldingBtns(bool isBuilding) {
    buildingButtons.UpdateBuldingBtns(isBuilding);
}

void GamePanel::ChangeAimPoint(bool hasTarget) {
    if (aimPoint) aimPoint->sprite = HudWidgets::Icon(hasTarget ? "Sprite2D/zhunxin_1" : "Sprite2D/zhunxin");
}

// Returns null both when a marker cannot be made and when the target has a live one already, so
// null does not by itself mean failure.
engine::Image* GamePanel::CreateUITrace(Transform* targetSprite3D, TraceType traceType) {
    UIManager* manager = UIManager::instance.Get();
    if (!targetSprite3D || !manager || !indicator) return nullptr;
    auto& traces = manager->traceUIList;
    // Markers of destroyed targets point at nothing: they go.
    std::erase_if(traces, [](const UIManager::UITrace& trace) {
        // The marker object has to be destroyed here, since removing the list entry alone would
        // leave it on screen.
        if (!trace.target && trace.marker) engine::Object::Destroy(trace.marker->GetGameObject());
        return !trace.target;
    });
    const auto found =
        std::find_if(traces.begin(), traces.end(), [targetSprite3D](const UIManager::UITrace& trace) {
            return trace.target == targetSprite3D;
        });
    // An entry with a live marker ends the call. One whose marker is gone is erased first, so that
    // the new entry does not become a second one for the same target.
    if (found != traces.end() && found->marker) return nullptr;
    if (found != traces.end()) traces.erase(found);
    GameObject* marker = engine::Resources::Instantiate(kTraceResource, indicator.Get());
    if (!marker) return nullptr;
    marker->name = "traceUI";
    auto* trace = marker->GetComponent<ScreenUITrace>();
    if (trace) trace->Init(targetSprite3D, RigCamera(), traceType);
    auto* image = marker->GetComponent<engine::Image>();
    // Recorded so that a later call finds this target, and so that the clean-up above can remove
    // the marker once the target is destroyed.
    traces.push_back({targetSprite3D, image});
    return image;
}

// --- Camera drag ---

void GamePanel::OnPointerDown(engine::PointerEventData& data) {
    // The first finger claims the camera and later ones are ignored: after finger 0 is down,
    // dragTouch is 0 and finger 1 fails the test. The touch count keeps pointers that are not
    // touches from claiming it.
    if (dragTouch == -1 && engine::Input::TouchCount() > 0) dragTouch = data.pointerId;
}

void GamePanel::OnDrag(engine::PointerEventData& data) {
    // The second test is needed because -1 means no finger: a pointer whose ID is itself -1 would
    // pass the first comparison while nothing is claimed.
    if (data.pointerId != dragTouch || dragTouch == -1) return;
    if (cameraControls) cameraControls->RotateCamera(dragTouch);
}

// --- Scene look-ups ---

PlayerCtrl* GamePanel::Player() const {
    // The stored scene comes first; if it is gone or has no player, the current GameWorld is
    // asked. The result can still be null, which CurrentMount and Riding allow for.
    if (gameScene && gameScene->player) return gameScene->player.Get();
    return GameWorld::instance ? GameWorld::instance->player.Get() : nullptr;
}

MountCtrl* GamePanel::CurrentMount() const {
    PlayerCtrl* player = Player();
    return player ? player->currentMount.Get() : nullptr;
}

bool GamePanel::Riding() const {
    const PlayerCtrl* player = Player();
    return player && player->currentState == PlayerState::Ride;
}

engine::Camera* GamePanel::RigCamera() const {
    // Markers are placed through this camera. The main camera stands in when there are no camera
    // controls or their object carries no camera.
    if (cameraControls)
        if (auto* camera = cameraControls->GetComponent<engine::Camera>()) return camera;
    return engine::Camera::main();
}
