/*
 * Picks a random weather number on a repeating timer; Awake registers the method name that Start
 * schedules, so both strings must match.
 */
#include "game/core/WeatherManager.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"

#include <string>

void WeatherManager::Awake() {
    RegisterMethod("RandomWeather", [this] { RandomWeather(); });
}

void WeatherManager::Start() {
    InvokeRepeating("RandomWeather", 0, kWeatherSeconds);
}

void WeatherManager::RandomWeather() {
    currentWeatherNum = engine::Random::Range(0, kWeatherKinds);
    engine::Log::Info("随机天气 = " + std::to_string(currentWeatherNum));
}
