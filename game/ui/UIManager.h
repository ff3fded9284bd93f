#pragma once

#include "game/items/PropID.h"
#include "game/rewards/RewardType.h"

#include <string_view>

// The panel manager. Until the panels exist, each request is written to the log, where tests and the
// scenario runner read it.
class UIManager {
public:
    // A short message; isAstrict drops it while another toast is showing instead of queueing it.
    static void ShowToast(std::string_view text, bool isAstrict);
    // The player's speech bubble on the HUD.
    static void ShowDialog(std::string_view text);
    static void ShowGiftBag(RewardType rewardType);
    static void ShowZooMsgPanel(KnapsackModule::PropID propID, bool isNew);
};
