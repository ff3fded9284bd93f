/*
 * Merges coloured primitives into one mesh and hangs that mesh on a game object. Add bakes a
 * part's size, turn, place and colour into its vertices and returns the model for chaining. Attach
 * copies the result into a cache, so the model has to be complete before its key is first
 * attached.
 */
#include "content/buildings/BuildingModel.h"

#include "content/world/WorldShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Material.h"

#include <map>

namespace castaway {

using engine::Vector3;

BuildingModel& BuildingModel::Add(engine::PrimitiveType type, Vector3 center, Vector3 size,
                                  engine::Color color, Vector3 euler) {
    const engine::Mesh part = engine::PrimitiveMesh::Build(type);
    const Vector3 scale = WorldShapes::MeshScale(type, size);
    const engine::Quaternion turn = engine::Quaternion::Euler(euler);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (engine::MeshVertex v : part.vertices) {
        // Scale, turn, then move: in another order the part would be skewed or swung round the
        // model's origin.
        v.position = turn * Vector3::Scale(v.position, scale) + center;
        // Normals divide by the scale to stay square to a stretched surface: under scale (2, 1, 1)
        // the direction (1, 1, 0) becomes (0.5, 1, 0). No component of the scale may therefore be
        // zero.
        const Vector3 n(v.normal.x / scale.x, v.normal.y / scale.y, v.normal.z / scale.z);
        v.normal = (turn * n).Normalized();
        v.color = color.ToColor32();
        mesh.vertices.push_back(v);
    }
    // Part indices count from 0, so they shift past the vertices already merged: after 24
    // vertices, index 2 becomes 26.
    for (std::uint32_t index : part.indices)
        mesh.indices.push_back(first + index);
    mesh.RecalculateBounds();
    return *this;
}

BuildingModel& BuildingModel::Box(Vector3 center, Vector3 size, const char* hex, Vector3 euler) {
    return Add(engine::PrimitiveType::Cube, center, size, WorldShapes::Hex(hex), euler);
}

engine::GameObject* BuildingModel::Attach(engine::Transform* parent, const std::string& key) const {
    static std::map<std::string, std::shared_ptr<engine::Mesh>> shared;
    // The first model attached under a key is kept for the program's run; a different model under
    // the same key would draw the old mesh.
    auto& built = shared[key];
    if (!built) {
        built = std::make_shared<engine::Mesh>(mesh);
        built->name = key;
    }
    engine::GameObject* model = engine::GameObject::Create("Model", parent);
    model->AddComponent<engine::MeshFilter>()->mesh = built;
    model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        WorldShapes::SharedMaterial(engine::Color::white()));
    return model;
}

} // namespace castaway
