#include "engine/ui/LayoutController.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<LayoutController*>& Registry() {
    static std::vector<LayoutController*> controllers;
    return controllers;
}

} // namespace

LayoutController::LayoutController() {
    Registry().push_back(this);
}

LayoutController::~LayoutController() {
    std::erase(Registry(), this);
}

const std::vector<LayoutController*>& LayoutController::All() {
    return Registry();
}

} // namespace engine
