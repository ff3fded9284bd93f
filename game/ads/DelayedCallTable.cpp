/*
 * Counts down queued callbacks and runs those whose time is up.
 */
#include "game/ads/DelayedCallTable.h"

#include <algorithm>

void DelayedCallTable::Put(const EventCallBack& callback, float seconds) {
    for (auto& [waiting, left] : entries) {
        if (waiting == callback) {
            left = seconds;
            return;
        }
    }
    entries.emplace_back(callback, seconds);
}

void DelayedCallTable::Advance(float elapsed) {
    // Due callbacks are copied out first because one may call Put and grow entries, which would
    // invalidate a running loop. An entry with 0.8 seconds left survives 0.5 and runs after the
    // next 0.5.
    std::vector<EventCallBack> due;
    for (auto& [callback, left] : entries) {
        left -= elapsed;
        if (left <= 0) due.push_back(callback);
    }
    std::erase_if(entries, [](const auto& entry) { return entry.second <= 0; });
    for (const EventCallBack& callback : due)
        callback();
}

bool DelayedCallTable::Contains(const EventCallBack& callback) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto& entry) { return entry.first == callback; });
}
