#pragma once

namespace engine {
class GameObject;
}

// "UIPanel/RewardPanel": the window of what was won, its row "UI/reward_item" and its title sprites.
namespace RewardPanelBuilder {

void Install();
engine::GameObject* BuildRewardPanel();
engine::GameObject* BuildRewardRow();

} // namespace RewardPanelBuilder
