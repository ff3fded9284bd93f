#pragma once

namespace engine {
class GameObject;
}

// "UIPanel/TopUpPanel": the top-up screen of the system frame's shop strip, with its gold page
// "goldShop" and its goods-pack page "firstGiftBag".
namespace TopUpPanelBuilder {
void Install();
engine::GameObject* BuildTopUpPanel();
} // namespace TopUpPanelBuilder
