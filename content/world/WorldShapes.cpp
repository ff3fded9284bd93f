/*
 * Builds world models out of engine primitives. A part is created under its parent, placed and
 * turned, scaled so that its size comes out in metres, then painted, which adds the mesh and a
 * renderer using a material looked up by colour. That material cache is the only state kept here,
 * and it lives as long as the program.
 */
#include "content/world/WorldShapes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Material.h"

#include <cstdio>
#include <map>

namespace castaway {

using engine::PrimitiveType;
using engine::Vector3;

// A cylinder 4 high gets a y scale of 2, because its mesh is already two units high; a plane 20
// wide gets an x scale of 2.
Vector3 WorldShapes::MeshScale(PrimitiveType type, Vector3 size) {
    switch (type) {
    case PrimitiveType::Cylinder:
    case PrimitiveType::Capsule:
        return {size.x, size.y * 0.5f, size.z};
    case PrimitiveType::Plane:
        // A plane is flat, so size.y is ignored.
        return {size.x * 0.1f, 1, size.z * 0.1f};
    default:
        return size;
    }
}

engine::GameObject* WorldShapes::Part(engine::Transform* parent, std::string name, PrimitiveType type,
                                      Vector3 position, Vector3 size, engine::Color color, Vector3 euler) {
    engine::GameObject* part = engine::GameObject::Create(std::move(name), parent);
    engine::Transform* t = part->GetTransform();
    t->SetLocalPosition(position);
    if (!Vector3::Exact(euler, Vector3::zero())) t->SetLocalEulerAngles(euler);
    t->SetLocalScale(MeshScale(type, size));
    Paint(part, type, color);
    return part;
}

void WorldShapes::Paint(engine::GameObject* object, PrimitiveType type, engine::Color color) {
    object->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveMesh::Get(type);
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(SharedMaterial(color));
}

engine::BoxCollider* WorldShapes::Box(engine::GameObject* object, Vector3 center, Vector3 size,
                                      bool trigger) {
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
}

// The key packs the colour as 8-bit RGBA: 255, 128, 0, 255 gives FF8000FF. Colours that round to
// the same bytes therefore share one material, which keeps the exact colour of the first request.
std::shared_ptr<engine::Material> WorldShapes::SharedMaterial(engine::Color color) {
    static std::map<std::uint32_t, std::shared_ptr<engine::Material>> materials;
    const engine::Color32 c = color.ToColor32();
    const std::uint32_t key =
        (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
    auto& material = materials[key];
    if (!material) {
        // "World_" plus eight hex digits and the terminator takes 15 bytes, so the name fits.
        char name[16];
        std::snprintf(name, sizeof name, "World_%08X", key);
        material = std::make_shared<engine::Material>(name, "Standard");
        material->SetColor(color);
    }
    return material;
}

engine::Color WorldShapes::Hex(const char* rgb) {
    return engine::Color::FromHex(rgb).value_or(engine::Color::magenta());
}

} // namespace castaway
