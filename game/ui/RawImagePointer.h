/*
 * Turns pointer events on an object into plain callbacks that an owner can assign, so it needs no
 * handler interfaces of its own.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

#include <functional>

// Reports a press, a drag and the pointer leaving its object.
class RawImagePointer : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerExitHandler {
public:
    // Takes no arguments; left unset, the press is ignored.
    std::function<void()> onDown;
    std::function<void()> onDrag;
    std::function<void()> onExit;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
};
