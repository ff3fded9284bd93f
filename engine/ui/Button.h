#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A pressable control: a press and release over it (without a drag taken elsewhere) is a click.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;

    // Binds every button under root (root included, inactive ones too) to one handler that receives
    // the clicked button's object name, read at the time of the click. Returns the number bound.
    static int BindAll(GameObject* root, std::function<void(const std::string& buttonName)> handler);
};

} // namespace engine
