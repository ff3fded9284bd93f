/*
 * Makes the simple objects scenes are put together from, in layers. MakeMarker creates and places
 * an empty object, MakeShape gives it a scale, mesh and material, and MakeBox adds a collider,
 * which MakeBlock leaves solid and MakeTrigger turns into a trigger. MakePortal combines a trigger
 * with a marker. Positions are local to the parent.
 */
#include "content/scenes/SceneShapes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/StandardShader.h"

namespace SceneShapes {

namespace {

// A unit shape scaled to `scale`; the box collider of a block follows the scale.
engine::BoxCollider* MakeBox(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                             engine::Vector3 size, engine::Color color) {
    // Leaves `cylinder` at false, so the drawn cube and the box collider have the same form.
    engine::GameObject* object = MakeShape(name, parent, position, size, color);
    return object->AddComponent<engine::BoxCollider>();
}

} // namespace

engine::GameObject* MakeMarker(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                               float yaw) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition(position);
    // With a yaw of 0 the rotation is left as created.
    if (yaw != 0) object->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, yaw, 0));
    return object;
}

engine::GameObject* MakeShape(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                              engine::Vector3 scale, engine::Color color, bool cylinder) {
    engine::GameObject* object = MakeMarker(name, parent, position);
    // The size goes into the scale, so children added later are scaled by it as well.
    object->GetTransform()->SetLocalScale(scale);
    object->AddComponent<engine::MeshFilter>()->mesh =
        engine::PrimitiveMesh::Get(cylinder ? engine::PrimitiveType::Cylinder : engine::PrimitiveType::Cube);
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::StandardShader::CreateMaterial(color, name));
    return object;
}

engine::GameObject* MakeBlock(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                              engine::Vector3 size, engine::Color color) {
    return MakeBox(name, parent, position, size, color)->GetGameObject();
}

engine::GameObject* MakeTrigger(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                                engine::Vector3 size, engine::Color color) {
    engine::BoxCollider* box = MakeBox(name, parent, position, size, color);
    // Set after creation, as MakeBox returns a solid collider; a trigger lets the traveller walk
    // in instead of stopping at its face.
    box->SetTrigger(true);
    return box->GetGameObject();
}

engine::GameObject* MakePortal(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                               engine::Color color) {
    // Half the width is 0.8, so a traveller 1.7 off along one axis has 0.9 to the face, more than
    // the player capsule's radius of 0.35.
    constexpr float kWidth = 1.6f, kHeight = 3;
    // The box is centred on its position, so it is raised by 1.5 to stand on the given point.
    engine::GameObject* portal = MakeTrigger(name, parent, position + engine::Vector3(0, kHeight / 2, 0),
                                             {kWidth, kHeight, kWidth}, color);
    // Sits at the column's centre, 1.5 above its foot, and inherits the column's scale.
    MakeMarker("Tornado_FX", portal->GetTransform(), {0, 0, 0});
    return portal;
}

} // namespace SceneShapes
