/*
 * Counts frames until a deadline on the real-time clock, turns the count into a rate, and uses the
 * latest rate to decide whether the slow-device fallback applies.
 */
#include "game/ui/settings/UpdateFrame.h"

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/SoundManager.h"

#include <string>

void UpdateFrame::OnEnable() {
    engine::Application::targetFrameRate = FPS;
    width = engine::Screen::width;
    height = engine::Screen::height;
    m_FpsAccumulator = 0;
    m_FpsNextPeriod = engine::Time::realtimeSinceStartup + fpsMeasurePeriod;
}

void UpdateFrame::Update() {
    ++m_FpsAccumulator;
    if (engine::Time::realtimeSinceStartup <= m_FpsNextPeriod) return;
    // Thirty frames in the half second give 30 / 0.5 = 60.
    m_CurrentFps = static_cast<int>(m_FpsAccumulator / fpsMeasurePeriod);
    m_FpsAccumulator = 0;
    // Moved on from the old deadline, not from the current time, so a late frame does not shift
    // the periods after it.
    m_FpsNextPeriod += fpsMeasurePeriod;
    if (!m_Text) return;
    std::string label = display;
    label.replace(label.find("{0}"), 3, std::to_string(m_CurrentFps));
    m_Text->text = label;
}

bool UpdateFrame::SetResolution() {
    if (m_CurrentFps > kSlowFps) return false;
    // Worked out from the size stored in OnEnable, so a second call does not shrink it again:
    // 1920x1080 gives 1280x720 both times.
    engine::Screen::SetResolution(static_cast<int>(width / 1.5), static_cast<int>(height / 1.5));
    if (DataManager::instance) DataManager::instance->saveSystemData.isShowShadow = false;
    if (SoundManager::instance) SoundManager::instance->ShadowCtrl(false);
    return true;
}
