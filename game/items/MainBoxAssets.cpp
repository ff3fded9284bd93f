/*
 * Fills a chest by loading the chest table, drawing items from it and stacking a rolled count of
 * each into a new container.
 */
#include "game/items/MainBoxAssets.h"

#include "engine/math/Random.h"
#include "game/core/PropData.h"
#include "game/items/KnapsackManager.h"

using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

// The upper bound is exclusive: 1 and 3 give 1 or 2, while 2 and 2 give 2.
int RollCount(const JsonDataModule::MainBoxDataConfigs& row) {
    return row.minCount >= row.maxCount ? row.minCount : engine::Random::Range(row.minCount, row.maxCount);
}

} // namespace

void MainBoxAssets::InitMainBoxData() {
    mainBoxAssets = PropData::MainBoxDataConfigs();
    const int picks = engine::Random::Range(kMinPicks, kMaxPicks + 1);
    const std::vector<PropID> ids = GetMysteryProp(picks);
    // Without a list the container gets id 0 and joins no saved list.
    knapsackData = KnapsackManager::CreateKnapsack(KnapsackModule::KnapsackType::GAMBox, "宝箱", nullptr);
    for (PropID id : ids) {
        // Ends the filling even if a later pick could still stack.
        if (KnapsackManager::GetKnapsackBlankIndex(*knapsackData) < 0) break;
        const auto* row = PropData::GetMainBoxData(id);
        const int count = row ? RollCount(*row) : 0;
        if (count > 0)
            KnapsackManager::AddProp(*knapsackData, id, count, KnapsackModule::PropGetType::Gether);
    }
}

std::vector<PropID> MainBoxAssets::GetMysteryProp(int count) const {
    std::vector<PropID> ids;
    for (int i = 0; i < count; ++i) {
        const PropID id = PropData::RandomDraw(mainBoxAssets);
        // Null draws are dropped, so fewer than count may return.
        if (id != PropID::Null) ids.push_back(id);
    }
    return ids;
}
