#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {
class Image;
}

// The touch filter of the tutorial overlay: while a control is highlighted, the overlay takes every
// touch except those inside the control's rectangle, which reach the control; the release of such a
// touch moves the tutorial one sub-step on.
class GuidanceEventPenetrate : public engine::Behaviour, public engine::RaycastFilter {
public:
    engine::Handle<engine::Image> _targetImage;
    // Off while the hole still shrinks and after each release: everything passes then.
    bool canTouch = false;
    bool isLinear = false;

    // True: the overlay takes the touch and nothing below receives it.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Camera* camera) override;
};
