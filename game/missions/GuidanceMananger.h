#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Tween.h"
#include "game/core/records/PropID.h"
#include "game/missions/GuideData.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Canvas;
class GameObject;
class Image;
class Material;
class Text;
class Transform;
} // namespace engine

class GuidanceEventPenetrate;

// The step-by-step tutorial that follows the first missions of the chain: a dark overlay with a round
// hole that shrinks onto the control to press next, a pointing finger and a text bubble opening towards
// the screen centre. Touches pass only inside the hole; releasing there moves one sub-step on. Screens
// call its hooks at the moments the tutorial cares about. Lives on the full-screen overlay image, whose
// material draws the hole from "_Center" and "_Slider"; the first one woken is the instance.
class GuidanceMananger : public engine::Behaviour {
public:
    static inline engine::Handle<GuidanceMananger> instance;
    // The hole's pulse around its resting radius, and its step per frame.
    static constexpr float kPulse = 10;
    static constexpr float kPulseStep = 0.4f;
    // Seconds of the overlay's fade-in and of the finger's slide.
    static constexpr float kFadeTime = 1.5f;
    static constexpr float kFingerSlideTime = 3;

    engine::Handle<engine::Text> guideText;
    std::array<engine::Vector3, 4> _corners{};
    engine::Vector4 _center;
    float _radius = 0;
    std::shared_ptr<engine::Material> _material;
    float _currentRadius = 0;
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<GuidanceEventPenetrate> _eventPenetrate;
    engine::Handle<engine::Image> setTarget;
    // The sub-step within the save's tutorial step.
    int currentStep = 0;
    engine::Handle<engine::Transform> _guideTarget;
    std::vector<GuideData> guideDatas;
    float _shrinkTime = 0.3f;
    std::vector<engine::Handle<engine::Transform>> guidePropList;
    engine::Handle<engine::Transform> prop3D;
    engine::Handle<engine::Image> _image;
    engine::Vector2 screenScale;
    engine::Handle<engine::Image> fingerImg;
    engine::TweenPtr moveFinger;
    // The mission bubble; screens hide its parent while they cover the game.
    engine::Handle<engine::Text> tipsText;
    bool circleMoveOver = false;
    bool isUpper = true;
    engine::Handle<engine::Image> invokeImg;
    float _shrinkVelocity = 0;
    bool isAdd = true;

    // The save's tutorial step (0 without a data manager); the tutorial runs while it is 12 or less.
    static int GuideStep();
    static bool IsGuiding() { return GuideStep() <= 12; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The next tutorial step (isAdd), or the current one again.
    void NextGuideStep(bool isAdd);
    void CurrentMissonNextGuideStep();
    void ShowNextGuide();
    void ShowCircleGuide(engine::Image* target);
    void ShowFinger(engine::Image* target);
    // Shows the finger on the target 0.1 s later.
    void InvokeShowFinger(engine::Image* target);
    void HideFinger();
    // Slides the finger from one screen position to another, over and over.
    void MoveFinger(engine::Vector2 start, engine::Vector2 end);
    // The next control to highlight, counting a sub-step when isAdd.
    void SetGuideTarget(engine::Image* target, bool isAdd);
    // The player's trigger reached a world object or creature of that kind.
    void CheckButtonGuide(KnapsackModule::PropID propID);
    // The step is `step` and the pocket holds the materials of the item's recipe.
    bool CheckMakeData(int step, KnapsackModule::PropID propID) const;
    // The player walked away from what the finger pointed at.
    void CheckNeedHideFinger();
    void HideGuidePanel();
    // The inventory closed: at step 7 the finger hides; at step 11 before the camping frame was picked
    // it goes back to the HUD's inventory button.
    void OnKnapsackHidden();
    // Marks the nearest world object of the step with a map icon and a screen arrow.
    void GetNearProp();
    void UpdatePropList(KnapsackModule::PropID prop);
    // Places the finger and the bubble at a canvas point, the bubble opening towards the centre.
    void FixTextPos(engine::Vector2 pos);
    // The control of sub-step `index` of the current step, or none.
    engine::Image* GuideImage(int index) const;
    // The overlay's hole radius as drawn now.
    float HoleRadius() const;

private:
    const GuideData* CurrentData() const;
    bool HasImage(int index) const;
    // A world point (screen pixels on the overlay canvas) in canvas coordinates.
    engine::Vector2 WorldToCanvasPos(engine::Vector3 world) const;
    // Reads the target's corners into _corners: the canvas diagonal and centre.
    float ReadCorners(engine::Image* target, engine::Vector2& centre);
    void BringToFront();
    void HideText();
    void ShowTextLater();
    void SetBubbleShown(bool shown);
    // Takes the map flag and the screen marker off the marked world target.
    void UnmarkTarget();
    void SetOverlayAlpha(float alpha);
    engine::TweenPtr fade;
    engine::RoutineHandle textRoutine;
};
