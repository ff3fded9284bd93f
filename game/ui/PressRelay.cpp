/*
 * Passes pointer presses and releases on to whichever callbacks are set, and ignores the others.
 */
#include "game/ui/PressRelay.h"

#include "engine/core/GameObject.h"

void PressRelay::OnPointerDown(engine::PointerEventData&) {
    if (onDown) onDown(GetGameObject()->name);
}

void PressRelay::OnPointerUp(engine::PointerEventData&) {
    if (onUp) onUp(GetGameObject()->name);
}
