#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/core/BuildData.h"

#include <array>
#include <memory>
#include <string>

// A tilled field: a vegetable model on the plot of every busy production slot of its record (slot i
// grows on plot i), from planting until the crop is collected.
class Cropland : public engine::Behaviour {
public:
    std::shared_ptr<BuildData> buildData;
    // The four plots in the field's local x/y plane (z is up out of the soil).
    static constexpr std::array<engine::Vector3, 4> posArr{
        engine::Vector3{-0.8f, 0.89f, 0}, engine::Vector3{-0.85f, -0.56f, 0},
        engine::Vector3{0.74f, 0.94f, 0}, engine::Vector3{0.67f, -0.72f, 0}};

    void Start() override;
    void UpdateVegetablesModles();

    // How far the crop's model sits above the plot.
    static float Lift(KnapsackModule::PropID crop);

private:
    engine::Transform* ModelOnPlot(int index) const;
};
