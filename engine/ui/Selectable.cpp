/*
 * Tracks whether the control is interactable, hovered and held, and turns those three flags into
 * one tint. The pointer handlers and SetInteractable change a flag and then call UpdateTint, which
 * recomputes the colour from scratch, so the order of events does not matter to it. Code that
 * changes a flag elsewhere has to call UpdateTint as well.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable = value;
    // Drops a press in progress, so turning the control back on does not show it as pressed.
    if (!value) pointerDown = false;
    UpdateTint();
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UpdateTint();
}

void Selectable::OnDisable() {
    // Hover and press are forgotten, so enabling again does not start from an old pointer state.
    pointerInside = false;
    pointerDown = false;
    if (Graphic* graphic = targetGraphic.Get(); graphic && transition == Transition::ColorTint)
        graphic->tint = Color::white();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside = true;
    UpdateTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside = false;
    UpdateTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pointerDown = true;
    UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown = false;
    UpdateTint();
}

void Selectable::UpdateTint() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic || transition != Transition::ColorTint) return;
    // The first match wins: disabled beats pressed, pressed beats highlighted. A press dragged off
    // the control shows the normal colour and turns pressed again if the pointer returns before
    // release.
    const Color state = !interactable                  ? colors.disabledColor
                        : pointerDown && pointerInside ? colors.pressedColor
                        : pointerInside                ? colors.highlightedColor
                                                       : colors.normalColor;
    graphic->tint = state * colors.colorMultiplier;
}

} // namespace engine
