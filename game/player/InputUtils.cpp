/*
 * Searches the engine's current touch list and returns a copy of the touch it finds, with a
 * default touch when nothing matches.
 */
#include "game/player/InputUtils.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <string>

namespace {

engine::Touch ZeroTouch() {
    engine::Touch touch;
    // Only the phase is set here; the other fields keep the defaults of engine::Touch.
    touch.phase = engine::TouchPhase::Began;
    return touch;
}

} // namespace

InputUtils& InputUtils::Instance() {
    static InputUtils instance;
    return instance;
}

engine::Touch InputUtils::GetNewestTouch() const {
    const auto& touches = engine::Input::Touches();
    return touches.empty() ? ZeroTouch() : touches.back();
}

engine::Touch InputUtils::FindTouchInID(int touchID) const {
    for (const engine::Touch& touch : engine::Input::Touches())
        if (touch.fingerId == touchID) return touch;
    engine::Log::Info("找不到id为：" + std::to_string(touchID) + "的Touch");
    return ZeroTouch();
}
