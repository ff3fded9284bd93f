#pragma once

#include "game/core/EventCallBack.h"

#include <utility>
#include <vector>

// Callbacks waiting for their seconds to run out. Putting a callback that is already waiting (an equal
// EventCallBack) again only sets its remaining time, so one method is never queued twice.
class DelayedCallTable {
public:
    void Put(const EventCallBack& callback, float seconds);
    // Takes `elapsed` seconds off every entry, then runs and removes the entries at or below zero, in the
    // order they were put. An entry is removed before it runs, so it may put itself again; entries put
    // meanwhile wait for the next Advance.
    void Advance(float elapsed);
    bool Contains(const EventCallBack& callback) const;
    std::size_t Size() const { return entries.size(); }
    void Clear() { entries.clear(); }

private:
    std::vector<std::pair<EventCallBack, float>> entries;
};
