#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
} // namespace engine

// Sizes of a model built from several mesh parts.
class ModelBounds {
public:
    // The height of the box around every mesh below `model` (included), in the model's own scale
    // (the scales of its parents left out); 0 without meshes.
    static float Height(const engine::Transform* model);
    // The same box's full size.
    static engine::Vector3 Size(const engine::Transform* model);
};
