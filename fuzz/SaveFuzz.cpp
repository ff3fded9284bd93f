// A progress file as the game reads it (bounded parse, mapping, repairs) on arbitrary text, then the
// container operations play would run on what was loaded. Afterwards every container fits its layout,
// no stack is negative, and the record written back reads again.
#include "engine/core/Log.h"
#include "engine/platform/SafeFile.h"
#include "game/core/JsonMapping.h"
#include "game/core/JsonReader.h"
#include "game/core/ProgressRepair.h"
#include "game/core/PropData.h"
#include "game/items/ContainerRepair.h"
#include "game/items/KnapsackManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace KnapsackModule;

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

void Play(KnapsackData& knapsack) {
    KnapsackManager::AddProp(knapsack, PropID::M_Wood, 7, PropGetType::Gether);
    if (knapsack.propDataList.size() >= 2) {
        KnapsackManager::SeparateProp(knapsack, knapsack.propDataList[0], 1);
        KnapsackManager::ExchangePropData(knapsack, 0, knapsack, 1);
    }
    const ItemGridData last = knapsack.propDataList.empty() ? ItemGridData{} : knapsack.propDataList.back();
    KnapsackManager::ReductionSingleProp(knapsack, last, 1);
    for (const ItemGridData& slot : knapsack.propDataList)
        Check(slot.count >= 0 && (slot.propID != PropID::Null || slot.count == 0));
    const auto& layouts = PropData::KnapsackJsonData();
    const auto kind = static_cast<std::size_t>(knapsack.knapsackType);
    if (kind < layouts.size() && knapsack.knapsackType != KnapsackType::Mail)
        Check(knapsack.maxRow <= layouts[kind].maxRow && knapsack.lineNum <= layouts[kind].line);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    const auto configs = engine::SafeFile::Read(CASTAWAY_SOURCE_DIR "/content/data/configs.json");
    if (!configs || PropData::InitDataConfigs(*configs)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SaveModuleData progress;
    try {
        JsonMapping::FromJson(JsonReader::Parse(std::string_view(reinterpret_cast<const char*>(data), size)),
                              progress);
    } catch (const std::exception&) {
        return 0; // set aside by the game
    }
    ProgressRepair::Repair(progress);
    ContainerRepair::Repair(progress);
    Check(progress.gold >= 0 && progress.hpValue >= 0 && progress.hpValue <= progress.maxHpValue);
    for (const auto& knapsack : progress.saveKnapsackDataList)
        if (knapsack) Play(*knapsack);
    for (const auto& building : progress.buildData)
        if (building && building->knapsackData) Play(*building->knapsackData);
    SaveModuleData again;
    JsonMapping::FromJson(JsonReader::Parse(JsonMapping::ToText(progress)), again);
    engine::Log::ClearCapture(); // the capture would grow over millions of inputs
    return 0;
}
