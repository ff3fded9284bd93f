#pragma once

#include "content/creatures/CreatureLook.h"

namespace engine {
class Transform;
} // namespace engine

namespace castaway {

// Builds the kind's figure from coloured primitive parts under `model`, facing +z, feet at y 0.
void BuildCreatureFigure(const CreatureLook& look, engine::Transform* model);
// A saddle with stirrups on the figure's back.
void BuildSaddle(const CreatureLook& look, engine::Transform* model);
// The height of the saddle's seat above the feet, where the rider sits.
float SaddleHeight(const CreatureLook& look);

} // namespace castaway
