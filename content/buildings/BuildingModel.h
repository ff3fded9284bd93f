#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace castaway {

// A building's look as one mesh: primitive parts merged with their colours in the vertices, so that
// the whole model tints blue or red through its one material.
class BuildingModel {
public:
    // A part `size` metres across (cylinders: size.y is the full height), centred at `center`, turned
    // by Euler angles.
    BuildingModel& Add(engine::PrimitiveType type, engine::Vector3 center, engine::Vector3 size,
                       engine::Color color, engine::Vector3 euler = engine::Vector3::zero());
    // A box part coloured "#RRGGBB".
    BuildingModel& Box(engine::Vector3 center, engine::Vector3 size, const char* hex,
                       engine::Vector3 euler = engine::Vector3::zero());

    // The child "Model" of `parent` drawing the merged mesh; `key` shares the mesh between copies.
    engine::GameObject* Attach(engine::Transform* parent, const std::string& key) const;

    const engine::Mesh& Merged() const { return mesh; }

private:
    engine::Mesh mesh;
};

} // namespace castaway
