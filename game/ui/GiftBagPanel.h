#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/core/records/PropID.h"
#include "game/core/records/RewardType.h"
#include "game/ui/UI_Ctrl.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Transform;
} // namespace engine

// The gift bags, each claimed after a rewarded video. The panel's direct children are its windows,
// named after the RewardType they serve: "GoldGiftBag" (500 gold), "AddKnapsackGiftBag" (one more
// pocket row) and child 2, the bundle window, which takes the bundle's name when shown. Each window
// has "getButton" (claim) and "close_bt"; the bundle window has "imgs" and "title" (one picture and
// title per bundle, named after it), "hint/value" and "grid" (one cell per entry: "icon", "count",
// "name").
class GiftBagPanel : public UI_Ctrl {
public:
    static constexpr const char* kGetButton = "getButton";
    static constexpr const char* kCloseButton = "close_bt";

    // A fixed bundle and the HUD button that offers it.
    struct Bundle {
        RewardType type;
        std::vector<KnapsackModule::PropID> propIDArr;
        std::vector<int> countArr;
        std::string hint;
        std::string hudButton; // path under the HUD
    };
    static const std::vector<Bundle>& Bundles();
    static std::string TypeName(RewardType type);

    engine::Handle<engine::Image> panel;
    engine::Handle<engine::Image> scaleImg;
    engine::Handle<engine::Transform> imgs;
    engine::Handle<engine::Transform> title;
    // The native-ad view of the bundle window, shown on the OPPO and Mi builds.
    engine::Handle<engine::GameObject> assetsNativeAD;
    // The bundle shown, or none.
    const Bundle* assetsPropArr = nullptr;
    RewardType shownType = RewardType::GoldGiftBag;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows the window of that type; false (the panel hidden) when a bundle does not fit its grid.
    bool ShowGiftBagData(RewardType type);
    void OnGoldBagClick();
    void OnExpansionKnapsackClick();
    void OnAssetsGiftBagClick();
    // Puts the bundle window back in the middle, where the native ad does not show.
    void CloseNativeAD();
    void HidePanel();

private:
    void OnGetClick();
    // Places child `child` and its "getButton" (anchored positions).
    void Place(int child, engine::Vector2 window, engine::Vector2 button);
};
