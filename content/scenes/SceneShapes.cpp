#include "content/scenes/SceneShapes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"

namespace SceneShapes {

namespace {
engine::BoxCollider* MakeBox(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                             engine::Vector3 size) {
    engine::GameObject* object = MakeMarker(name, parent, position);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
}
} // namespace

engine::GameObject* MakeMarker(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                               float yaw) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition(position);
    if (yaw != 0) object->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, yaw, 0));
    return object;
}

engine::GameObject* MakeBlock(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                              engine::Vector3 size) {
    return MakeBox(name, parent, position, size)->GetGameObject();
}

engine::GameObject* MakeTrigger(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                                engine::Vector3 size) {
    engine::BoxCollider* box = MakeBox(name, parent, position, size);
    box->SetTrigger(true);
    return box->GetGameObject();
}

} // namespace SceneShapes
