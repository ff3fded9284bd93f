#pragma once

#include "game/core/JsonFields.h"

#include <string>

namespace KnapsackModule {

// World location of a placed container; coordinates are kept as decimal text.
struct KnapsackSaveContainer3D {
    std::string sceneName;
    std::string posX;
    std::string posY;
    std::string posZ;
    std::string name;

    bool operator==(const KnapsackSaveContainer3D&) const = default;

    CASTAWAY_JSON_FIELDS(sceneName, posX, posY, posZ, name)
};

} // namespace KnapsackModule
