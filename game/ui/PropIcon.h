#pragma once

#include "game/core/records/PropID.h"

#include <memory>

namespace engine {
struct Sprite;
}

// The item's icon (its skin under "Sprite2D/"), or none for an unknown item or without the asset cache.
std::shared_ptr<const engine::Sprite> PropIcon(KnapsackModule::PropID propID);
