#pragma once

#include "engine/math/Vector3.h"

#include <string_view>

namespace engine {
class Transform;
}

// The castaway's body from primitives under `model`, facing +z, feet at y 0: pivots named "hips",
// "spine", "head", "shoulder_L"/"_R", "elbow_L"/"_R", "hand_L"/"_R", "leg_L"/"_R", "knee_L"/"_R",
// "foot_L"/"_R" that CastawayPose turns, each carrying the parts it moves.
void BuildCastawayFigure(engine::Transform* model);

// Where the pivot of that name stands in the figure at rest, standing with arms down.
engine::Vector3 CastawayRestPosition(std::string_view pivot);
