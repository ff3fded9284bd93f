#include "game/missions/GuidanceMananger.h"

#include "engine/core/Log.h"

void GuidanceMananger::Awake() {
    if (!instance) instance = this;
}

void GuidanceMananger::OnDestroy() {
    if (instance == this) instance.Reset();
}

// The steps themselves come with the tutorial work; the request is logged meanwhile.
void GuidanceMananger::NextGuideStep(bool isSave) {
    engine::Log::Info(std::string("tutorial: next step") + (isSave ? " (saved)" : ""));
}
