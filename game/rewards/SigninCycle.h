#pragma once

#include "game/core/LocalTime.h"

#include <optional>
#include <string>

struct SaveSystemData;

// The seven-day sign-in cycle kept in the system record: one cell per calendar day the screen or the
// HUD sees, one claim per day. The last day seen (`lateDay`) is a short date text "yyyy/M/d".
class SigninCycle {
public:
    static constexpr int kDays = 7;

    static std::string ShortDate(LocalTime::DateTime time);
    // The date of a short date text; none when it is not one.
    static std::optional<std::chrono::local_days> ParseShortDate(const std::string& text);
    // Today by the web clock, the device clock without one.
    static LocalTime::DateTime Now();

    // Takes the day of `now` into the saved cycle. A later calendar day than the last one seen offers
    // its claim and moves one cell on (wrapping after day 7), however many days passed. An earlier one
    // (a clock set back) changes nothing, so no day is paid twice. An empty or unreadable last day
    // becomes today. Saves the system record when it changed; true then.
    static bool InitDay(LocalTime::DateTime now);
    // Today's reward can still be claimed.
    static bool CanClaim();
    // Pays today's reward, count x multiple, through the reward manager and marks the day claimed,
    // in one save (the reward is written before the mark). False when already claimed.
    static bool Claim(int multiple);
};
