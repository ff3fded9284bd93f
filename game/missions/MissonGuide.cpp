#include "game/missions/MissonGuide.h"

#include "engine/core/Log.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"

void MissonGuide::Awake() {
    if (instance) return;
    instance = this;
    EventListener::On<KnapsackModule::PropID>(PathData::Event_PocketPropAdded,
                                              {this, &MissonGuide::OnPocketPropAdded});
}

void MissonGuide::OnDestroy() {
    if (instance != this) return;
    instance.Reset();
    try {
        EventListener::Off<KnapsackModule::PropID>(PathData::Event_PocketPropAdded,
                                                   {this, &MissonGuide::OnPocketPropAdded});
    } catch (const EventListenerError&) {
        // The bus was cleared already.
    }
}

void MissonGuide::OnPocketPropAdded(KnapsackModule::PropID propID) {
    if (currentMissonData && currentMissonData->missionPropID == propID &&
        currentMissonData->propGetType == KnapsackModule::PropGetType::Gether)
        ExitGuide();
}

void MissonGuide::ExitGuide() {
    engine::Log::Info("退出任务指引");
    currentMissonData.reset();
}
