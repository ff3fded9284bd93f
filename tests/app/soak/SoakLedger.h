#pragma once

#include "game/core/SaveModuleData.h"

#include <map>
#include <string>

// What the player owns, item by item, and which changes of it a soak action can explain. Counted are
// every container of the record (pocket, equipment column, mailbox, storage boxes; the weapon in hand is
// a copy of its equipment slot), what the workbenches are making or have made, the placed buildings and the
// gold (as C_Gold).
class SoakLedger {
public:
    using Totals = std::map<KnapsackModule::PropID, long long>;

    // after - before, without the items whose count stayed.
    static Totals Change(const Totals& before, const Totals& after);

    static Totals Count(const SaveModuleData& progress);
    // Items gathered and hunted so far, as the missions count them: the world gives them while the
    // player's finger is busy elsewhere.
    static Totals Gathered(const SaveModuleData& progress);
    // Why the change from before to after is more than the action can explain; empty when it is
    // explained or the action is one whose effect is not known here (walking, fighting, other screens).
    // The previous action tells what a confirmation confirms; gathered is what Gathered() grew by.
    static std::string Unexplained(const std::string& action, const std::string& previous,
                                   const Totals& before, const Totals& after, const Totals& gathered);
    // Stacks above their maximum, durability above the item's own, negative gold; empty when sound.
    static std::string BrokenLimit(const SaveModuleData& progress);
};
