/*
 * Keeps the enabled projectors in one registry: OnEnable adds, OnDisable removes, and AllEnabled
 * hands out the current list.
 */
#include "engine/render/Projector.h"

namespace engine {

namespace {
EnabledList<Projector>& Registry() {
    static EnabledList<Projector> list;
    return list;
}
} // namespace

const std::vector<Projector*>& Projector::AllEnabled() {
    return Registry().Items();
}

void Projector::OnEnable() {
    Registry().Add(this);
}

void Projector::OnDisable() {
    Registry().Remove(this);
}

} // namespace engine
