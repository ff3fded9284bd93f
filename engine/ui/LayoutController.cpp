/*
 * Keeps a shared list of live layout controllers, which construction appends to and destruction
 * erases from.
 */
#include "engine/ui/LayoutController.h"

#include <algorithm>

namespace engine {

namespace {

// Being a function-local static, the list exists as soon as the first controller registers, even
// during static initialisation.
std::vector<LayoutController*>& Controllers() {
    static std::vector<LayoutController*> controllers;
    return controllers;
}

} // namespace

LayoutController::LayoutController() {
    Controllers().push_back(this);
}

LayoutController::~LayoutController() {
    std::erase(Controllers(), this);
}

const std::vector<LayoutController*>& LayoutController::All() {
    return Controllers();
}

} // namespace engine
