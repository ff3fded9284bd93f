#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Clips the object's children to its rectangle, for drawing and for pointer hits. Mask uses the
// graphic on its object as the clip shape (drawn only with showMaskGraphic); RectMask2D clips to
// the rectangle alone.
class Mask : public Behaviour, public RaycastFilter {
public:
    bool showMaskGraphic = true;

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* camera) override;

private:
    RectTransform::Of rect;
};

class RectMask2D : public Behaviour, public RaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* camera) override;

private:
    RectTransform::Of rect;
};

} // namespace engine
