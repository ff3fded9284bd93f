/*
 * Keeps the first woken guide as the shared instance and forgets the guided mission on exit.
 */
#include "game/missions/MissonGuide.h"

#include "engine/core/Log.h"

void MissonGuide::Awake() {
    if (!instance) instance = this;
}

void MissonGuide::OnDestroy() {
    if (instance == this) instance.Reset();
}

void MissonGuide::ExitGuide() {
    engine::Log::Info("退出任务指引");
    currentMissonData.reset();
}
