#pragma once

#include "game/core/records/PropID.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

// What the guides ask of the layers above them: the kinds of the creatures and spawn areas, the marks
// on a world target (screen marker and map flag), and a screen opened with an item selected. The
// screens install the answer; without it creatures have no kind and marks only log.
class GuideWorld {
public:
    virtual ~GuideWorld() = default;

    // The kind of a creature of the enemy list or of "DieEnemys"; Null for anything else.
    virtual KnapsackModule::PropID KindOf(const engine::Transform* creature) const;
    // The kinds a spawn area produces.
    virtual std::vector<KnapsackModule::PropID> SpawnKinds(const engine::Transform* area) const;
    virtual void Mark(engine::Transform* target, const std::string& iconName);
    virtual void Unmark(engine::Transform* target);
    // Opens the panel and selects the item in its list.
    virtual void SelectItem(const std::string& panelName, KnapsackModule::PropID propID);

    static GuideWorld& Get();
    static void Install(GuideWorld& world);
};
