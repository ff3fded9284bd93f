/*
 * Forwards component queries to the owning object and carries out the destruction of a single
 * component.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"

namespace engine {

Transform* Component::GetTransform() const {
    return owner->GetTransform();
}

bool Component::CompareTag(std::string_view tag) const {
    return owner->CompareTag(tag);
}

void Component::DestroyNow() {
    if (this == owner->GetTransform()) {
        Log::Error("Cannot destroy the transform of \"" + owner->name +
                   "\"; destroy the game object instead");
        return;
    }
    // The object's own DestroyNow already tears down and frees its components.
    if (owner->IsDestroying()) return;
    MarkDestroying();
    if (Behaviour* behaviour = AsBehaviour()) {
        behaviour->TearDown();
        if (behaviour->awoken) behaviour->OnDestroy();
    }
    // Frees this component, so no member may be touched afterwards.
    owner->RemoveComponent(this);
}

} // namespace engine
