#pragma once

namespace engine {
class GameObject;
}

// The small camp building screens: the water device's slots ("UIPanel/AutoYieldPanel"), the bed's
// rest ("UIPanel/BedRestPanel"), the pen's upgrade ("UIPanel/UpgradeBuildPanel") and its progress
// ("UIPanel/UpgradeProgressPanel").
namespace CampPanelsBuilder {

void Install();
engine::GameObject* BuildAutoYieldPanel();
engine::GameObject* BuildBedRestPanel();
engine::GameObject* BuildUpgradeBuildPanel();
engine::GameObject* BuildUpgradeProgressPanel();

} // namespace CampPanelsBuilder
