/*
 * Times the automatic material bag, hides goods-pack buttons whose flag is set, and opens a bag by
 * button name. The timer goes through GamePanel::OnButtonClick, so an automatic opening takes the
 * same route as a press.
 */
#include "game/ui/hud/HudGiftBags.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/ads/ADManager.h"
#include "game/core/DataManager.h"
#include "game/core/records/RewardType.h"
#include "game/ui/GamePanel.h"
#include "game/ui/GiftBagPanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HudWidgets.h"

void HudGiftBags::CountDownGiftBag() {
    const ADManager* ads = ADManager::instance.Get();
    if (!ads || (ads->ggtype != 2 && ads->ggtype != 3)) return;
    hud.scdlbcount -= engine::Time::deltaTime;
    if (hud.scdlbcount > 0) return;
    // The timer restarts at a full period and drops any overshoot: 0.01 s left minus a 0.02 s
    // frame gives -0.01, yet the next wait isn't shortened.
    hud.scdlbcount = ads->ggtype == 2 ? GamePanel::kGiftBagEveryType2 : GamePanel::kGiftBagEveryType3;
    hud.OnButtonClick("material_bt");
}

void HudGiftBags::UpdateGiftBagBts() {
    if (!hud.giftBag_bts || !DataManager::instance) return;
    const auto& flags = DataManager::instance->saveSystemData.payGiftBag;
    // Child i uses flag i + 1, so flag 0 is never read here. With four flags, children 0 to 2 are
    // updated and later ones keep their state.
    for (int i = 0; i < hud.giftBag_bts->ChildCount() && i + 1 < static_cast<int>(flags.size()); ++i)
        hud.giftBag_bts->GetChild(i)->GetGameObject()->SetActive(!flags[static_cast<size_t>(i) + 1]);
}

void HudGiftBags::OpenGiftBag(const std::string& buttonName) {
    // A name other than the first two falls through to the material bag.
    const RewardType kind = buttonName == "weapon_bt" ? RewardType::WeaponGiftBag
                            : buttonName == "food_bt" ? RewardType::FoodGiftBag
                                                      : RewardType::MaterialGiftBag;
    engine::GameObject* panel = UIManager::ShowGiftBag(kind);
    HudWidgets::HideNativeAdArea(panel);
    if (auto* giftBag =
            panel && kind == RewardType::WeaponGiftBag ? panel->GetComponent<GiftBagPanel>() : nullptr)
        giftBag->CloseNativeAD();
}
