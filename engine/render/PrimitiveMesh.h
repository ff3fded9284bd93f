#pragma once

#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

// Built-in shapes, centred on the origin: a unit cube; a sphere of diameter 1; cylinder and capsule
// of diameter 1 and height 2 along y; a cone of diameter 1 and height 1, apex up; a 10 x 10 plane
// facing up; a 1 x 1 quad on the xy plane facing -z.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad, Cone };

class PrimitiveMesh {
public:
    // One shared mesh per type, built on first use. Renderers holding it draw in one instanced batch.
    // The sphere and the capsule carry lighter meshes for when they look small (Mesh::coarser).
    static std::shared_ptr<Mesh> Get(PrimitiveType type);
    static Mesh Build(PrimitiveType type);
};

} // namespace engine
