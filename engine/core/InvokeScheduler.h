#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Behaviour;

// Engine-internal: the delayed calls by method name (Behaviour::Invoke and friends).
class InvokeScheduler {
public:
    // rate 0: once.
    static void Schedule(Behaviour* owner, std::string method, float due, float rate);
    // Without a name: all of the owner's calls.
    static void Cancel(const Behaviour* owner, std::optional<std::string_view> method);
    static bool IsPending(const Behaviour* owner, std::optional<std::string_view> method);
    // Calls everything due by Time::time in order of due time; a repeating call that fell behind
    // catches up. Calls scheduled while this runs wait for the next run.
    static void RunDue();
    static void Clear();
};

} // namespace engine
