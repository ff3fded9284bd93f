#pragma once

#include <string>

// The ad requests that go with the HUD's buttons: delayed interstitials, the 233 interstitial and, on
// the channels with position ids, the rotating interstitial of the screen the button opens.
struct HudAdRequests {
    static void RequestFor(const std::string& buttonName);
    // The reward panel's first position, 0.8 s later (the OPPO and Mi channels).
    static void RequestRewardPanelInsert();
};
