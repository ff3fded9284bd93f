#pragma once

#include "game/missions/GuideData.h"

#include <vector>

namespace GuideSteps {

// The tutorial, one entry per mission of the chain's start: its world target and the control to
// highlight at each sub-step.
std::vector<GuideData> All();

} // namespace GuideSteps
