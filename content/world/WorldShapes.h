#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/PrimitiveMesh.h"

#include <memory>
#include <string>

namespace engine {
class BoxCollider;
class GameObject;
class Material;
class Transform;
} // namespace engine

namespace castaway {

// The primitive-shape models of the world: coloured parts on one shared material per colour, so that
// identical parts draw in one instanced batch, and the box colliders that go with them.
class WorldShapes {
public:
    // A child part `size` metres across (for cylinders and capsules size.y is the full height), its
    // centre at the local position, turned by Euler angles.
    static engine::GameObject* Part(engine::Transform* parent, std::string name, engine::PrimitiveType type,
                                    engine::Vector3 position, engine::Vector3 size, engine::Color color,
                                    engine::Vector3 euler = engine::Vector3::zero());
    // The scale that makes a primitive `size` metres across: the meshes are one unit across, except the
    // cylinder and capsule (two high) and the plane (ten).
    static engine::Vector3 MeshScale(engine::PrimitiveType type, engine::Vector3 size);
    // Draws the primitive on the object itself; its scale gives the size.
    static void Paint(engine::GameObject* object, engine::PrimitiveType type, engine::Color color);
    static engine::BoxCollider* Box(engine::GameObject* object, engine::Vector3 center, engine::Vector3 size,
                                    bool trigger);
    // The shared standard-shader material of a colour.
    static std::shared_ptr<engine::Material> SharedMaterial(engine::Color color);
    // "#RRGGBB"; magenta (plainly wrong on screen) for a bad text.
    static engine::Color Hex(const char* rgb);
};

} // namespace castaway
