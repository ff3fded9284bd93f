/*
 * Counts rewarded videos towards a goods pack and pays the pack out when the count is reached.
 * Watched raises the stored count, compares it with VideoTimes and, on the last video, mails the
 * items and sets the claimed flag. The running count lives in the preferences, while the flags
 * live in the system record.
 */
#include "game/rewards/GoodsPack.h"

#include "engine/platform/Preferences.h"
#include "game/core/DataManager.h"
#include "game/core/PropData.h"
#include "game/items/KnapsackManager.h"
#include "game/rewards/RewardManager.h"

#include <algorithm>
#include <cmath>

namespace {

std::string WatchKey(int id) {
    return "gift" + std::to_string(id);
}

// The daily flag of a pack after the first, or none.
bool* DailyFlag(int id) {
    if (!DataManager::instance) return nullptr;
    auto& flags = DataManager::instance->saveSystemData.payGiftBag;
    // The flags start with the pack after the first: id 22 uses entry 0, while id 21 gives -1 and
    // has no daily flag.
    const int entry = id - GoodsPack::kFirstPack - 1;
    return entry >= 0 && entry < static_cast<int>(flags.size()) ? &flags[static_cast<std::size_t>(entry)]
                                                                : nullptr;
}

} // namespace

const JsonDataModule::PayDataConfigs* GoodsPack::Row(int id) {
    for (const auto& row : PropData::PayDataConfigs())
        if (row.id == id) return &row;
    return nullptr;
}

int GoodsPack::VideoTimes(const JsonDataModule::PayDataConfigs& row) {
    // The price sets the number of videos, rounded up and at least one: 2.5 needs 3 videos, and 0
    // needs 1.
    return std::max(1, static_cast<int>(std::ceil(row.price)));
}

int GoodsPack::WatchTimes(int id) {
    return engine::Preferences::GetInt(WatchKey(id), 0);
}

bool GoodsPack::IsClaimed(int id) {
    if (id == kFirstPack)
        return DataManager::instance && DataManager::instance->saveSystemData.getfirstGiftBag;
    const bool* flag = DailyFlag(id);
    return flag && *flag;
}

bool GoodsPack::Watched(const JsonDataModule::PayDataConfigs& row) {
    // A claimed pack counts no further videos, so its count stays at 0 until the flag is cleared.
    if (!DataManager::instance || IsClaimed(row.id)) return false;
    const int watched = WatchTimes(row.id) + 1;
    const bool claimed = watched >= VideoTimes(row);
    if (claimed) {
        DataManager::SaveScope saveOnce;
        RewardManager::RewardMultiple(KnapsackModule::KnapsackManager::Knapsack_Mail.get(), row.propIDArr,
                                      row.countArr, 1);
        if (row.id == kFirstPack)
            DataManager::instance->saveSystemData.getfirstGiftBag = true;
        else if (bool* flag = DailyFlag(row.id))
            *flag = true;
        DataManager::instance->SaveGameData(SaveType::SaveSystemData);
    }
    engine::Preferences::SetInt(WatchKey(row.id), claimed ? 0 : watched);
    engine::Preferences::Save();
    return claimed;
}
