#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/BuildData.h"

#include <memory>

// Marks a placed building object with its saved record.
class BuildingData : public engine::Behaviour {
public:
    std::shared_ptr<BuildData> buildData;
};
