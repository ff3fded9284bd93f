#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

// The frame's per-behaviour calls, one list per pass of the enabled behaviours that have that call,
// in creation order. A behaviour joins when it is enabled and leaves when it is disabled or destroyed;
// a pass reaches the members that were created before it began, started and still enabled when their
// turn comes, so changes made during a pass behave as they would for a walk over every behaviour.
class BehaviourPasses {
public:
    enum Pass : std::uint8_t { FixedUpdate, Update, LateUpdate, Count };

    static void Join(Behaviour* behaviour);
    static void Leave(Behaviour* behaviour);
    // Runs the pending Starts, then the pass.
    static void Run(Pass pass);
    // Closes the gaps left by behaviours that left; outside passes only.
    static void Compact();

private:
    struct Member {
        std::uint64_t order;
        Behaviour* behaviour; // nullptr once it left
    };
    static std::vector<Member>& List(Pass pass);
    static bool& Gaps();
    static std::vector<Member>::iterator After(std::vector<Member>& list, std::uint64_t order);
};

} // namespace engine
