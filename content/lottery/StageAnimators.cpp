/*
 * Builds the stage's two animation controllers, one for the hand and one for the boxes. Their
 * clips carry timing and named events; StagePose reads the playing state and its progress to do
 * the moving, using the same fractions. Each controller is made on the first call and then shared
 * by every figure that asks for it.
 */
#include "content/lottery/StageAnimators.h"

#include "game/ui/MySteryModel3DCtrl.h"

#include <string>
#include <utility>
#include <vector>

using engine::AnimatorState;

namespace castaway {

namespace {

std::shared_ptr<const engine::AnimatorController> Controller(const char* name, const char* first,
                                                             std::vector<AnimatorState> states) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = name;
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = first;
    layer.states = std::move(states);
    controller->layers.push_back(std::move(layer));
    return controller;
}

} // namespace

std::shared_ptr<const engine::AnimatorController> StageAnimators::Hand() {
    static const auto shared = [] {
        // Events are placed in seconds, so the fraction is multiplied by the length: 0.8 * 0.55 =
        // 0.44.
        AnimatorState strike =
            AnimatorState::OfClip(MySteryModel3DCtrl::kStrikeState, kStrikeLength, false,
                                  {{kStrikeLength * kStrikeAt, MySteryModel3DCtrl::kStrikeEvent, {}}});
        engine::AnimatorTransition back;
        back.destination = MySteryModel3DCtrl::kIdleState;
        // Leaves the strike by itself when the clip ends, with no condition to meet.
        back.hasExitTime = true;
        back.exitTime = 1;
        back.duration = 0.15f;
        strike.transitions.push_back(back);
        return Controller(
            "PlayerHand", MySteryModel3DCtrl::kIdleState,
            {AnimatorState::OfClip(MySteryModel3DCtrl::kIdleState, 2.0f, true), std::move(strike)});
    }();
    return shared;
}

std::shared_ptr<const engine::AnimatorController> StageAnimators::Box() {
    // The open state is given no transition, so the box stays in it, lid up, until other code
    // changes the state.
    static const auto shared =
        Controller("MysteryBox", MySteryModel3DCtrl::kRestState,
                   {AnimatorState::OfClip(MySteryModel3DCtrl::kRestState, 2.4f, true),
                    AnimatorState::OfClip(MySteryModel3DCtrl::kOpenState, kOpenLength, false,
                                          {{0.02f, "OnStartOpenBox", {}},
                                           {kOpenLength * kLidAt, "OnOpenBoxEventListent", {}}})});
    return shared;
}

} // namespace castaway
