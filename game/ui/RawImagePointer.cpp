/*
 * Hands each pointer event to its callback, dropping the event data and skipping unset callbacks.
 */
#include "game/ui/RawImagePointer.h"

void RawImagePointer::OnPointerDown(engine::PointerEventData&) {
    if (onDown) onDown();
}

void RawImagePointer::OnDrag(engine::PointerEventData&) {
    if (onDrag) onDrag();
}

void RawImagePointer::OnPointerExit(engine::PointerEventData&) {
    if (onExit) onExit();
}
