/*
 * Passes a delivered pointer click on to the onClick listeners while the button is interactable,
 * and can attach one shared handler to a whole tree of buttons.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

int Button::BindAll(GameObject* root, std::function<void(const std::string& buttonName)> handler) {
    if (!root) return 0;
    int count = 0;
    for (Button* button : root->GetComponentsInChildren<Button>(true)) {
        Handle<Button> self(button);
        // The handle is tested at click time, so the listener does nothing once the button is
        // gone.
        button->onClick.AddListener([self, handler] {
            if (self) handler(self->GetGameObject()->name);
        });
        ++count;
    }
    return count;
}

} // namespace engine
