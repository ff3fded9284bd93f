#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Material.h"

#include <memory>
#include <string>

namespace engine {

// Sky materials drawn as vertical gradients: "_TopColor" overhead, "_HorizonColor" at the horizon and
// "_BottomColor" below it.
class Skybox {
public:
    static constexpr const char* kShader = "Skybox/Gradient";

    static std::shared_ptr<Material> Gradient(std::string name, Color top, Color horizon, Color bottom);
    // The island's clear day, the volcano's smoky red, and the other areas' hazy green.
    static std::shared_ptr<Material> Island();
    static std::shared_ptr<Material> Volcano();
    static std::shared_ptr<Material> Areas();
};

} // namespace engine
