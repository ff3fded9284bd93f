#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

// A short message (resource "UI/toast", text in its child "Text") that hides itself 2.5 s after it
// appears; the panel manager reuses hidden ones. It appears at its authored place; toasts still up
// move up to make room for a newer one, so no two are drawn over each other.
class Toast : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 2.5f;
    static constexpr float kSpacing = 8;

    void Awake() override;
    void OnEnable() override;

    // Moves up by its own height and the spacing.
    void MakeRoom();

private:
    engine::Routine HideLater();

    engine::Vector2 home;
};
