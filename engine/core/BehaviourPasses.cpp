/*
 * Walks one list per pass, each sorted by creation order, so that callbacks may enable, disable or
 * create behaviours in the middle of a walk. Join and Leave find a behaviour's slot by binary
 * search on its order. Leave only clears the pointer and raises the gap flag, which keeps
 * positions steady for a running pass; Compact erases the empty slots later. Run finds its place
 * again after each callback, since a Join may have shifted the list.
 */
#include "engine/core/BehaviourPasses.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRegistry.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {
// Pass values 0, 1 and 2 give 1, 2 and 4, which must stay equal to HasFixedUpdate, HasUpdate and
// HasLateUpdate in Behaviour.
constexpr std::uint8_t Bit(BehaviourPasses::Pass pass) {
    return static_cast<std::uint8_t>(1u << pass);
}
} // namespace

bool& BehaviourPasses::Gaps() {
    static bool gaps = false;
    return gaps;
}

std::vector<BehaviourPasses::Member>& BehaviourPasses::List(Pass pass) {
    static std::array<std::vector<Member>, Count> lists;
    return lists[pass];
}

// Gives the first member with a higher order, so a match sits just before it: in orders 3, 5, 8,
// looking for 5 gives the position of 8.
std::vector<BehaviourPasses::Member>::iterator BehaviourPasses::After(std::vector<Member>& list,
                                                                      std::uint64_t order) {
    return std::upper_bound(list.begin(), list.end(), order,
                            [](std::uint64_t o, const Member& m) { return o < m.order; });
}

void BehaviourPasses::Join(Behaviour* behaviour) {
    for (std::uint8_t p = 0; p < Count; ++p) {
        const Pass pass = static_cast<Pass>(p);
        if (!(behaviour->callbacks & Bit(pass))) continue;
        auto& list = List(pass);
        auto at = After(list, behaviour->order);
        // A behaviour that left and comes back before Compact takes its old slot again, so it is
        // never listed twice.
        if (at != list.begin() && (at - 1)->order == behaviour->order)
            (at - 1)->behaviour = behaviour;
        else
            list.insert(at, {behaviour->order, behaviour});
    }
}

void BehaviourPasses::Leave(Behaviour* behaviour) {
    for (std::uint8_t p = 0; p < Count; ++p) {
        const Pass pass = static_cast<Pass>(p);
        if (!(behaviour->callbacks & Bit(pass))) continue;
        auto& list = List(pass);
        auto at = After(list, behaviour->order);
        if (at != list.begin() && (at - 1)->order == behaviour->order) {
            (at - 1)->behaviour = nullptr;
            Gaps() = true;
        }
    }
}

void BehaviourPasses::Run(Pass pass) {
    ObjectRegistry::RunPendingStarts();
    auto& list = List(pass);
    // Behaviours created during the pass wait for the next one.
    const std::uint64_t end = Behaviour::nextOrder;
    size_t i = 0;
    while (i < list.size() && list[i].order < end) {
        // If member 5 at index 1 enables one with order 3, member 5 moves to index 2. Index 1 then
        // holds another order, and After gives 3, so 5 does not run twice.
        const std::uint64_t order = list[i].order;
        Behaviour* behaviour = list[i].behaviour;
        // A member is enabled and active (it leaves the moment it is not).
        if (behaviour && behaviour->started) {
            switch (pass) {
            case FixedUpdate:
                behaviour->FixedUpdate();
                break;
            case Update:
                behaviour->Update();
                break;
            case LateUpdate:
                behaviour->LateUpdate();
                break;
            case Count:
                break;
            }
        }
        // The call may have inserted members before this one.
        if (i < list.size() && list[i].order == order)
            ++i;
        else
            i = static_cast<size_t>(After(list, order) - list.begin());
    }
}

void BehaviourPasses::Compact() {
    if (!std::exchange(Gaps(), false)) return;
    for (std::uint8_t p = 0; p < Count; ++p)
        std::erase_if(List(static_cast<Pass>(p)), [](const Member& m) { return m.behaviour == nullptr; });
}

} // namespace engine
