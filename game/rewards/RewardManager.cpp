/*
 * Pays rewards into a container or the mailbox, and moves mail entries on to the player.
 * RewardSingle and RewardMultiple try the given container and fall back to mail when an item does
 * not fit, so a full bag loses nothing. TakeMail later removes an entry and grants its content,
 * crediting gold directly.
 */
#include "game/rewards/RewardManager.h"

#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/core/Screens.h"
#include "game/items/KnapsackManager.h"

#include <algorithm>

using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

// A mail entry, saved at once. A strict toast gives way to one already showing; the others wait their turn.
void Mail(PropID propID, int count, const char* toast, bool isAstrict = true) {
    KnapsackManager::AddPropInEail(propID, count);
    if (DataManager::instance) DataManager::instance->SaveGameData(SaveType::SaveModuleData);
    Screens::Get().ShowToast(toast, isAstrict);
}

} // namespace

void RewardManager::RewardSingle(KnapsackModule::KnapsackData* container, KnapsackModule::PropTable line,
                                 bool isShowPanel) {
    // Gold is tested first, so it is credited at once even when the container is the mailbox.
    if (line.propID == PropID::C_Gold) {
        if (DataManager::instance) DataManager::instance->UpdateGold(line.count);
    } else if (!container || container == KnapsackManager::Knapsack_Mail.get()) {
        Mail(line.propID, line.count, "奖励已添加到邮箱中,请前往领取");
    } else if (KnapsackManager::IsImpletion(*container, line.propID, line.count)) {
        KnapsackManager::AddProp(*container, line.propID, line.count, KnapsackModule::PropGetType::Award);
    } else {
        // A reward that does not fit is mailed whole; it is not split between bag and mail.
        Mail(line.propID, line.count, "背包空间不足！奖励已添加到邮箱中");
    }
    if (!isShowPanel) return;
    const auto prop = KnapsackManager::GetPropData(line.propID);
    Screens::Get().ShowPopUpPanel(PopUpType::IMG, prop ? prop->Skin() : std::string(), line.count, {}, {});
}

// Gold has no branch of its own here, unlike in RewardSingle: mailed gold becomes an entry that is
// credited when TakeMail takes it.
void RewardManager::RewardMultiple(KnapsackModule::KnapsackData* container,
                                   const std::vector<PropID>& propIDArr, const std::vector<int>& countArr,
                                   int multiple) {
    if (propIDArr.size() != countArr.size()) engine::Log::Error("数据位数不匹配");
    DataManager::SaveScope saveOnce;
    // Lists of unequal length pay only the complete pairs: three ids with two counts pay two
    // lines.
    const std::size_t lines = std::min(propIDArr.size(), countArr.size());
    const bool toMail = !container || container == KnapsackManager::Knapsack_Mail.get();
    for (std::size_t i = 0; i < lines; ++i) {
        const int n = multiple * countArr[i];
        // Room is tested line by line, after the earlier lines were added, so one call can put
        // some items in the bag and mail others.
        if (!toMail && KnapsackManager::IsImpletion(*container, propIDArr[i], n))
            KnapsackManager::AddProp(*container, propIDArr[i], n, KnapsackModule::PropGetType::Award);
        else
            Mail(propIDArr[i], n, "奖励已添加到邮箱中,请前往领取", false);
    }
    if (DataManager::instance) DataManager::instance->SaveGameData(SaveType::SaveSystemData);
}

// Gold needs no room; other items are tested against the pocket with the multiplied count, so 5
// items at a multiple of 2 need room for 10.
bool RewardManager::MailFits(const KnapsackModule::ItemGridData& entry, int multiple) {
    const auto& pocket = KnapsackManager::Knapsack_Pocket;
    return entry.propID == PropID::C_Gold ||
           (pocket && KnapsackManager::IsImpletion(*pocket, entry.propID, entry.count * multiple));
}

RewardManager::MailTake RewardManager::TakeMail(const KnapsackModule::ItemGridData& entry, int index,
                                                int multiple) {
    const auto& mail = KnapsackManager::Knapsack_Mail;
    if (!mail || !DataManager::instance) return MailTake::Gone;
    auto& entries = mail->propDataList;
    auto same = [&entry](const KnapsackModule::ItemGridData& other) {
        return other.propID == entry.propID && other.count == entry.count && other.hp == entry.hp;
    };
    // The index is only a hint, since the list may have shifted since it was shown. If the entry
    // there differs in id, count or durability, the first equal one is taken instead.
    auto found = index >= 0 && static_cast<std::size_t>(index) < entries.size() && same(entries[index])
                     ? entries.begin() + index
                     : std::find_if(entries.begin(), entries.end(), same);
    if (found == entries.end()) return MailTake::Gone;
    // Tested before anything is removed, so without room the mail stays in the list.
    if (!MailFits(*found, multiple)) return MailTake::NoRoom;
    // Copied because erasing invalidates the iterator, and the id and count are still needed for
    // the grant.
    const KnapsackModule::ItemGridData taken = *found;
    DataManager::SaveScope saveOnce;
    entries.erase(found);
    // Closes the gap in the numbering: after entry 1 of four is removed, the former 2 and 3 become
    // 1 and 2.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].index = entries[i].rawIndex = static_cast<int>(i);
    DataManager::instance->SaveGameData(SaveType::SaveModuleData);
    if (taken.propID == PropID::C_Gold)
        DataManager::instance->UpdateGold(taken.count * multiple);
    else
        KnapsackManager::GrantRewardInKnapsackSingle(taken.propID, taken.count * multiple);
    return MailTake::Taken;
}
