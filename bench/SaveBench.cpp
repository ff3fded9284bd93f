// The cost of one write-through save of a late-game progress record against writing the same bytes
// with the same durability steps, of a pick-up that gives three kinds of item (with the progress-file
// writes it makes), and of loading the configuration against parsing its JSON.
#include "castaway/Version.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/AsyncFileWriter.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "game/core/DataManager.h"
#include "game/core/JsonDataModule/MapAssetsGoData.h"
#include "game/core/JsonMangaer.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"
#include "game/items/KnapsackManager.h"
#include "game/items/Prop3D.h"
#include "game/player/PlayerCtrl.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/game/core/LateGameRecord.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

// The durable write without the save path: temporary file, write, flush, rename, flush the folder.
void BareDurableWrite(const std::filesystem::path& target, const std::string& bytes) {
    // Sits in the target's own folder because rename only replaces a file within one file system.
    const auto temp = target.parent_path() / ".bare.tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The flush comes before the rename, so the target's name never points at bytes that have not
    // reached the disk. A short write counts as a failure too.
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0)
        throw std::runtime_error("bare write failed");
    ::close(fd);
    std::filesystem::rename(temp, target);
    // The rename is an entry in the folder, so the folder needs its own flush before the new name
    // is durable.
    const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(folder);
    ::close(folder);
}

// The saves made so far reach the disk, on the background writer, outside the timing.
void WaitForTheDiskUntimed(benchmark::State& state) {
    state.PauseTiming();
    engine::AsyncFileWriter::Flush();
    state.ResumeTiming();
}

// Gives a benchmark a fresh engine whose data lives in the given folder. The folder, preferences
// and content root are set before the component is added, since the configuration error is read
// straight after. The caller uses the returned manager until it resets the engine and does not
// delete it.
DataManager* StartDataManager(const TempFolder& folder) {
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    engine::DataFolder::SetCurrent(folder.Path());
    engine::Preferences::Open(folder.Path());
    engine::Resources::SetContentRoot(castaway::kContentDir);
    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<DataManager>();
    if (manager->ConfigError()) throw std::runtime_error(*manager->ConfigError());
    manager->saveModuleData = LateGameRecord();
    return manager;
}

// What the saving thread spends on one save; every save reaches the disk.
void BM_WriteThroughSave(benchmark::State& state) {
    TempFolder folder;
    DataManager* manager = StartDataManager(folder);
    for (auto _ : state) {
        ++manager->saveModuleData.survivalTime;
        benchmark::DoNotOptimize(manager->SaveGameData(SaveType::SaveModuleData));
        WaitForTheDiskUntimed(state);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(JsonMapping::ToText(manager->saveModuleData).size()));
    engine::Engine::Reset();
}
BENCHMARK(BM_WriteThroughSave)->Unit(benchmark::kMicrosecond);

// The player picks a bush (three kinds of item) in a late game, from the pick event until its save is
// queued (its write is waited for outside the timing); the pocket is emptied, unsaved, before each pick so
// that there is always room.
void BM_PickUpOfThreeKinds(benchmark::State& state) {
    using KnapsackModule::KnapsackManager;
    TempFolder folder;
    StartDataManager(folder);
    KnapsackManager::GetKnapsackData();
    auto* player = engine::GameObject::Create("Player")->AddComponent<PlayerCtrl>();
    auto* bush = engine::GameObject::Create("D_Bush")->AddComponent<Prop3D>();
    if (!bush->mapAssetsGoData || bush->mapAssetsGoData->propArr.size() != 3)
        throw std::runtime_error("the bush does not give three kinds");
    const int writesBefore = JsonMangaer::WriteCount(PathData::json_saveModuleData);
    for (auto _ : state) {
        KnapsackManager::DestroyKnapsackData(*KnapsackManager::Knapsack_Pocket);
        player->currentProp3D = bush;
        player->PickupTakeAnimEvent();
        WaitForTheDiskUntimed(state);
    }
    const int writes = JsonMangaer::WriteCount(PathData::json_saveModuleData) - writesBefore;
    state.counters["writesPerPickUp"] =
        static_cast<double>(writes) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    engine::Log::ClearCapture();
    engine::Engine::Reset();
}
BENCHMARK(BM_PickUpOfThreeKinds)->Unit(benchmark::kMicrosecond);

void BM_BareDurableWriteOfTheSameBytes(benchmark::State& state) {
    TempFolder folder;
    // Serialised once outside the loop, which leaves only the file steps in the timing.
    const std::string bytes = JsonMapping::ToText(LateGameRecord());
    const auto target = folder.Path() / "json_saveModuleData.json";
    for (auto _ : state)
        BareDurableWrite(target, bytes);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_BareDurableWriteOfTheSameBytes)->Unit(benchmark::kMicrosecond);

// Times the text conversion alone, the part of a save that needs no disk.
void BM_SerialiseProgressRecord(benchmark::State& state) {
    const SaveModuleData record = LateGameRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonMapping::ToText(record));
}
BENCHMARK(BM_SerialiseProgressRecord)->Unit(benchmark::kMicrosecond);

// Supplies both configuration benchmarks with the same text, so their byte rates can be compared.
// Throws if the file cannot be loaded.
std::string ConfigText() {
    engine::Log::SetEcho(false);
    engine::Resources::SetContentRoot(castaway::kContentDir);
    const auto text = engine::Resources::LoadText("Data/configs");
    if (!text) throw std::runtime_error("no configuration file");
    return *text;
}

void BM_ConfigurationLoad(benchmark::State& state) {
    // Read before the loop, so file access is not timed.
    const std::string text = ConfigText();
    for (auto _ : state) {
        const auto error = PropData::InitDataConfigs(text);
        if (error) throw std::runtime_error(*error);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ConfigurationLoad)->Unit(benchmark::kMicrosecond);

void BM_BareJsonParseOfTheConfiguration(benchmark::State& state) {
    const std::string text = ConfigText();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_BareJsonParseOfTheConfiguration)->Unit(benchmark::kMicrosecond);

} // namespace
