#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// The step-by-step tutorial. This is the part the game screen calls; until the scene creates the
// tutorial, `instance` is empty and nothing advances.
class GuidanceMananger : public engine::Behaviour {
public:
    static inline engine::Handle<GuidanceMananger> instance;

    void Awake() override;
    void OnDestroy() override;

    // Moves the tutorial on by one step; isSave also stores the step in the progress record.
    void NextGuideStep(bool isSave);
};
