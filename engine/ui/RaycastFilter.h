#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UIComponents.h"

namespace engine {

class Camera;

// A component that can refuse UI hits: consulted for graphics on its own object and all objects below
// it. Returning false lets the point through to whatever lies underneath.
class RaycastFilter : UIComponents::Listed {
public:
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* camera) = 0;
    virtual ~RaycastFilter() = default;
};

} // namespace engine
