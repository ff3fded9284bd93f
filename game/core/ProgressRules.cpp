/*
 * Keeps unowned pointers to rule sets in a static built on first use, so Install works during
 * static initialisation.
 */
#include "game/core/ProgressRules.h"

namespace {

std::vector<ProgressRules*>& List() {
    static std::vector<ProgressRules*> list;
    return list;
}

} // namespace

void ProgressRules::Install(ProgressRules& rules) {
    List().push_back(&rules);
}

const std::vector<ProgressRules*>& ProgressRules::Installed() {
    return List();
}
