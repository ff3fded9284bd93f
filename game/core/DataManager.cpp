/*
 * Holds the progress and system records in memory, changes them on request and hands them to
 * JsonMangaer for writing. Awake loads the configuration tables before the system record; a
 * failure stays in configError, and WriteGameData then refuses to write. The progress record comes
 * later, through InitGameModuleData. Changes end in SaveGameData, which writes at once when no
 * SaveScope is open and otherwise sets a flag that the outermost scope's destructor turns into one
 * write. Failed writes surface afterwards, when CountFailedSaves collects them.
 */
#include "game/core/DataManager.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/platform/AsyncFileWriter.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SafeFile.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/core/ProgressRepair.h"
#include "game/core/ProgressRules.h"
#include "game/core/PropData.h"
#include "game/core/Screens.h"
#include "game/core/TableLookup.h"
#include "game/core/TimeManager.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <filesystem>
#include <utility>

using KnapsackModule::PropID;

namespace {

constexpr const char* kVersionKey = "saveVersion";
constexpr int kLowVital = 20;

// current + delta kept within 0..max, without overflowing.
int AddClamped(int current, int delta, int max) {
    // The sum is widened before it is tested: 15 + 10 with a max of 20 gives 20, and 15 - 30 gives
    // 0.
    const long long value = static_cast<long long>(current) + delta;
    if (value < 0) return 0;
    return static_cast<int>(std::min<long long>(value, max));
}

} // namespace

void DataManager::Awake() {
    if (!instance) {
        instance = this;
        // Failures of an earlier game's writes are not this one's.
        engine::AsyncFileWriter::Flush();
        // Taken after the flush, so writes that were still queued have already reported and are
        // dropped with the rest.
        engine::AsyncFileWriter::TakeFailures();
        failedSaves = 0;
    }
    configError = PropData::InitDataConfigs();
    if (configError) {
        engine::Log::Error("配置表加载失败: " + *configError);
        return;
    }
    InitGameSystemData();
}

void DataManager::Update() {
    CountFailedSaves();
}

void DataManager::FinishSaves() {
    engine::AsyncFileWriter::Flush();
    CountFailedSaves();
}

void DataManager::CountFailedSaves() {
    const int failed = engine::AsyncFileWriter::TakeFailures();
    if (failed == 0) return;
    // Tested before the new failures are added, so the toast appears for the first batch only.
    if (failedSaves == 0)
        Screens::Get().ShowToast("无法存档：" + engine::DataFolder::Current().string(), false);
    failedSaves += failed;
}

void DataManager::InitGameSystemData() {
    // On a mismatch saveSystemData keeps its defaults for this run; the key is stored first, so
    // the next start with the same version loads the file.
    if (engine::Preferences::GetString(kVersionKey) != saveVersion) {
        engine::Preferences::SetString(kVersionKey, saveVersion);
        engine::Log::Info("重置系统数据");
        // The old record is not read, but a copy is kept before the next save replaces it.
        const auto path = JsonMangaer::SavePath(PathData::json_saveSystemData);
        // With an error code, exists reports a file system error as false instead of throwing
        // during start-up.
        std::error_code error;
        if (std::filesystem::exists(path, error))
            if (const auto aside = engine::SafeFile::SetAside(path))
                engine::Log::Info("旧系统存档已备份为 " + aside->string());
        return;
    }
    LoadGameData(SaveType::SaveSystemData);
}

void DataManager::InitGameModuleData(bool isReset) {
    if (isReset) {
        // Reading the old file first sets it aside when it cannot be used; it is never overwritten.
        SaveModuleData old;
        JsonMangaer::LoadJsonData(old, PathData::json_saveModuleData);
        StartNewGame();
        return;
    }
    // StartNewGame itself resets only the gold, so the whole record is replaced with a default one
    // before it runs.
    if (LoadGameData(SaveType::SaveModuleData) != JsonMangaer::LoadResult::Loaded) {
        engine::Log::Warning("没有可用的存档，按新游戏初始化");
        saveModuleData = SaveModuleData{};
        StartNewGame();
        return;
    }
    bool repaired = ProgressRepair::Repair(saveModuleData);
    // Loaded() stands left of ||, so each rule set runs even when something was already repaired;
    // swapping the operands would skip it. InitData below follows the same pattern.
    for (ProgressRules* rules : ProgressRules::Installed())
        repaired = rules->Loaded() || repaired;
    repaired = InitData() || repaired;
    if (repaired) SaveGameData(SaveType::SaveModuleData);
}

void DataManager::StartNewGame() {
    engine::Log::Info(std::string("首次加载，初始化数据 本次数数据版本：") + saveVersion);
    // Zeroed before the rule sets run, so gold granted by NewGame is kept.
    saveModuleData.gold = 0;
    engine::Preferences::SetString(kVersionKey, saveVersion);
    for (ProgressRules* rules : ProgressRules::Installed())
        rules->NewGame();
    InitData();
    SaveGameData(SaveType::SaveModuleData);
}

// The number of exceptions in flight is remembered rather than a yes or no, so a scope opened
// during stack unwinding can still save: it starts at 1, ends at 1 and counts as undisturbed.
DataManager::SaveScope::SaveScope() : manager(instance), exceptionsAtStart(std::uncaught_exceptions()) {
    if (manager) ++manager->saveScopeDepth;
}

DataManager::SaveScope::~SaveScope() {
    // Only the outermost scope goes on: with two nested, the depth falls from 2 to 1 and returns,
    // then from 1 to 0 and writes.
    if (!manager || --manager->saveScopeDepth > 0) return;
    // Both flags are cleared before the exception check, so an interrupted action leaves no mark
    // for the next scope to write.
    const bool module = std::exchange(manager->moduleDataChanged, false);
    const bool system = std::exchange(manager->systemDataChanged, false);
    if (std::uncaught_exceptions() > exceptionsAtStart) {
        if (module || system) engine::Log::Error("操作中断，本次改动未存档");
        return;
    }
    if (module) manager->WriteGameData(SaveType::SaveModuleData);
    if (system) manager->WriteGameData(SaveType::SaveSystemData);
}

bool DataManager::SaveGameData(SaveType type) {
    // Inside a scope, true means only that the record is marked; the configuration check happens
    // when the scope writes.
    if (saveScopeDepth == 0) return WriteGameData(type);
    switch (type) {
    case SaveType::SaveModuleData:
        return moduleDataChanged = true;
    case SaveType::SaveSystemData:
        return systemDataChanged = true;
    }
    return false;
}

// True means the record was handed over for writing, not that it reached the disk.
bool DataManager::WriteGameData(SaveType type) {
    if (configError) {
        // Records made without the tables would replace good files with defaults.
        engine::Log::Error("配置表加载失败，不写存档");
        return false;
    }
    switch (type) {
    case SaveType::SaveModuleData:
        JsonMangaer::SaveJson(saveModuleData, PathData::json_saveModuleData);
        return true;
    case SaveType::SaveSystemData:
        JsonMangaer::SaveJson(saveSystemData, PathData::json_saveSystemData);
        return true;
    }
    return false;
}

JsonMangaer::LoadResult DataManager::LoadGameData(SaveType type) {
    JsonMangaer::LoadResult result = JsonMangaer::LoadResult::Missing;
    switch (type) {
    case SaveType::SaveModuleData:
        result = JsonMangaer::LoadJsonData(saveModuleData, PathData::json_saveModuleData);
        break;
    case SaveType::SaveSystemData:
        result = JsonMangaer::LoadJsonData(saveSystemData, PathData::json_saveSystemData);
        break;
    }
    if (result == JsonMangaer::LoadResult::Loaded) engine::Log::Info("存档版本：" + saveVersion);
    if (result == JsonMangaer::LoadResult::SetAside)
        Screens::Get().ShowToast("存档文件已损坏，已备份并使用默认数据", true);
    return result;
}

bool DataManager::UpdateGold(int count) {
    // With 100 gold, a count of -100 is allowed and leaves 0, while -101 is refused and the record
    // stays unchanged.
    if (static_cast<long long>(saveModuleData.gold) + count < 0) {
        Screens::Get().ShowToast("金币不足！", true);
        if (TimeManager::instance)
            TimeManager::instance->StartTimer(1.0f,
                                              [] { Screens::Get().ShowGiftBag(RewardType::GoldGiftBag); });
        return false;
    }
    // Negative sums were refused above, so only the upper limit matters here: income beyond
    // INT_MAX is cut off.
    saveModuleData.gold = AddClamped(saveModuleData.gold, count, INT_MAX);
    // Handlers run inside this call, so they see the new gold, and progress they change is
    // included in the save that follows.
    EventListener::Dispatch(PathData::Event_UpdateGoldText);
    SaveGameData(SaveType::SaveModuleData);
    return true;
}

// Only checks and tells the player; the gold is spent by a separate UpdateGold call.
bool DataManager::IsGoldEnough(int count) {
    if (saveModuleData.gold >= count) return true;
    Screens::Get().ShowToast("金币不足", true);
    return false;
}

void DataManager::ShowLowVitalLine(int stored, const char* hungry, const char* urgent) {
    // Judges the value after the change, so 5 raised by 10 still brings a line, while exactly 20
    // does not.
    if (stored >= kLowVital) return;
    Screens::Get().ShowDialog(engine::Random::Range(1, 3) == 1 ? hungry : urgent);
}

void DataManager::UpdateFoodFull(int value) {
    auto& data = saveModuleData;
    data.foodFullValue = AddClamped(data.foodFullValue, value, data.maxFoodFullValue);
    ShowLowVitalLine(data.foodFullValue, "我好饿啊~", "必须马上吃点东西！");
    EventListener::Dispatch(PathData::Event_UpdatePlayerProperty);
    SaveGameData(SaveType::SaveModuleData);
}

void DataManager::UpdateMoisture(int value) {
    auto& data = saveModuleData;
    data.moistureValue = AddClamped(data.moistureValue, value, data.maxMoistureValue);
    ShowLowVitalLine(data.moistureValue, "我好渴啊~", "必须马上喝点东西！");
    EventListener::Dispatch(PathData::Event_UpdatePlayerProperty);
    SaveGameData(SaveType::SaveModuleData);
}

// Unlike food and moisture, no warning line is shown, and the save precedes the event, so outside
// a scope it does not include what handlers change.
void DataManager::UpdatePlayerHp(int value) {
    auto& data = saveModuleData;
    data.hpValue = AddClamped(data.hpValue, value, data.maxHpValue);
    SaveGameData(SaveType::SaveModuleData);
    EventListener::Dispatch(PathData::Event_UpdatePlayerProperty);
}

bool DataManager::UpdateZooItemBookData(PropID propID) {
    // A creature's place in the book is its row in the table, so reordering rows would reassign
    // saved entries.
    const auto index =
        FirstRowIndex(PropData::MapAssetsZooData(), &JsonDataModule::MapAssetsZooData::prop, propID);
    if (!index) return false;
    auto& book = saveModuleData.zooItemBookList;
    // Row 7 with a book of 5 grows it to 8 entries, the new ones 0 for not met.
    if (*index >= book.size()) book.resize(*index + 1, 0);
    // Any non-zero entry counts as met, so a value other than 1 is not set back to 1.
    if (book[*index] != 0) return false;
    book[*index] = 1;
    SaveGameData(SaveType::SaveModuleData);
    Screens::Get().ShowZooMsgPanel(propID, true);
    return true;
}

int DataManager::GatZooItemBookToReceiveCount() const {
    const auto& book = saveModuleData.zooItemBookList;
    // Counts entries that are exactly 1; other non-zero values are left out.
    return static_cast<int>(std::count(book.begin(), book.end(), 1));
}

bool DataManager::InitData() {
    bool changed = false;
    if (saveModuleData.nativeBuildList.empty()) {
        saveModuleData.nativeBuildList.emplace_back(PropID::B_Rail, 1);
        changed = true;
    }
    // One entry per creature row; a book from before new creatures were added grows to match.
    auto& book = saveModuleData.zooItemBookList;
    const std::size_t creatures = PropData::MapAssetsZooData().size();
    // The book only grows; entries beyond the table's rows are kept.
    if (book.size() < creatures) {
        book.resize(creatures, 0);
        changed = true;
    }
    return changed;
}
