#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/core/records/PropID.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// The step-by-step tutorial. Screens call its hooks at the moments the tutorial cares about (a slot
// drawn, clicked or dropped, a screen opened); the hooks point, move or hide the guide finger and
// advance the steps. Until the tutorial's steps and fingers exist the hooks change nothing.
// One per scene; the first one woken is the instance.
class GuidanceMananger : public engine::Behaviour {
public:
    static inline engine::Handle<GuidanceMananger> instance;

    // The sub-step within the save's tutorial step.
    int currentStep = 0;
    // The tutorial's tip line; screens hide its parent while they cover the game.
    engine::Handle<engine::Text> tipsText;

    // The save's tutorial step (0 without a data manager); the tutorial runs while it is 12 or less.
    static int GuideStep();
    static bool IsGuiding() { return GuideStep() <= 12; }

    void Awake() override;
    void OnDestroy() override;

    // Points the finger at the target (isButton: a button the player must press).
    void SetGuideTarget(engine::Image* target, bool isButton);
    // Slides the finger from one screen position to another, over and over.
    void MoveFinger(engine::Vector2 from, engine::Vector2 to);
    void ShowFinger(engine::Image* target);
    // Shows the finger on the target a moment later.
    void InvokeShowFinger(engine::Image* target);
    void HideFinger();
    void HideGuidePanel();
    // The image the given step points at, or none.
    engine::Image* GuideImage(int index) const;
    // Whether the tutorial at that step waits for the item to be made.
    bool CheckMakeData(int step, KnapsackModule::PropID propID) const;
    void CurrentMissonNextGuideStep();
    void NextGuideStep();
};
