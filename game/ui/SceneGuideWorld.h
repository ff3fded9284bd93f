#pragma once

#include "game/missions/GuideWorld.h"

// The guides' view of the game scene: creature kinds from their AI, spawn kinds from the spawn areas,
// marks as a screen marker with a map flag, and the crafting and inventory screens. Installs itself.
class SceneGuideWorld final : public GuideWorld {
public:
    SceneGuideWorld() { Install(*this); }

    KnapsackModule::PropID KindOf(const engine::Transform* creature) const override;
    std::vector<KnapsackModule::PropID> SpawnKinds(const engine::Transform* area) const override;
    void Mark(engine::Transform* target, const std::string& iconName) override;
    void Unmark(engine::Transform* target) override;
    void SelectItem(const std::string& panelName, KnapsackModule::PropID propID) override;
};
