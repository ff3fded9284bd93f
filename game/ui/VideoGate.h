#pragma once

#include "game/core/EventCallBack.h"

// A rewarded video whose success runs `succeed`; with ads turned off on the settings screen
// (GameManager.isOpenAd false) it runs at once. A failed video does nothing.
void WatchVideoUnlessAdsOff(EventCallBack succeed);
