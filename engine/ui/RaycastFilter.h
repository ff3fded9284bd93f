#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UIComponents.h"

namespace engine {

class Camera;

// A component that can refuse UI hits: consulted for graphics on its own object and all objects below
// it. Returning false lets the point through to whatever lies underneath.
class RaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* camera) = 0;
    RaycastFilter() { UIComponents::Changed(); }
    RaycastFilter(const RaycastFilter&) = delete;
    RaycastFilter& operator=(const RaycastFilter&) = delete;
    virtual ~RaycastFilter() { UIComponents::Changed(); }
};

} // namespace engine
