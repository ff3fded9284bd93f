#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

#include <functional>
#include <string>

// Reports a press and a release on its object with the object's name, for buttons that act while
// held.
class PressRelay : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    std::function<void(const std::string& name)> onDown;
    std::function<void(const std::string& name)> onUp;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
};
