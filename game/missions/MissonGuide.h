#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/core/JsonDataModule/MissionData.h"

#include <optional>

// Points the player at the world object that serves the mission being guided. Lives on the
// tutorial object; the first one woken is the instance.
class MissonGuide : public engine::Behaviour {
public:
    static inline engine::Handle<MissonGuide> instance;

    // The mission guided now, if any.
    std::optional<JsonDataModule::MissionData> currentMissonData;

    void Awake() override;
    void OnDestroy() override;

    // Stops guiding: the guided work is done.
    void ExitGuide();
    // Handler of Event_PocketPropAdded: gathering the guided item ends the guide.
    void OnPocketPropAdded(KnapsackModule::PropID propID);
};
