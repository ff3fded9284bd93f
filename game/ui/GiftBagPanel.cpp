/*
 * Shows one gift bag window at a time and pays out its contents once a video ad has reported back.
 * ShowGiftBagData records the type, fills the shared bundle window if the type has a bundle, and
 * activates the child whose name matches the type. The claim button then starts the ad, and its
 * callback picks one of three payouts from the recorded type; each payout ends by hiding the
 * panel. Object names tie it all together, so the strings from TypeName must agree with the names
 * in the layout. Enabling and disabling the panel also drives the ads and shifts windows on two
 * channels.
 */
#include "game/ui/GiftBagPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/ADManager.h"
#include "game/ads/NativeBridge.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/items/KnapsackManager.h"
#include "game/rewards/RewardManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HudWidgets.h"

using engine::GameObject;
using engine::Transform;
using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

// An index among the panel's direct children, so it depends on their order. ShowGiftBagData
// renames this child, so it must not point at a window that serves a fixed type.
constexpr int kBundleWindow = 2;
constexpr int kGold = 500;
constexpr float kGiftBagInsertDelay = 0.8f;

// A missing parent, path or label is skipped quietly, so a layout may leave out any of these
// texts.
void SetText(Transform* parent, const char* path, const std::string& text) {
    if (Transform* found = parent ? parent->Find(path) : nullptr)
        if (engine::Text* label = HudWidgets::TextOf(found)) label->text = text;
}

// Child k of each list shown exactly when it is named after the bundle.
void ShowNamed(Transform* list, const std::string& name) {
    if (!list) return;
    for (int k = 0; k < list->ChildCount(); ++k)
        list->GetChild(k)->GetGameObject()->SetActive(list->GetChild(k)->GetGameObject()->name == name);
}

// The OPPO and Mi builds make room for their native ads beside the windows.
bool NativeAdChannel() {
    // With no ADManager this answers false and the windows keep their layout positions.
    const ADManager* ads = ADManager::instance.Get();
    return ads && (ads->isOPPO || ads->isMi);
}

} // namespace

// The two arrays of a bundle run in parallel: entry k of the counts belongs to entry k of the
// items, so the fifth material, copper, comes 20 at a time. Both must have the same length, as the
// loops index them together. The vector lives for the whole run and must not be changed, because
// assetsPropArr points into it.
const std::vector<GiftBagPanel::Bundle>& GiftBagPanel::Bundles() {
    static const std::vector<Bundle> bundles = {
        {RewardType::MaterialGiftBag,
         {PropID::M_Wood, PropID::M_Rock, PropID::M_Fiber, PropID::M_IronOrg, PropID::M_CopperOrg,
          PropID::M_GoldOrg},
         {30, 30, 30, 30, 20, 20},
         "材料礼包",
         "giftTray/material_bt"},
        {RewardType::FoodGiftBag,
         {PropID::C_Berry, PropID::C_Water, PropID::C_RoastFish, PropID::C_Coconut, PropID::C_Omelette,
          PropID::C_RelishMeat},
         {20, 5, 2, 5, 2, 2},
         "食物礼包",
         "giftTray/food_bt"},
        {RewardType::WeaponGiftBag,
         {PropID::W_Iron_Axe, PropID::W_Iron_PickAxe, PropID::W_Mack, PropID::W_Hand_Gun, PropID::W_Shot_Gun,
          PropID::C_Bandage},
         {1, 1, 1, 1, 1, 3},
         "武器礼包！",
         "giftTray/weapon_bt"},
    };
    return bundles;
}

// These strings are lookup keys, not display text: they are compared with the window names and
// with the children of imgs and title. A new type needs a case here and a window or bundle to
// match.
std::string GiftBagPanel::TypeName(RewardType type) {
    switch (type) {
    case RewardType::GoldGiftBag:
        return "GoldGiftBag";
    case RewardType::MaterialGiftBag:
        return "MaterialGiftBag";
    case RewardType::FoodGiftBag:
        return "FoodGiftBag";
    case RewardType::WeaponGiftBag:
        return "WeaponGiftBag";
    case RewardType::AddKnapsackGiftBag:
        return "AddKnapsackGiftBag";
    }
    return {};
}

void GiftBagPanel::Awake() {
    // The windows repeat the same two button names, so a press does not tell which window it came
    // from; OnGetClick relies on shownType for that.
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) {
        if (name == kGetButton)
            OnGetClick();
        else if (name == kCloseButton)
            HidePanel();
    });
}

void GiftBagPanel::Start() {
    // Done once, and only for the first child. CloseNativeAD does not undo it, since it moves the
    // bundle window alone.
    if (NativeAdChannel()) Place(0, {-250, 52}, {330, -68.97974f});
}

void GiftBagPanel::OnEnable() {
    Init();
    if (NativeAdChannel()) {
        HudWidgets::SetActive(assetsNativeAD.Get(), true);
        // Repeated at every enable, because CloseNativeAD may have centred the window during the
        // last showing.
        Place(kBundleWindow, {-260, 52}, {-60, -84});
    }
    if (ADManager* ads = ADManager::instance.Get()) {
        // The Mi build gets no insert ad here, but the counter below is reset on every channel.
        if (!ads->isMi) ads->DelayShowInsert(kGiftBagInsertDelay);
        ads->bjgcount = 0;
    }
}

void GiftBagPanel::CloseNativeAD() {
    // Undoes the shift made in OnEnable: the window's x goes from -260 back to 0 and the button's
    // from -60 to 24, with both heights unchanged.
    Place(kBundleWindow, {0, 52}, {24, -84});
}

void GiftBagPanel::Place(int child, engine::Vector2 window, engine::Vector2 button) {
    // Child 2 needs at least three children; with fewer, nothing moves.
    if (GetTransform()->ChildCount() <= child) return;
    Transform* target = GetTransform()->GetChild(child);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(target)) rect->SetAnchoredPosition(window);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(target->Find(kGetButton)))
        rect->SetAnchoredPosition(button);
}

// The ad clean-up sits here because HidePanel does no more than deactivate the object.
void GiftBagPanel::OnDisable() {
    UI_Ctrl::OnDisable();
    if (ADManager* ads = ADManager::instance.Get()) {
        ads->hideNativeAd();
        ads->ResumeAutoAds();
    }
}

bool GiftBagPanel::ShowGiftBagData(RewardType type) {
    Transform* root = GetTransform();
    const std::string name = TypeName(type);
    // Cleared first, so gold and knapsack row offers, which have no bundle, end with a null
    // pointer and skip the filling below.
    assetsPropArr = nullptr;
    shownType = type;
    for (const Bundle& bundle : Bundles())
        if (bundle.type == type) assetsPropArr = &bundle;
    if (assetsPropArr && root->ChildCount() > kBundleWindow) {
        Transform* window = root->GetChild(kBundleWindow);
        // Must come before the loop that compares window names at the end, or the bundle window
        // would still carry the name of the bundle shown before and stay hidden.
        window->GetGameObject()->name = name;
        ShowNamed(imgs.Get(), name);
        ShowNamed(title.Get(), name);
        SetText(window, "hint/value", assetsPropArr->hint);
        Transform* grid = window->Find("grid");
        const int entries = static_cast<int>(assetsPropArr->propIDArr.size());
        // Checked before any cell is written. Each bundle has six entries, so the grid must hold
        // exactly six cells; a seventh entry needs a seventh cell in the layout.
        if (!grid || grid->ChildCount() != entries) {
            engine::Log::Error("数据组长度不一样！");
            GetGameObject()->SetActive(false);
            return false;
        }
        for (int k = 0; k < entries; ++k) {
            Transform* cell = grid->GetChild(k);
            // An item without data clears the icon and the name, while the count is still written.
            const auto prop = KnapsackManager::GetPropData(assetsPropArr->propIDArr[k]);
            if (Transform* icon = cell->Find("icon"))
                if (auto* image = icon->GetGameObject()->GetComponent<engine::Image>())
                    image->sprite = prop ? HudWidgets::Icon(prop->Skin()) : nullptr;
            SetText(cell, "count", "x" + std::to_string(assetsPropArr->countArr[k]));
            SetText(cell, "name", prop ? prop->Name() : std::string());
        }
    }
    for (int i = 0; i < root->ChildCount(); ++i) {
        GameObject* window = root->GetChild(i)->GetGameObject();
        window->SetActive(window->name == name);
        // The matching window also supplies the image for the opening animation, so the animation
        // has to start after this loop.
        if (window->name == name) scaleImg = window->GetComponent<engine::Image>();
    }
    PlayUIStartAnim(panel.Get(), scaleImg.Get());
    return true;
}

// The ad reports back later, when the panel may be closed, gone or showing another bag. The
// callback therefore holds a handle rather than a bare pointer, and its own copy of the type.
void GiftBagPanel::OnGetClick() {
    const engine::Handle<GiftBagPanel> self(this);
    const RewardType type = shownType;
    NativeBridge::Instance().ShowVideoAd([self, type] {
        // Pays only if the panel is still open on the type the ad was started for. If the player
        // began with food and the panel now shows weapons, nothing is given.
        if (!self || !self->GetGameObject()->ActiveSelf() || self->shownType != type) return;
        if (type == RewardType::GoldGiftBag)
            self->OnGoldBagClick();
        else if (type == RewardType::AddKnapsackGiftBag)
            self->OnExpansionKnapsackClick();
        else
            self->OnAssetsGiftBagClick();
    });
}

void GiftBagPanel::OnGoldBagClick() {
    // The gold is added before the three events, so that the views redrawing on them read the new
    // amount.
    RewardManager::RewardSingle(KnapsackManager::Knapsack_Pocket.get(), {PropID::C_Gold, kGold}, true);
    EventListener::Dispatch(PathData::Event_UpdateKnapsackPanelPanelGold);
    EventListener::Dispatch(PathData::Event_UpdateMailPanelGold);
    EventListener::Dispatch(PathData::Event_UpdateGoldText);
    HidePanel();
}

void GiftBagPanel::OnExpansionKnapsackClick() {
    auto& pocket = KnapsackManager::Knapsack_Pocket;
    // A missing pocket and a refused expansion both end in the same toast, with nothing changed by
    // this method.
    if (!pocket || !KnapsackManager::ExpansionKnapsackRow(*pocket)) {
        UIManager::ShowToast("背包已满", true);
        HidePanel();
        return;
    }
    // One row was added, so the number shown is the row's width: a lineNum of 5 reads as +5.
    UIManager::ShowPopUpPanel(PopUpType::HINT, "背包格子 +" + std::to_string(pocket->lineNum), {}, {});
    EventListener::Dispatch(PathData::Event_UpdateExpansionKnapsackList);
    HidePanel();
}

void GiftBagPanel::OnAssetsGiftBagClick() {
    if (!assetsPropArr) return;
    const Bundle& bundle = *assetsPropArr;
    UIManager::ShowRewardPanel(bundle.propIDArr, bundle.countArr, {}, false, false);
    // The goods go to the mail knapsack, not to the pocket. The reward panel above is given the
    // same two arrays, so what is shown and what is paid agree.
    RewardManager::RewardMultiple(KnapsackManager::Knapsack_Mail.get(), bundle.propIDArr, bundle.countArr, 1);
    // The button that offered this bundle is switched off if the HUD exists; its path is relative
    // to the HUD's root.
    if (GameObject* hud = UIManager::GetExistUIPanel(PathData::UIPanel_GamePanel))
        if (Transform* button = hud->GetTransform()->Find(bundle.hudButton))
            button->GetGameObject()->SetActive(false);
    HidePanel();
}

void GiftBagPanel::HidePanel() {
    GetGameObject()->SetActive(false);
}
