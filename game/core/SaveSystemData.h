#pragma once

#include "game/core/JsonFields.h"

#include <array>
#include <string>

// Settings, sign-in and timed rewards, saved as "json_saveSystemData.json".
struct SaveSystemData {
    bool isPlayMusic = true;
    bool isPlaySound = true;
    bool isVibrate = true;
    bool isShowShadow = true;
    int signinDay = 0;
    bool isSignin = false;
    std::string lateDay;
    std::string weaponMySteryBoxSecond; // decimal web-clock seconds of the last opening
    std::string equipmentMySteryBoxSecond;
    std::string lastTime;
    bool getfirstGiftBag = false;
    std::array<bool, 5> payGiftBag{}; // entry i: pack 22 + i claimed today
    std::string lastEnterGameTime;    // "yyyy:MM:dd"
    bool isAlreadyTwoMinute = false;
    bool is233InsertTimeReady = false;

    CASTAWAY_JSON_FIELDS(isPlayMusic, isPlaySound, isVibrate, isShowShadow, signinDay, isSignin, lateDay,
                         weaponMySteryBoxSecond, equipmentMySteryBoxSecond, lastTime, getfirstGiftBag,
                         payGiftBag, lastEnterGameTime, isAlreadyTwoMinute, is233InsertTimeReady)
};
