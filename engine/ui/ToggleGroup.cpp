/*
 * Holds the registered toggles and keeps their states exclusive. Toggle::Set calls NotifyToggleOn
 * when a member goes on, and Start settles the initial state. Loops that carry on after calling
 * listeners walk a copy of the list, since a listener may register or unregister toggles.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Handle<Toggle>& toggle : toggles) {
        if (toggle && toggle->IsOn()) on.push_back(toggle.Get());
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const std::vector<Toggle*> on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Toggle::Set would turn the last toggle back on while switching off is not allowed, so the
    // rule is lifted for the loop and then restored.
    const bool keep = allowSwitchOff;
    allowSwitchOff = true;
    for (const Handle<Toggle>& toggle : std::vector<Handle<Toggle>>(toggles)) {
        if (toggle) toggle->Set(false, notify);
    }
    allowSwitchOff = keep;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (const Handle<Toggle>& other : std::vector<Handle<Toggle>>(toggles)) {
        if (other && other.Get() != toggle && other->IsOn()) {
            // Written directly rather than through Set, which would consult the group again.
            other->isOn = false;
            other->ShowGraphic();
            if (notify) other->onValueChanged.Invoke(false);
        }
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles.begin(), toggles.end(), Handle<Toggle>(toggle)) == toggles.end())
        toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also drops handles whose toggle is gone.
    std::erase_if(toggles, [toggle](const Handle<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn()) {
        for (const Handle<Toggle>& toggle : toggles) {
            if (toggle) {
                toggle->SetIsOn(true);
                break;
            }
        }
    }
    // If several are on, the first registered stays: with A off, B and C on, C goes off and its
    // listeners hear nothing.
    bool seenOn = false;
    for (const Handle<Toggle>& toggle : std::vector<Handle<Toggle>>(toggles)) {
        if (!toggle || !toggle->IsOn()) continue;
        if (seenOn) toggle->SetIsOnWithoutNotify(false);
        seenOn = true;
    }
}

} // namespace engine
