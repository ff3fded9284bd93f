/*
 * Keeps the enabled lights in one registry, updated by OnEnable and OnDisable; Sun returns its
 * front entry or null.
 */
#include "engine/render/Light.h"

namespace engine {

namespace {
EnabledList<Light>& Registry() {
    static EnabledList<Light> list;
    return list;
}
} // namespace

Light* Light::Sun() {
    const auto& lights = Registry().Items();
    return lights.empty() ? nullptr : lights.front();
}

void Light::OnEnable() {
    Registry().Add(this);
}

void Light::OnDisable() {
    Registry().Remove(this);
}

} // namespace engine
