/*
 * Gives each object its instance id and liveness flag, and routes destruction either into the
 * ObjectRegistry queue with a due time or straight to DestroyNow.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

Object::Object(std::string name)
    : name(std::move(name)), instanceId(ObjectRegistry::NextInstanceId()),
      liveness(std::make_shared<detail::Liveness>()) {}

Object::~Object() {
    // Handles share ownership of this flag, so they can still read it after the object is gone.
    liveness->alive = false;
}

void Object::MarkDestroying() {
    destroying = true;
}

void Object::Destroy(Object* object, float delay) {
    if (!object || object->destroying) return;
    // A negative delay counts as zero.
    ObjectRegistry::ScheduleDestroy(object, Time::time + (delay > 0 ? delay : 0));
}

void Object::DestroyImmediate(Object* object) {
    if (!object || object->destroying) return;
    object->DestroyNow();
}

void Object::DontDestroyOnLoad(GameObject* gameObject) {
    if (!gameObject) return;
    gameObject->GetTransform()->Root()->GetGameObject()->keptAcrossLoads = true;
}

} // namespace engine
