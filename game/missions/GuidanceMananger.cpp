/*
 * Leads the player through the tutorial, a saved step (guideStep) split into sub-steps
 * (currentStep) that index the images and tips of the step's GuideData. NextGuideStep enters a
 * step, and CurrentMissonNextGuideStep moves on by a sub-step when the touch filter reports a
 * release. ShowNextGuide finds the control and either points the finger at it or opens a shrinking
 * hole over it. Update animates the hole by way of _currentRadius and _radius, and marks the
 * nearest world target. Work that must wait goes through Invoke by name or through routines that
 * hold a handle to this object.
 */
#include "game/missions/GuidanceMananger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/core/SaveType.h"
#include "game/items/KnapsackManager.h"
#include "game/items/Prop3D.h"
#include "game/missions/GuidanceEventPenetrate.h"
#include "game/missions/GuideWorld.h"

#include <algorithm>

using engine::GameObject;
using engine::Image;
using engine::Vector2;
using engine::Vector3;
using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

constexpr float kGuideInvokeDelay = 0.1f;
// Also the search limit of GetNearProp: a candidate at this distance or beyond is not marked.
constexpr float kFarthest = 10000;
// The map flag of the tutorial's world target.
constexpr const char* kTargetIcon = "gt";
// The last tutorial step: no shrink, no dimming.
constexpr int kLastShrinkStep = 12;
// The overlay's alpha at the end of its fade-in (above 1 so that it is fully dark a little early).
constexpr float kFadeAlpha = 1.1f;

DataManager* GuideSave() {
    return DataManager::instance.Get();
}

// Without a pocket the answer is no, so callers need no null test of their own.
bool GuidePocketHolds(PropID propID) {
    const auto& pocket = KnapsackManager::Knapsack_Pocket;
    return pocket && KnapsackManager::IsContainProp(*pocket, propID);
}

// A HUD button's image ("make_bt", "knapsack_bt", ...), shown or not.
Image* HudImage(std::string_view name) {
    // Null when the panel, the button or its Image is not found. A result does not mean the button
    // is visible; HudButtonShown tests that as well.
    GameObject* hud = GameObject::Find(PathData::UIPanel_GamePanel);
    engine::Transform* button = hud ? hud->GetTransform()->Find(name) : nullptr;
    return button ? button->GetGameObject()->GetComponent<Image>() : nullptr;
}

bool HudButtonShown(std::string_view name) {
    Image* image = HudImage(name);
    return image && image->GetGameObject()->ActiveInHierarchy();
}

} // namespace

// Falls back to step 0 while there is no DataManager, so a 0 does not prove that a save exists.
int GuidanceMananger::GuideStep() {
    return GuideSave() ? GuideSave()->saveModuleData.guideStep : 0;
}

// Collects the scene references and registers the delayed methods; the first step is entered in
// Start. The references may stay null, and later methods test them.
void GuidanceMananger::Awake() {
    if (!instance) instance = this;
    screenScale = {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
    if (GameObject* found = GameObject::Find("Canvas")) canvas = found->GetComponent<engine::Canvas>();
    if (GameObject* found = GameObject::Find("Prop3D")) prop3D = found->GetTransform();
    _image = GetComponent<Image>();
    if (_image) _material = _image->GetMaterial();
    _eventPenetrate = GetComponent<GuidanceEventPenetrate>();
    currentStep = 0;
    BringToFront();
    RegisterMethod("ShowNextGuide", [this] { ShowNextGuide(); });
    // Invoke passes no argument, so the image travels in invokeImg.
    RegisterMethod("InvokeShowFinger", [this] { ShowFinger(invokeImg.Get()); });
    // A save whose current mission moved on without the tutorial: the tutorial follows the mission.
    // Once the tutorial is over it stays over, whichever missions are current.
    if (DataManager* data = GuideSave(); data && IsGuiding()) {
        // Mission ids and step numbers are compared directly: with guideStep 3 and mission 5 at
        // the front, the tutorial goes on at 5. NextGuideStep, called from Start, writes the
        // change to the save.
        const auto& current = data->saveModuleData.currentMissionList;
        if (!current.empty() && current.front() != data->saveModuleData.guideStep)
            data->saveModuleData.guideStep = current.front();
    }
}

void GuidanceMananger::Start() {
    // Enters the saved step again without moving past it.
    NextGuideStep(false);
}

void GuidanceMananger::OnDestroy() {
    if (moveFinger) moveFinger->Kill();
    // The fade's callback captures this object, so it must not run after destruction.
    if (fade) fade->Kill();
    // A second instance must not clear the reference to the first.
    if (instance == this) instance.Reset();
}

// Null when the step lies outside the table, which is also the case once the tutorial is over;
// callers take null as nothing to guide.
const GuideData* GuidanceMananger::CurrentData() const {
    const int step = GuideStep();
    return step >= 0 && step < static_cast<int>(guideDatas.size()) ? &guideDatas[step] : nullptr;
}

// An empty name in the table stands for a sub-step without a control of its own, and counts as no
// image here.
bool GuidanceMananger::HasImage(int index) const {
    const GuideData* data = CurrentData();
    return data && index >= 0 && index < static_cast<int>(data->images.size()) &&
           !data->images[index].empty();
}

Image* GuidanceMananger::GuideImage(int index) const {
    if (!HasImage(index)) return nullptr;
    GameObject* found = GameObject::Find(CurrentData()->images[index]);
    return found ? found->GetComponent<Image>() : nullptr;
}

// Enters a step, after moving on by one if add is set. It saves first, then handles the cases that
// end early, then resets the sub-step and finally picks the first hint. The order matters: the
// special cases further down overwrite the currentStep set before them.
void GuidanceMananger::NextGuideStep(bool add) {
    DataManager* data = GuideSave();
    if (!data) return;
    // A reference into the save data, so the increment changes the save itself and GuideStep()
    // returns the new value at once.
    int& step = data->saveModuleData.guideStep;
    if (add) ++step;
    data->SaveGameData(SaveType::SaveModuleData);
    // With the pickaxe already in the pocket, the step has nothing left to show. This returns
    // before currentStep is reset.
    if (GuidePocketHolds(PropID::W_Rock_PickAxe) && step == 4) {
        HideGuidePanel();
        return;
    }
    // Past the last entry: 13 entries have indexes 0 to 12, so 13 ends the tutorial. The cast to
    // int keeps the comparison right for an empty table, where the limit becomes -1.
    if (step > static_cast<int>(guideDatas.size()) - 1) {
        HideFinger();
        SetBubbleShown(false);
        EventListener::Dispatch(PathData::Event_GuideStateHideBtn, true);
        return;
    }
    // Drops the candidates of the step before, so UpdatePropList searches again.
    if (step == 9 || step == 10) guidePropList.clear();
    currentStep = 0;
    // Screens that covered the game hid the mission bubble; each step brings it back.
    SetBubbleShown(true);
    // Sends false for steps 0 to 5 and true from step 6 on.
    EventListener::Dispatch(PathData::Event_GuideStateHideBtn, step > 5);
    if (step == 9 && HudButtonShown("pickup_bt")) CheckButtonGuide(PropID::Z_DODO);
    const GuideData& guide = guideDatas[step];
    // The first sub-step has no control to show, so the step starts at the second.
    if (!guide.images.empty() && guide.images[0].empty()) currentStep = 1;
    // The frame is already owned, so the sub-steps before 6 are skipped and the finger goes to the
    // inventory button.
    if (step == 11 && GuidePocketHolds(PropID::B_CampingFrame)) {
        currentStep = 6;
        ShowFinger(HudImage("knapsack_bt"));
    }
    // The overlay no longer catches touches in this step.
    if (step == 12 && _image) _image->raycastTarget = false;
    if (step == 6) ShowFinger(HudImage("make_bt"));
    // C_Gold in prop marks a step without a world target; GetNearProp and CheckNeedHideFinger read
    // it the same way. Such a step opens its first hint by itself, unless that hint is the make
    // button, which is dealt with below.
    if (guide.prop == PropID::C_Gold && GuideImage(0) != HudImage("make_bt")) {
        Invoke("ShowNextGuide", kGuideInvokeDelay);
        return;
    }
    // Step 2 points at the make button at once; steps 4 and 6 do so if the pocket already covers
    // the recipe.
    if (step == 2 || CheckMakeData(4, PropID::W_Rock_PickAxe) || CheckMakeData(6, PropID::B_WorkBench))
        ShowFinger(HudImage("make_bt"));
}

// Ends the current hint and looks up the next. GuidanceEventPenetrate calls it when a touch on the
// highlighted control is released.
void GuidanceMananger::CurrentMissonNextGuideStep() {
    HideText();
    // A target set by SetGuideTarget would otherwise take precedence over the table in the next
    // ShowNextGuide.
    setTarget.Reset();
    ++currentStep;
    if (auto* joystick = GameObject::FindObjectOfType<engine::Joystick>()) {
        joystick->SetEnabled(true);
        joystick->SetMoveEnabled(true);
    }
    const GuideData* data = CurrentData();
    // Past the last image the overlay goes away. An empty name in the middle of the list does
    // neither: the sub-step then waits for another call, such as CheckButtonGuide, to show
    // something.
    if (!data || currentStep >= static_cast<int>(data->images.size())) {
        HideGuidePanel();
        engine::Log::Info("当前任务引导结束");
    } else if (HasImage(currentStep)) {
        // Its control may sit on a screen that is opening in this very call: look it up once settled.
        Invoke("ShowNextGuide", 0);
    }
}

// Chooses how to present the current control: finger alone for the inventory panel and for steps 7
// and 10, otherwise the hole with text. A control that can't be found hides the overlay.
void GuidanceMananger::ShowNextGuide() {
    SetOverlayAlpha(0);
    // An explicit target wins over the table's image for this sub-step.
    Image* target = setTarget ? setTarget.Get() : GuideImage(currentStep);
    if (!target) {
        HideGuidePanel();
        return;
    }
    if (target->GetGameObject()->name == PathData::UIPanel_KnapsackPanel) {
        ShowFinger(target);
        return;
    }
    if (target == HudImage("make_bt")) target->GetGameObject()->SetActive(true);
    if (_eventPenetrate) {
        // The filter needs the new target before the hole opens, because it tests touches against
        // this rectangle.
        _eventPenetrate->_targetImage = target;
        _eventPenetrate->isLinear = false;
    }
    BringToFront();
    const int step = GuideStep();
    if (step == 7 || step == 10) {
        ShowFinger(target);
        return;
    }
    // HideGuidePanel switches this image off, so the hole needs it back on.
    if (_image) _image->SetEnabled(true);
    ShowCircleGuide(target);
}

// Takes x and y directly as screen coordinates, without a camera. That suits corners of UI
// elements on a screen overlay canvas, not positions in the 3D scene. If the conversion fails the
// result is the origin.
Vector2 GuidanceMananger::WorldToCanvasPos(Vector3 world) const {
    engine::RectTransform* rect = canvas ? canvas->GetRectTransform() : nullptr;
    if (!rect) return {world.x, world.y};
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {world.x, world.y}, nullptr)
        .value_or(Vector2{});
}

// Returns the diagonal of the target in canvas units and writes its middle to centre. Callers
// scale the result: a control of 60 by 80 gives 100, so ShowCircleGuide uses a radius of 50 and
// ShowFinger 25.
float GuidanceMananger::ReadCorners(Image* target, Vector2& centre) {
    // Corners run from bottom left through top left and top right to bottom right; the indexes
    // below rely on that.
    _corners = target->GetRectTransform()->WorldCorners();
    const Vector2 bottomLeft = WorldToCanvasPos(_corners[0]);
    const Vector2 topRight = WorldToCanvasPos(_corners[2]);
    // The middle comes from the corners, as the pivot need not lie there. Corners x 100 and 160, y
    // 40 and 120 give (130, 80).
    centre = WorldToCanvasPos({_corners[0].x + (_corners[3].x - _corners[0].x) / 2,
                               _corners[0].y + (_corners[1].y - _corners[0].y) / 2, 0});
    return Vector2::Distance(bottomLeft, topRight);
}

// Starts the hole wide and sets its final size; Update does the shrinking frame by frame from
// _currentRadius to _radius.
void GuidanceMananger::ShowCircleGuide(Image* target) {
    SetOverlayAlpha(0);
    Vector2 centre;
    // Half the diagonal, so the circle encloses the whole rectangle, corners included.
    _radius = ReadCorners(target, centre) / 2;
    _center = {centre.x, centre.y, 0, 0};
    if (_material) _material->SetVector("_Center", _center);
    // The hole opens from the canvas corners.
    if (engine::RectTransform* rect = canvas ? canvas->GetRectTransform() : nullptr) {
        for (const Vector3& corner : rect->WorldCorners())
            _currentRadius = std::max(_currentRadius, Vector2::Distance(WorldToCanvasPos(corner), centre));
    }
    if (_material) _material->SetFloat("_Slider", _currentRadius);
    FixTextPos(centre);
    const int step = GuideStep();
    // Must come before ShowTextLater, which derives its wait from _shrinkTime; 0 shows the text
    // without a wait.
    if (step == kLastShrinkStep) _shrinkTime = 0;
    ShowTextLater();
    // The last step keeps the screen clear.
    if (step < kLastShrinkStep) {
        // Two fades running together would both write the overlay's alpha.
        if (fade) fade->Kill();
        fade =
            engine::Tween::Value(0, kFadeAlpha, kFadeTime, [this](float alpha) { SetOverlayAlpha(alpha); });
    }
}

// Points the finger at a control without opening a hole. With a null target it stays at the centre
// of the last hole.
void GuidanceMananger::ShowFinger(Image* target) {
    Vector2 centre{_center.x, _center.y};
    if (target) {
        if (target == HudImage("make_bt")) target->GetGameObject()->SetActive(true);
        // A quarter of the diagonal: FixTextPos derives the finger's offset from it. Update reads
        // the same field as the hole's goal.
        _radius = ReadCorners(target, centre) / 4;
    }
    if (fingerImg) fingerImg->GetGameObject()->SetActive(true);
    FixTextPos(centre);
    // Stops Update from raising the overlay each frame; the call below raises it once.
    isUpper = false;
    BringToFront();
}

// The image waits in invokeImg until the registered method reads it, so a second call within the
// delay replaces the first image.
void GuidanceMananger::InvokeShowFinger(Image* target) {
    invokeImg = target;
    Invoke("InvokeShowFinger", kGuideInvokeDelay);
}

void GuidanceMananger::HideFinger() {
    if (moveFinger) moveFinger->Pause();
    if (fingerImg) fingerImg->GetGameObject()->SetActive(false);
    // Update keeps the overlay in front again from now on.
    isUpper = true;
}

// Slides the finger between two screen points over and over, as for a drag. It repeats until
// HideFinger or FixTextPos pauses it, or another slide replaces it.
void GuidanceMananger::MoveFinger(Vector2 start, Vector2 end) {
    if (!fingerImg) return;
    if (moveFinger) moveFinger->Kill();
    fingerImg->GetGameObject()->SetActive(true);
    engine::Transform* finger = fingerImg->GetTransform();
    const Vector2 from = WorldToCanvasPos({start.x, start.y, 0});
    const Vector2 to = WorldToCanvasPos({end.x, end.y, 0});
    finger->SetLocalPosition({from.x, from.y, 0});
    moveFinger = engine::Tween::LocalMove(finger, {to.x, to.y, 0}, kFingerSlideTime);
    moveFinger->SetLoops(-1, engine::LoopType::Restart);
}

// Highlights a control chosen by code instead of the table. The choice stays in force until
// CurrentMissonNextGuideStep clears it.
void GuidanceMananger::SetGuideTarget(Image* target, bool add) {
    engine::Log::Info("======目标======" + (target ? target->GetGameObject()->name : std::string("无")));
    setTarget = target;
    if (GuideStep() < kLastShrinkStep) {
        Invoke("ShowNextGuide", kGuideInvokeDelay);
    } else {
        ShowNextGuide();
    }
    // In the delayed case ShowNextGuide runs after this increment, in the immediate case before
    // it.
    if (add) ++currentStep;
}

// Reacts to an object the player can act on by pointing at the HUD button for it. The step and
// sub-step tests keep the hint from showing up where the tutorial expects something else.
void GuidanceMananger::CheckButtonGuide(PropID propID) {
    const GuideData* data = CurrentData();
    if (!data) return;
    const int step = GuideStep();
    const bool matches = propID == data->prop;
    if (matches && (step == 0 || step == 1 || (step == 3 && currentStep == 1) ||
                    (step == 5 && currentStep > 0) || step == 9)) {
        ShowFinger(HudImage("pickup_bt"));
    } else if (matches && step == 10 && currentStep == 1 && HudButtonShown("tame_bt")) {
        SetGuideTarget(HudImage("tame_bt"), false);
    } else if (propID == PropID::B_CampingFrame && step == 12 && currentStep == 1) {
        SetGuideTarget(HudImage("interactive_bt"), false);
    } else if (propID == PropID::B_WorkBench && step == 11 && currentStep <= 2) {
        // The workbench leads to sub-step 2 from any earlier one, and meeting it again repeats the
        // hint without moving on.
        ShowFinger(HudImage("interactive_bt"));
        currentStep = 2;
    }
}

// True when the tutorial is at this step and the pocket holds all the ingredients; a missing
// pocket or recipe gives false.
bool GuidanceMananger::CheckMakeData(int step, PropID propID) const {
    if (GuideStep() != step || !KnapsackManager::Knapsack_Pocket) return false;
    const auto* recipe = KnapsackManager::GetMakeData(propID);
    return recipe && KnapsackManager::IsOwnerPropArr(*KnapsackManager::Knapsack_Pocket, recipe->propArr,
                                                     recipe->countArr);
}

void GuidanceMananger::CheckNeedHideFinger() {
    const GuideData* data = CurrentData();
    if (!data || GuideStep() > kLastShrinkStep) return;
    // Steps without a world target, and step 11, keep their finger, since it points at a control
    // rather than accompanying an object.
    if (data->prop != PropID::C_Gold && GuideStep() != 11) HideFinger();
}

void GuidanceMananger::HideGuidePanel() {
    // The handle is a parameter, not a capture: a coroutine copies its parameters into its frame,
    // while captures would vanish with the temporary lambda. The handle is tested after the wait
    // in case this object is gone.
    StartRoutine([](engine::Handle<GuidanceMananger> self) -> engine::Routine {
        // The image goes off at the end of the frame, even if something enabled it earlier in the
        // same frame.
        co_await engine::EndOfFrame();
        if (self && self->_image) self->_image->SetEnabled(false);
    }(this));
}

void GuidanceMananger::OnKnapsackHidden() {
    const int step = GuideStep();
    if (step == 7) HideFinger();
    // The HUD comes back as the inventory goes: its button is placed a moment later.
    if (step == 11 && currentStep == 6) InvokeShowFinger(HudImage("knapsack_bt"));
}

// Places finger and bubble at pos and turns them according to the side of the canvas origin it
// lies on. With pos (100, -50) and a radius of 40, the finger goes to (120, -70); at (-100, -50)
// it goes to (-120, -70) and is mirrored.
void GuidanceMananger::FixTextPos(Vector2 pos) {
    if (moveFinger) moveFinger->Pause();
    engine::Transform* finger = fingerImg ? fingerImg->GetTransform() : nullptr;
    engine::Transform* text = guideText ? guideText->GetTransform() : nullptr;
    // The hierarchy is fixed: the text sits in the bubble, and the bubble in the root that is
    // moved and turned.
    engine::Transform* bubble = text && text->Parent() ? text->Parent() : nullptr;
    engine::Transform* root = bubble && bubble->Parent() ? bubble->Parent() : nullptr;
    const bool right = pos.x > 0, up = pos.y > 0;
    const float yaw = right ? 0.0f : 180.0f;
    const float shift = _radius / 2;
    if (finger) {
        finger->SetLocalPosition({pos.x + (right ? shift : -shift), pos.y - shift, 0});
        finger->SetLocalEulerAngles({0, yaw, 0});
    }
    if (root) {
        root->SetLocalPosition({pos.x, pos.y, 0});
        root->SetLocalEulerAngles({up ? -180.0f : 0.0f, yaw, 0});
    }
    // Cancels the root's half turns, so the text stays readable whichever way the bubble is
    // flipped.
    if (text) text->SetLocalEulerAngles({up ? 180.0f : 0.0f, right ? 0.0f : -180.0f, 0});
}

void GuidanceMananger::Update() {
    // The lower limit keeps the smoothing time above zero when ShowCircleGuide has set it to 0;
    // the hole then jumps to its size almost at once.
    const float next =
        engine::Mathf::SmoothDamp(_currentRadius, _radius, _shrinkVelocity, std::max(_shrinkTime, 1e-4f),
                                  engine::Mathf::Infinity, engine::Time::deltaTime);
    // While the gap is larger than kPulse the hole shrinks; after that the branch below lets it
    // pulse around its final size.
    if (!engine::Mathf::Approximately(next, _currentRadius) && std::abs(_radius - _currentRadius) > kPulse) {
        circleMoveOver = false;
        _currentRadius = next;
        if (_material) _material->SetFloat("_Slider", _currentRadius);
    } else if (_material) {
        circleMoveOver = true;
        float slider = _material->GetFloat("_Slider");
        // Moves by kPulseStep a frame and turns back once past next plus or minus kPulse. It works
        // on the material's value, so _currentRadius stays free of the pulse.
        if (isAdd) {
            slider += kPulseStep;
            if (slider > next + kPulse) isAdd = false;
        } else {
            slider -= kPulseStep;
            if (slider < next - kPulse) isAdd = true;
        }
        _material->SetFloat("_Slider", slider);
    }
    if (isUpper) BringToFront();
    GetNearProp();
    if (tipsText) {
        // The bubble repeats the HUD's first mission line.
        GameObject* hud = GameObject::Find(PathData::UIPanel_GamePanel);
        engine::Transform* items = hud ? hud->GetTransform()->Find("missionLines/missionItems") : nullptr;
        auto* line = items && items->ChildCount() > 0
                         ? items->GetChild(0)->GetGameObject()->GetComponentInChildren<engine::Text>()
                         : nullptr;
        if (line) tipsText->text = line->text;
    }
}

// Read from the material, so it includes the pulse.
float GuidanceMananger::HoleRadius() const {
    return _material ? _material->GetFloat("_Slider") : 0;
}

void GuidanceMananger::BringToFront() {
    // Later siblings are drawn on top in the UI.
    GetTransform()->SetAsLastSibling();
}

void GuidanceMananger::SetOverlayAlpha(float alpha) {
    if (!_material) return;
    engine::Color color = _material->GetColor();
    color.a = alpha;
    _material->SetColor(color);
}

void GuidanceMananger::SetBubbleShown(bool shown) {
    if (tipsText && tipsText->GetTransform()->Parent())
        tipsText->GetTransform()->Parent()->GetGameObject()->SetActive(shown);
}

// Waits for the end of the frame, then hides the bubble and, except in steps 2 and 7, the finger.
// The step is read after the wait, so a step change in the same frame already counts.
void GuidanceMananger::HideText() {
    StartRoutine([](engine::Handle<GuidanceMananger> self) -> engine::Routine {
        co_await engine::EndOfFrame();
        if (!self) co_return;
        if (self->guideText && self->guideText->GetTransform()->Parent())
            self->guideText->GetTransform()->Parent()->GetGameObject()->SetActive(false);
        const int step = GuideStep();
        if (step != 2 && step != 7) self->HideFinger();
    }(this));
}

// Shows the tip and lets touches through to the control once the hole has had time to shrink,
// after twice _shrinkTime.
void GuidanceMananger::ShowTextLater() {
    // An earlier routine still waiting would otherwise open the filter and show its tip too soon
    // for the new hole.
    if (textRoutine) StopRoutine(textRoutine);
    textRoutine = StartRoutine([](engine::Handle<GuidanceMananger> self, float wait) -> engine::Routine {
        if (wait > 0) co_await engine::WaitForSeconds(wait);
        if (!self) co_return;
        if (self->_eventPenetrate) self->_eventPenetrate->canTouch = true;
        const GuideData* data = self->CurrentData();
        // Read after the wait, so a sub-step added in the meantime selects the tip. Without a tip
        // for it the old text stays.
        const int sub = self->currentStep;
        if (self->guideText && data && sub >= 0 && sub < static_cast<int>(data->tips.size()))
            self->guideText->text = data->tips[sub];
        if (self->guideText && self->guideText->GetTransform()->Parent())
            self->guideText->GetTransform()->Parent()->GetGameObject()->SetActive(true);
        if (self->fingerImg) self->fingerImg->GetGameObject()->SetActive(true);
    }(this, _shrinkTime * 2));
}

// Keeps the map mark on the nearest active candidate. It runs each frame but touches the mark only
// when the target changes.
void GuidanceMananger::GetNearProp() {
    const GuideData* data = CurrentData();
    if (!data || data->prop == PropID::C_Gold || (GuideStep() == 11 && currentStep > 5)) {
        UnmarkTarget();
        return;
    }
    UpdatePropList(data->prop);
    GameObject* player = GameObject::Find("Player");
    // Leaves an existing mark in place, as does finding no active candidate below.
    if (guidePropList.empty() || !player) return;
    const Vector3 at = player->GetTransform()->Position();
    float best = kFarthest;
    engine::Transform* nearest = nullptr;
    for (const auto& candidate : guidePropList) {
        if (!candidate || !candidate->GetGameObject()->ActiveInHierarchy()) continue;
        const float distance = Vector3::Distance(at, candidate->Position());
        if (distance < best) {
            best = distance;
            nearest = candidate.Get();
        }
    }
    if (!nearest || nearest == _guideTarget.Get()) return;
    // Must run before _guideTarget is overwritten, or the old mark could no longer be found.
    UnmarkTarget();
    _guideTarget = nearest;
    GuideWorld::Get().Mark(nearest, kTargetIcon);
}

void GuidanceMananger::UnmarkTarget() {
    // The target may have been destroyed meanwhile; then there is nothing to unmark and the handle
    // is just cleared.
    if (engine::Transform* marked = _guideTarget.Get()) GuideWorld::Get().Unmark(marked);
    _guideTarget.Reset();
}

// Collects the objects the current step may point at: resources under prop3D first, then the named
// building of steps 11 and 12, and creatures only if none of these exist.
void GuidanceMananger::UpdatePropList(PropID prop) {
    const std::string_view name = EnumName(prop);
    if (!guidePropList.empty()) {
        const engine::Transform* first = guidePropList.front().Get();
        // The first entry's name vouches for the whole list and saves a search each frame. Z_DODO
        // is searched anew each time, since a creature can pass from one list to the other.
        if ((first && first->GetGameObject()->name == name) && prop != PropID::Z_DODO) return;
        guidePropList.clear();
    }
    if (prop3D) {
        for (Prop3D* resource : prop3D->GetGameObject()->GetComponentsInChildren<Prop3D>())
            if (resource->propID == prop) guidePropList.emplace_back(resource->GetTransform());
    }
    const int step = GuideStep();
    const auto named = [&](std::string_view objectName) {
        if (GameObject* found = GameObject::Find(objectName))
            guidePropList.emplace_back(found->GetTransform());
    };
    if (step == 11) named("B_WorkBench");
    if (step == 12) named("B_CampingFrame");
    if (!guidePropList.empty()) return;
    // Creatures of the kind: at the hunting and taming steps the downed ones first.
    const GuideWorld& world = GuideWorld::Get();
    // The order gives downed creatures priority: as soon as the first list yields a match, the
    // second is skipped.
    for (const char* list : {"DieEnemys", "EnemyList"}) {
        GameObject* parent = GameObject::Find(list);
        if (!parent || !guidePropList.empty()) continue;
        for (int i = 0; i < parent->GetTransform()->ChildCount(); ++i) {
            engine::Transform* child = parent->GetTransform()->GetChild(i);
            if (world.KindOf(child) == prop) guidePropList.emplace_back(child);
        }
    }
}
