/*
 * Runs the timers, draws and prize bookkeeping of the two mystery boxes, with weaponBox choosing
 * the stamp and the table. StartOpening draws prizes, adds them to a pending list in the save
 * data, restarts the timer and takes the gold. PrizesTaken removes paid prizes from that list, and
 * MailPendingPrizes empties what is left into the mailbox. The timers compare a stamp stored as
 * text with the web clock.
 */
#include "game/rewards/MysteryBox.h"

#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/core/NetWorkTime.h"
#include "game/core/PropData.h"
#include "game/core/SaveType.h"
#include "game/core/Variable.h"
#include "game/items/KnapsackManager.h"

#include <algorithm>
#include <charconv>

using KnapsackModule::PropID;

namespace {

std::optional<std::int64_t> Seconds(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: an empty text, "12a" or a value too large for 64 bits gives
    // none.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::int64_t MysteryBox::Now() {
    return NetWorkTime::instance ? NetWorkTime::instance->currentTimeToSeconds : 0;
}

std::string& MysteryBox::Stamp(SaveSystemData& system, bool weaponBox) {
    return weaponBox ? system.weaponMySteryBoxSecond : system.equipmentMySteryBoxSecond;
}

const std::vector<JsonDataModule::LotteryData>& MysteryBox::Table(bool weaponBox) {
    return weaponBox ? PropData::LotteryWeaponData() : PropData::LotteryEquipmentData();
}

bool MysteryBox::IsFree(const std::string& stamp, std::int64_t now) {
    const auto seconds = Seconds(stamp);
    // The wait must be exceeded, not just reached: with a stamp of 1000 and a wait of 900, the box
    // is free from 1901.
    return seconds && now - *seconds > Variable::mysteryBoxFreeTime;
}

int MysteryBox::TimeLeft(const std::string& stamp, std::int64_t now) {
    const auto seconds = Seconds(stamp);
    if (!seconds) return Variable::mysteryBoxFreeTime;
    // A stamp of 1000 at time 1300 leaves 600. The clamp also covers a clock behind the stamp: at
    // time 0 the sum is 1900 and the result stays at 900.
    return static_cast<int>(std::clamp<std::int64_t>(*seconds + Variable::mysteryBoxFreeTime - now, 0,
                                                     Variable::mysteryBoxFreeTime));
}

bool MysteryBox::IsFree(bool weaponBox) {
    return DataManager::instance && IsFree(Stamp(DataManager::instance->saveSystemData, weaponBox), Now());
}

int MysteryBox::TimeLeft(bool weaponBox) {
    return DataManager::instance ? TimeLeft(Stamp(DataManager::instance->saveSystemData, weaponBox), Now())
                                 : Variable::mysteryBoxFreeTime;
}

bool MysteryBox::HasTable(bool weaponBox) {
    if (!Table(weaponBox).empty()) return true;
    engine::Log::Error("数据不存在");
    return false;
}

std::optional<std::vector<PropID>>
MysteryBox::GetMysteryProp(int count, const std::vector<JsonDataModule::LotteryData>& table) {
    if (table.empty()) {
        engine::Log::Error("数据不存在");
        return std::nullopt;
    }
    std::vector<PropID> prizes;
    for (int i = 0; i < count; ++i) {
        const PropID prize = PropData::RandomDraw(table);
        if (prize == PropID::Null) {
            engine::Log::Error("数据不存在");
            // One failed draw discards the prizes already drawn, so the caller gets either the
            // full count or none.
            return std::nullopt;
        }
        prizes.push_back(prize);
    }
    return prizes;
}

std::optional<std::vector<PropID>> MysteryBox::StartOpening(bool weaponBox, int count, int price) {
    DataManager* data = DataManager::instance.Get();
    if (!data) return std::nullopt;
    auto prizes = GetMysteryProp(count, Table(weaponBox));
    if (!prizes) return std::nullopt;
    auto& pending = data->saveModuleData.mysteryBoxPrizeList;
    // Remembers the old length, because the list may still hold prizes from earlier openings that
    // a failed charge must not remove.
    const std::size_t kept = pending.size();
    pending.insert(pending.end(), prizes->begin(), prizes->end());
    std::string& stamp = Stamp(data->saveSystemData, weaponBox);
    const std::string before = stamp;
    // The timer restarts for paid openings as well as free ones.
    stamp = std::to_string(Now());
    // The list and the stamp are changed before the charge so that they are in place when it
    // saves. If it fails, both are put back.
    const bool charged = price > 0 ? data->UpdateGold(-price) : data->SaveGameData(SaveType::SaveModuleData);
    if (!charged) {
        pending.resize(kept);
        stamp = before;
        return std::nullopt;
    }
    data->SaveGameData(SaveType::SaveSystemData);
    return prizes;
}

void MysteryBox::PrizesTaken(const std::vector<PropID>& prizes) {
    if (!DataManager::instance) return;
    auto& pending = DataManager::instance->saveModuleData.mysteryBoxPrizeList;
    // Removes one entry for each prize, so duplicates survive: taking A from A, A, B leaves A, B.
    // A prize that is not in the list is skipped.
    for (PropID prize : prizes)
        if (const auto found = std::find(pending.begin(), pending.end(), prize); found != pending.end())
            pending.erase(found);
    DataManager::instance->SaveGameData(SaveType::SaveModuleData);
}

void MysteryBox::MailPendingPrizes() {
    DataManager* data = DataManager::instance.Get();
    if (!data || data->saveModuleData.mysteryBoxPrizeList.empty()) return;
    for (PropID prize : data->saveModuleData.mysteryBoxPrizeList)
        KnapsackModule::KnapsackManager::AddPropInEail(prize, 1);
    data->saveModuleData.mysteryBoxPrizeList.clear();
    data->SaveGameData(SaveType::SaveModuleData);
}

void MysteryBox::StampEmptyBoxes() {
    DataManager* data = DataManager::instance.Get();
    const std::int64_t now = Now();
    // Until the web clock answers, Now gives 0, which must not be written as a stamp.
    if (!data || now <= 0) return;
    SaveSystemData& system = data->saveSystemData;
    if (!system.weaponMySteryBoxSecond.empty() && !system.equipmentMySteryBoxSecond.empty()) return;
    system.weaponMySteryBoxSecond = system.equipmentMySteryBoxSecond = std::to_string(now);
    data->SaveGameData(SaveType::SaveSystemData);
}
