#pragma once

#include "engine/core/Handle.h"
#include "game/core/JsonDataModule/ShopDataJsonData.h"
#include "game/ui/UI_Ctrl.h"

#include <vector>

namespace engine {
class ContentSizeFitter;
class GameObject;
class Text;
class Transform;
} // namespace engine

// The gold shop, hosted in the system frame's shop tab: one cell per offer under `group` (made from
// "UI/shop_item": "name", "icon", "price", "count"; the cell is the button and is named by its
// offer's index), bought for gold. "+" beside the gold opens the gold gift bag.
class ShopPanel : public UI_Ctrl {
public:
    static constexpr const char* kCellResource = "UI/shop_item";
    static constexpr const char* kAddButton = "add_bt";

    engine::Handle<engine::Text> goldText;
    engine::Handle<engine::Transform> group;
    std::vector<JsonDataModule::ShopDataJsonData> shopData;
    engine::Handle<engine::ContentSizeFitter> goldSizeFitter;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void InitView();
    void ClickShopItem(engine::GameObject* cell);
    void AddBtnClick();
    void UpdateGoldText();
};
