/*
 * Translates a HUD button name into ad requests. One press can raise several: the general requests
 * are made first on whatever channel is running, and the position-based ones follow only on OPPO
 * and Mi. Without an ADManager nothing is requested.
 */
#include "game/ui/hud/HudAdRequests.h"

#include "game/ads/ADManager.h"
#include "game/core/PathData.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace {

constexpr float kPanelInsertDelay = 0.8f;

bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

// This doesn't test the channel itself, so callers do that first. A missing or empty position row
// means no request, which also keeps the [0] below in range.
void HudAdRequests::RequestRewardPanelInsert() {
    ADManager* ads = ADManager::instance.Get();
    const auto& positions = PathData::OPPOID();
    const auto row = positions.find(PathData::UIPanel_RewardPanel);
    if (ads && row != positions.end() && !row->second.empty())
        ads->DelayShowInsertID(row->second[0], kPanelInsertDelay);
}

void HudAdRequests::RequestFor(const std::string& buttonName) {
    ADManager* ads = ADManager::instance.Get();
    if (!ads) return;
    const bool giftBag = OneOf(buttonName, {"weapon_bt", "food_bt", "material_bt"});
    if (OneOf(buttonName, {"signin_bt", "mail_bt", "shop_bt"})) ads->DelayShowInsert(kPanelInsertDelay);
    if (giftBag || OneOf(buttonName, {"signin_bt", "setting_bt", "lottery_bt", "task_bt", "map_bt", "mail_bt",
                                      "shop_bt", "mount_bt", "mountProperty", "zooItemBook_bt"}))
        ads->DelayShow233Insert(false);
    // Past this point at most one more request is made. For example, "shop_bt" on OPPO has already
    // asked for the delayed and the 233 interstitial, and now adds the reward panel's position.
    if (!ads->isOPPO && !ads->isMi) return;
    if (buttonName == "make_bt")
        ads->DelayShowInsertID(PathData::UIPanel_MakePanel);
    else if (buttonName == "mount_bt")
        ads->DelayShowInsertID(PathData::UIPanel_MountPanel);
    else if (buttonName == "mail_bt")
        ads->DelayShowInsertID(PathData::UIPanel_MailPanel);
    else if (giftBag || buttonName == "zooItemBook_bt")
        ads->DelayShowInsertID(PathData::GiftBagPanel);
    else if (buttonName == "shop_bt")
        RequestRewardPanelInsert();
}
