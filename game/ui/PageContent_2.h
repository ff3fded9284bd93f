#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

// A read-only copy of the survival bars (health, fullness, water), drawn when enabled. Each bar root
// has the children "value" (the fill), "progress" (the "value/max" label) and, on the inventory
// screen, "property_hint_img" (the low-value warning).
class PageContent_2 : public engine::Behaviour {
public:
    static constexpr float kFullWidth = 275;

    engine::Handle<engine::Transform> hpProgress;
    engine::Handle<engine::Transform> foodProgress;
    engine::Handle<engine::Transform> moistrueProgress;

    void OnEnable() override;
    void InitView();
    void UpdatePlayerProperty();

    // Sets the bar's fill to value / max of fullWidth (rounded, halves to even) and its label to
    // "value/max".
    static void DrawBar(engine::Transform* root, int value, int max, float fullWidth);
};
