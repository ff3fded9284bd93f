#pragma once

namespace engine {
class GameObject;
}

// "UIPanel/MysteryBoxPanel" (both boxes, then one box with its three ways to open), and
// "UIPanel/JackpotPanel" (a box's prizes with their stats) with its row "UI/jackpot_item".
namespace LotteryPanelBuilder {

void Install();
engine::GameObject* BuildMysteryBoxPanel();
engine::GameObject* BuildJackpotPanel();
engine::GameObject* BuildJackpotRow();

} // namespace LotteryPanelBuilder
