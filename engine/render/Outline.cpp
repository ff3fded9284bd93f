/*
 * Keeps the enabled outlines in one registry: OnEnable adds, OnDisable removes, and AllEnabled
 * hands out the current list.
 */
#include "engine/render/Outline.h"

namespace engine {

namespace {
EnabledList<Outline>& Registry() {
    static EnabledList<Outline> list;
    return list;
}
} // namespace

const std::vector<Outline*>& Outline::AllEnabled() {
    return Registry().Items();
}

void Outline::OnEnable() {
    Registry().Add(this);
}

void Outline::OnDisable() {
    Registry().Remove(this);
}

} // namespace engine
