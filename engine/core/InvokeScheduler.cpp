/*
 * Keeps one shared list of delayed calls and runs the due ones by method name. Schedule appends an
 * entry, Cancel and IsPending match entries by owner and optional name, and RunDue takes due
 * entries one at a time. Owners are held as raw pointers and used without a check, so an owner's
 * entries must be cancelled before it is freed.
 */
#include "engine/core/InvokeScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
struct DelayedCall {
    long id;
    Behaviour* owner;
    std::string method;
    float due;
    float rate;
};

struct Calls {
    long lastId = 0;
    std::vector<DelayedCall> pending;
};

Calls& State() {
    static Calls calls;
    return calls;
}

bool Matches(const DelayedCall& call, const Behaviour* owner, std::optional<std::string_view> method) {
    return call.owner == owner && (!method || call.method == *method);
}
} // namespace

void InvokeScheduler::Schedule(Behaviour* owner, std::string method, float due, float rate) {
    State().pending.push_back({++State().lastId, owner, std::move(method), due, rate});
}

void InvokeScheduler::Cancel(const Behaviour* owner, std::optional<std::string_view> method) {
    std::erase_if(State().pending, [&](const DelayedCall& call) { return Matches(call, owner, method); });
}

bool InvokeScheduler::IsPending(const Behaviour* owner, std::optional<std::string_view> method) {
    return std::any_of(State().pending.begin(), State().pending.end(),
                       [&](const DelayedCall& call) { return Matches(call, owner, method); });
}

void InvokeScheduler::RunDue() {
    auto& pending = State().pending;
    // Ids only grow, so this mark keeps calls scheduled from inside a callback out of this run,
    // even if already due.
    const long newest = State().lastId;
    for (;;) {
        auto next = pending.end();
        // Searches afresh after each call, because a callback may add or cancel entries. On equal
        // due times the one scheduled first wins.
        for (auto it = pending.begin(); it != pending.end(); ++it)
            if (it->id <= newest && it->due <= Time::time && (next == pending.end() || it->due < next->due))
                next = it;
        if (next == pending.end()) return;
        DelayedCall call = *next;
        // Steps from the old due time, not from now: with due 1, rate 0.5 and time 2.1 it runs for
        // 1, 1.5 and 2, then waits for 2.5. The list is updated before the call, which may
        // invalidate the iterator.
        if (call.rate > 0)
            next->due += call.rate;
        else
            pending.erase(next);
        if (!call.owner->CallMethod(call.method, {}))
            Log::Error("Invoke: \"" + call.owner->GetGameObject()->name + "\" has no method \"" +
                       call.method + "\"");
    }
}

void InvokeScheduler::Clear() {
    State().pending.clear();
}

} // namespace engine
