#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <string>

namespace engine {

class Text;

// A one-line text entry. A click focuses it; while focused it takes typed text, Backspace deletes the
// last character, Return (or a press elsewhere) ends the edit and tells onEndEdit.
class InputField : public Selectable, public IPointerClickHandler {
public:
    Handle<Text> textComponent;
    Handle<Graphic> placeholder; // shown while the text is empty
    int characterLimit = 0;      // characters (not bytes); 0: no limit
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    bool IsFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void Update() override;
    void OnDisable() override;

private:
    std::string Limited(std::string value) const;
    void Show();

    std::string text;
    bool focused = false;
};

} // namespace engine
