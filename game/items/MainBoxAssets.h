#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/JsonDataModule/MainBoxDataConfigs.h"
#include "game/core/records/KnapsackData.h"
#include "game/core/records/PropID.h"

#include <memory>
#include <vector>

// On a treasure chest: fills it, the first time it is opened, with two to five weighted random picks
// from the chest table. The contents live only while the game runs and are never refilled.
class MainBoxAssets : public engine::Behaviour {
public:
    static constexpr int kMinPicks = 2;
    static constexpr int kMaxPicks = 5;

    std::vector<JsonDataModule::MainBoxDataConfigs> mainBoxAssets;
    // Null until the chest is first opened.
    std::shared_ptr<KnapsackModule::KnapsackData> knapsackData;

    void InitMainBoxData();
    // count picks from the chest table, repeats allowed.
    std::vector<KnapsackModule::PropID> GetMysteryProp(int count) const;
};
