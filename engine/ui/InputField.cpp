/*
 * Edits a line of UTF-8 text while the field has focus. Clicking focuses and selects the object;
 * Update then feeds typed text through SetText, which applies the limit, refreshes the label and
 * placeholder, and notifies listeners. Focus ends on Return, on disabling or when the selection
 * moves elsewhere, and onEndEdit fires once.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

size_t CountCharacters(const std::string& s) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++count)
        NextCodePoint(s, i);
    return count;
}

} // namespace

std::string InputField::Limited(std::string value) const {
    if (characterLimit <= 0 || CountCharacters(value) <= static_cast<size_t>(characterLimit)) return value;
    // The limit counts code points, so the cut is found by decoding and never splits a character.
    size_t i = 0;
    for (int n = 0; n < characterLimit; ++n)
        NextCodePoint(value, i);
    value.resize(i);
    return value;
}

void InputField::SetTextWithoutNotify(std::string value) {
    text = Limited(std::move(value));
    Show();
}

void InputField::SetText(std::string value) {
    std::string limited = Limited(std::move(value));
    // Update calls this each focused frame, so unchanged text must not raise the event.
    if (limited == text) return;
    text = std::move(limited);
    Show();
    onValueChanged.Invoke(text);
}

void InputField::Show() {
    if (Text* label = textComponent.Get()) label->text = text;
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused = true;
    EventSystem::SetSelectedGameObject(GetGameObject());
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared before the event, so a listener that deactivates the field again does not fire it
    // twice.
    focused = false;
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused) return;
    if (EventSystem::CurrentSelectedGameObject() != GetGameObject()) {
        DeactivateInputField();
        return;
    }
    std::string edited = Limited(text + Input::TypedText());
    if (Input::GetKeyDown(KeyCode::Backspace) && !edited.empty()) {
        // Steps back over continuation bytes to the lead byte: for C3 A9 it passes A9, stops at C3
        // and removes both.
        size_t last = edited.size() - 1;
        while (last > 0 && (static_cast<unsigned char>(edited[last]) & 0xC0) == 0x80)
            --last;
        edited.resize(last);
    }
    SetText(std::move(edited));
    // Comes after SetText so that onEndEdit receives this frame's typing.
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

} // namespace engine
