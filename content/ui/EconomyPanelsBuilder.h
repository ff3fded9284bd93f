#pragma once

namespace engine {
class GameObject;
}

// The economy screens: "UIPanel/SigninPanel" (the seven-day sign-in), "UIPanel/ShopPanel" (the gold
// shop) its cell "UI/shop_item", the HUD's timed gold box "UI/TimerReward"
// and "UIPanel/GiftBagPanel" (one window per gift-bag kind).
namespace EconomyPanelsBuilder {
void Install();
engine::GameObject* BuildSigninPanel();
engine::GameObject* BuildShopCell();
engine::GameObject* BuildShopPanel();
engine::GameObject* BuildTimerReward();
engine::GameObject* BuildGiftBagPanel();
} // namespace EconomyPanelsBuilder
