#pragma once

#include "game/core/JsonDataModule/PayDataConfigs.h"

#include <string>

// A goods pack of the top-up screen, claimed by watching its number of rewarded videos. The videos
// watched so far are kept in the preference "gift<id>"; pack 21 is claimed once for good, the others
// once a day (the daily flags of the system record).
class GoodsPack {
public:
    static constexpr int kFirstPack = 21;

    // The row of that pack id, or none.
    static const JsonDataModule::PayDataConfigs* Row(int id);
    static int VideoTimes(const JsonDataModule::PayDataConfigs& row);
    static int WatchTimes(int id);
    static bool IsClaimed(int id);
    // Counts one watched video. At the last one the items go to the mailbox and then the pack is
    // marked claimed, in one save (a stop never leaves the mark without the items), and the count
    // starts again. True when this video claimed the pack.
    static bool Watched(const JsonDataModule::PayDataConfigs& row);
};
