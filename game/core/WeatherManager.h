#pragma once

#include "engine/core/Behaviour.h"

// Draws a weather number 0-4 every 180 s, the first at once. Nothing reads it yet.
class WeatherManager : public engine::Behaviour {
public:
    static constexpr float kWeatherSeconds = 180.0f;
    static constexpr int kWeatherKinds = 5;

    int currentWeatherNum = 0;

    void Awake() override;
    void Start() override;

private:
    void RandomWeather();
};
