/*
 * Fills the gold shop's cells from the offer table and turns a click on a cell into a purchase.
 * Start copies the offers into shopData, and InitView makes the number of cells match and names
 * each after its offer's index; ClickShopItem reads that name back to find the offer. The names
 * therefore hold only while shopData keeps its order, and InitView has to run again after a
 * change. The gold amount is redrawn on start, on enabling and on the gold event.
 */
#include "game/ui/ShopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/items/KnapsackManager.h"
#include "game/rewards/ShopPurchase.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HudWidgets.h"

#include <charconv>

using engine::GameObject;
using engine::Transform;
using KnapsackModule::KnapsackManager;

namespace {

constexpr float kBuySoundVolume = 1.0f;

// A cell without that child, or whose child has no text, is left as it is.
void SetCellText(Transform* cell, const char* child, const std::string& text) {
    if (Transform* found = cell->Find(child))
        if (engine::Text* label = HudWidgets::TextOf(found)) label->text = text;
}

} // namespace

void ShopPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) {
        if (name == kAddButton) AddBtnClick();
    });
    // The listener holds a handle and tests it, so an event that arrives after the panel is gone
    // does nothing.
    const engine::Handle<ShopPanel> self(this);
    EventListener::On(PathData::Event_UpdateGoldText, [self] {
        if (self) self->UpdateGoldText();
    });
}

void ShopPanel::Start() {
    shopData = PropData::ShopData();
    InitView();
    UpdateGoldText();
}

void ShopPanel::OnEnable() {
    UpdateGoldText();
}

void ShopPanel::InitView() {
    if (!group) return;
    const int offers = static_cast<int>(shopData.size());
    // The loop counts the children again on each pass, so a surplus cell has to be gone at once; a
    // delayed destruction would leave the count unchanged.
    while (group->ChildCount() > offers)
        engine::Object::DestroyImmediate(group->GetChild(group->ChildCount() - 1)->GetGameObject());
    const engine::Handle<ShopPanel> self(this);
    while (group->ChildCount() < offers) {
        GameObject* cell = engine::Resources::Instantiate(kCellResource, group.Get());
        if (!cell) return;
        // The listener is added only as a cell is made, so calling InitView again does not make
        // one click buy twice.
        if (auto* button = cell->GetComponent<engine::Button>()) {
            const engine::Handle<GameObject> target(cell);
            button->onClick.AddListener([self, target] {
                if (self && target) self->ClickShopItem(target.Get());
            });
        }
    }
    for (int i = 0; i < offers; ++i) {
        Transform* cell = group->GetChild(i);
        const auto& offer = shopData[static_cast<std::size_t>(i)];
        const auto prop = KnapsackManager::GetPropData(offer.propID);
        cell->GetGameObject()->name = std::to_string(i);
        SetCellText(cell, "name", prop ? prop->Name() : std::string());
        SetCellText(cell, "price", std::to_string(offer.price));
        SetCellText(cell, "count", "x" + std::to_string(offer.count));
        if (Transform* icon = cell->Find("icon"))
            if (auto* image = icon->GetGameObject()->GetComponent<engine::Image>())
                image->sprite = prop ? HudWidgets::Icon(prop->Skin()) : nullptr;
    }
}

void ShopPanel::ClickShopItem(GameObject* cell) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundName::gridDown, kBuySoundVolume);
    std::size_t index = 0;
    const std::string& name = cell->name;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // With 5 offers, "4" is accepted; an empty name, "4a" (trailing text) and "5" (out of range)
    // are turned away before shopData is indexed.
    if (error != std::errc() || end != name.data() + name.size() || index >= shopData.size()) {
        engine::Log::Warning("商店没有这件商品：" + name);
        return;
    }
    const auto& offer = shopData[index];
    if (ShopPurchase::Buy(offer) != ShopPurchase::Result::Bought) return;
    const auto prop = KnapsackManager::GetPropData(offer.propID);
    UIManager::ShowPopUpPanel(PopUpType::IMG, prop ? prop->Skin() : std::string(), offer.count, {}, {});
}

void ShopPanel::AddBtnClick() {
    UIManager::ShowGiftBag(RewardType::GoldGiftBag);
}

void ShopPanel::UpdateGoldText() {
    if (!DataManager::instance || !goldText) return;
    goldText->text = std::to_string(DataManager::instance->saveModuleData.gold);
    // The new number can be wider or narrower than the old one, so the layout around it is rebuilt
    // at once.
    if (goldSizeFitter)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(goldSizeFitter->GetTransform()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}
