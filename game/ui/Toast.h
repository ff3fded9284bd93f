#pragma once

#include "engine/core/Behaviour.h"

// A short message (resource "UI/toast", text in its child "Text") that hides itself 2.5 s after it
// appears; the panel manager reuses hidden ones.
class Toast : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 2.5f;

    void OnEnable() override;

private:
    engine::Routine HideLater();
};
