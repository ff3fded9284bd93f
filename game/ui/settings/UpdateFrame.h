#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

// The frame-rate meter: counts frames over half-second periods of real time and shows the rate on its
// label. SetResolution is the fallback for slow devices: at 13 frames a second or fewer it lowers the
// resolution to two thirds and turns shadows off.
class UpdateFrame : public engine::Behaviour {
public:
    static constexpr float fpsMeasurePeriod = 0.5f;
    static constexpr const char* display = "{0} FPS";
    static constexpr int kSlowFps = 13;

    int m_FpsAccumulator = 0;
    float m_FpsNextPeriod = 0;
    int m_CurrentFps = 0;
    engine::Handle<engine::Text> m_Text;
    // The frame rate asked for while the meter runs.
    int FPS = 60;
    // The screen resolution when the meter started.
    int width = 0;
    int height = 0;

    void OnEnable() override;
    void Update() override;
    // True when the fallback was applied.
    bool SetResolution();
};
