#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; with allowSwitchOff false, also at least one once any is on.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The toggles that are on, in registration order.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    // Switches every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);

    void Start() override;

private:
    void EnsureValidState();

    std::vector<Handle<Toggle>> toggles;
};

} // namespace engine
