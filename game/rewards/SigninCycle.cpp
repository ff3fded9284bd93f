/*
 * Keeps the player's place in the sign-in cycle in the system record and pays the reward of the
 * current cell. InitDay moves the place on when a later calendar day arrives and clears the
 * claimed flag; CanClaim reads that flag, and Claim pays and sets it again. On a new day InitDay
 * has to run first, or the other two still judge by the flag of the day before.
 */
#include "game/rewards/SigninCycle.h"

#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/NetWorkTime.h"
#include "game/core/PropData.h"
#include "game/items/KnapsackManager.h"
#include "game/rewards/RewardManager.h"

#include <charconv>

using namespace std::chrono;

namespace {

// The next number of the text from `pos` up to `stop` (or the end); none when there is none.
std::optional<int> Number(const std::string& text, std::size_t& pos, char stop) {
    // On success pos ends up behind the number and its separator: for "2024/3/7" and stop '/', the
    // first call gives 2024 and leaves pos at 5, on the 3. A stop of 0 means that no separator is
    // expected.
    const char* begin = text.data() + pos;
    const char* end = text.data() + text.size();
    int value = 0;
    const auto [last, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || last == begin) return std::nullopt;
    pos = static_cast<std::size_t>(last - text.data());
    if (stop) {
        if (pos >= text.size() || text[pos] != stop) return std::nullopt;
        ++pos;
    }
    return value;
}

} // namespace

std::string SigninCycle::ShortDate(LocalTime::DateTime time) {
    const year_month_day date{floor<days>(time)};
    return std::to_string(static_cast<int>(date.year())) + "/" +
           std::to_string(static_cast<unsigned>(date.month())) + "/" +
           std::to_string(static_cast<unsigned>(date.day()));
}

std::optional<local_days> SigninCycle::ParseShortDate(const std::string& text) {
    std::size_t pos = 0;
    const auto y = Number(text, pos, '/');
    const auto m = y ? Number(text, pos, '/') : std::nullopt;
    const auto d = m ? Number(text, pos, 0) : std::nullopt;
    // The size check rejects text after the day, such as a time. Month and day must be at least 1
    // before they are cast to unsigned, because from_chars also accepts a minus sign.
    if (!d || pos != text.size() || *m < 1 || *d < 1) return std::nullopt;
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*m)}, day{static_cast<unsigned>(*d)}};
    // Catches dates that do not exist in the calendar, such as 2023/2/30.
    if (!date.ok()) return std::nullopt;
    return local_days{date};
}

LocalTime::DateTime SigninCycle::Now() {
    if (GameManager::instance && GameManager::instance->networkTime)
        return GameManager::instance->networkTime->WebNowTime();
    if (NetWorkTime::instance) return NetWorkTime::instance->WebNowTime();
    return LocalTime::Now();
}

bool SigninCycle::InitDay(LocalTime::DateTime now) {
    if (!DataManager::instance) return false;
    SaveSystemData& system = DataManager::instance->saveSystemData;
    const local_days today = floor<days>(now);
    bool changed = false;
    if (system.signinDay < 0 || system.signinDay >= kDays) {
        engine::Log::Warning("签到天数无效：" + std::to_string(system.signinDay) + "，从第1天开始");
        system.signinDay = 0;
        changed = true;
    }
    const auto lateDay = ParseShortDate(system.lateDay);
    if (!lateDay) {
        // An empty text is no cause for a warning. In both cases the cell and the claimed flag
        // stay as they are.
        if (!system.lateDay.empty()) engine::Log::Warning("签到日期无法读取：" + system.lateDay);
        system.lateDay = ShortDate(now);
        changed = true;
    } else if (today > *lateDay) {
        system.lateDay = ShortDate(now);
        system.isSignin = false;
        // Cells run from 0 to 6, so after 6 comes (6 + 1) % 7 = 0.
        system.signinDay = (system.signinDay + 1) % kDays;
        changed = true;
    }
    // An earlier day (a clock set back) keeps the reference day; the HUD asks every frame, so unlogged.
    if (changed) DataManager::instance->SaveGameData(SaveType::SaveSystemData);
    return changed;
}

bool SigninCycle::CanClaim() {
    if (!DataManager::instance) return false;
    const SaveSystemData& system = DataManager::instance->saveSystemData;
    // The table size is checked as well, because Claim uses signinDay as an index into it.
    return !system.isSignin && system.signinDay >= 0 &&
           static_cast<std::size_t>(system.signinDay) < PropData::SigninData().size();
}

bool SigninCycle::Claim(int multiple) {
    if (!CanClaim()) return false;
    SaveSystemData& system = DataManager::instance->saveSystemData;
    KnapsackModule::PropTable reward = PropData::SigninData()[static_cast<std::size_t>(system.signinDay)];
    // reward is a copy, so the multiple does not change the sign-in table.
    reward.count *= multiple;
    DataManager::SaveScope saveOnce;
    RewardManager::RewardSingle(KnapsackModule::KnapsackManager::Knapsack_Mail.get(), reward, true);
    system.isSignin = true;
    DataManager::instance->SaveGameData(SaveType::SaveSystemData);
    return true;
}
