#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// An oriented box that removes the navigation mesh under it (a placed building).
struct NavMeshCarve {
    Vector3 center;
    Vector3 halfExtents;
    Quaternion rotation = Quaternion::identity();
};

} // namespace engine
