/*
 * Keeps one tutorial object reachable through the shared instance and reads the tutorial step from
 * the save, so the step itself is not stored here.
 */
#include "game/missions/GuidanceMananger.h"

#include "game/core/DataManager.h"

int GuidanceMananger::GuideStep() {
    // The fallback 0 satisfies IsGuiding (0 <= 12), so without a data manager the tutorial counts
    // as running.
    return DataManager::instance ? DataManager::instance->saveModuleData.guideStep : 0;
}

void GuidanceMananger::Awake() {
    if (!instance) instance = this;
}

void GuidanceMananger::OnDestroy() {
    // A second object being destroyed must not clear the handle of the first.
    if (instance == this) instance.Reset();
}

void GuidanceMananger::SetGuideTarget(engine::Image*, bool) {}

void GuidanceMananger::MoveFinger(engine::Vector2, engine::Vector2) {}

void GuidanceMananger::ShowFinger(engine::Image*) {}

void GuidanceMananger::InvokeShowFinger(engine::Image*) {}

void GuidanceMananger::HideFinger() {}

void GuidanceMananger::HideGuidePanel() {}

engine::Image* GuidanceMananger::GuideImage(int) const {
    return nullptr;
}

bool GuidanceMananger::CheckMakeData(int, KnapsackModule::PropID) const {
    return false;
}

void GuidanceMananger::CurrentMissonNextGuideStep() {}

void GuidanceMananger::NextGuideStep() {}
