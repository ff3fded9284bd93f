#pragma once

#include "game/core/JsonFields.h"

#include <string>

namespace engine {
class GameObject;
}

namespace KnapsackModule {

// World location of a placed container; coordinates are kept as decimal text.
struct KnapsackSaveContainer3D {
    std::string sceneName;
    std::string posX;
    std::string posY;
    std::string posZ;
    std::string name;

    KnapsackSaveContainer3D() = default;
    // Takes the object's world position, each coordinate as its shortest exact decimal text.
    KnapsackSaveContainer3D(std::string sceneName, const engine::GameObject& object, std::string name);

    bool operator==(const KnapsackSaveContainer3D&) const = default;

    CASTAWAY_JSON_FIELDS(sceneName, posX, posY, posZ, name)
};

} // namespace KnapsackModule
