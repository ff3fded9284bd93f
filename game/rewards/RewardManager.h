#pragma once

#include "game/core/records/ItemGridData.h"
#include "game/core/records/PropID.h"
#include "game/core/records/PropTable.h"

#include <vector>

namespace KnapsackModule {
struct KnapsackData;
}

// Grants rewards to the player's containers; what does not fit goes to the mailbox, saved at once.
class RewardManager {
public:
    enum class MailTake { Taken, NoRoom, Gone };

    // Grants one line into the container: gold to the balance, other items into the container when
    // they fit, else into the mailbox. isShowPanel shows the picture pop-up of what was granted.
    static void RewardSingle(KnapsackModule::KnapsackData* container, KnapsackModule::PropTable line,
                             bool isShowPanel);
    // Grants each pair of the arrays, count x multiple, into the container or else (whole) into the
    // mailbox; arrays of different lengths pay only the pairs that exist ("数据位数不匹配" logged).
    // One save of each record changed, the progress record first.
    static void RewardMultiple(KnapsackModule::KnapsackData* container,
                               const std::vector<KnapsackModule::PropID>& propIDArr,
                               const std::vector<int>& countArr, int multiple);
    // Whether multiple times the entry's count fits into the pocket (gold always does).
    static bool MailFits(const KnapsackModule::ItemGridData& entry, int multiple);
    // Takes a mailbox entry: the one at position index if it still equals `entry`, else the first
    // equal one. Gold goes to the balance, an item into the pocket (count x multiple, as an award);
    // the entry leaves the mailbox, whose entries are numbered again. One save for both. Nothing
    // changes when no such entry is left or it does not fit.
    static MailTake TakeMail(const KnapsackModule::ItemGridData& entry, int index, int multiple);
};
