/*
 * Makes gradient sky materials: Gradient creates a material on the sky shader and stores three
 * colours in it, and the presets call it with fixed palettes. Each call gives a new material, so
 * changing one leaves the others as they are.
 */
#include "engine/render/Skybox.h"

namespace engine {

std::shared_ptr<Material> Skybox::Gradient(std::string name, Color top, Color horizon, Color bottom) {
    auto material = std::make_shared<Material>(std::move(name), kShader);
    material->SetColor("_TopColor", top);
    material->SetColor("_HorizonColor", horizon);
    material->SetColor("_BottomColor", bottom);
    return material;
}

std::shared_ptr<Material> Skybox::Island() {
    return Gradient("IslandSky", {0.23f, 0.5f, 0.86f}, {0.72f, 0.86f, 0.96f}, {0.45f, 0.55f, 0.62f});
}

std::shared_ptr<Material> Skybox::Volcano() {
    return Gradient("VolcanoSky", {0.28f, 0.12f, 0.1f}, {0.86f, 0.45f, 0.24f}, {0.3f, 0.18f, 0.14f});
}

std::shared_ptr<Material> Skybox::Areas() {
    return Gradient("AreaSky", {0.3f, 0.52f, 0.6f}, {0.78f, 0.86f, 0.74f}, {0.4f, 0.48f, 0.4f});
}

} // namespace engine
