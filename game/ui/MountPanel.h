#pragma once

#include "engine/core/Handle.h"
#include "game/core/records/PropTable.h"
#include "game/ui/UI_Ctrl.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class MountList;

// The roster screen in the system frame's mount tab: the grid of owned mounts (MountList) and the
// liked foods of the selected mount with their pocket counts, one of which can be fed to it for 20
// health. Buttons: the roster's, "likeFood_<i>" (choose a liked food) and "food_bt" (feed it).
class MountPanel : public UI_Ctrl {
public:
    static constexpr const char* kFoodButton = "food_bt";
    static constexpr const char* kLikeFoodPrefix = "likeFood_";
    static constexpr int kFeedHp = 20;

    engine::Handle<MountList> mountList;
    // Liked-food slots, each with "img", "count" and "select".
    engine::Handle<engine::Transform> likesFoods;
    engine::Handle<engine::GameObject> nativeAD;
    std::vector<KnapsackModule::PropTable> foodArr;
    int currentFoodIndex = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnButtonClick(const std::string& buttonName);
    // The selected mount's liked foods with the pocket counts; the first one is chosen again.
    void UpdateLikesFoods();
    void OnLikeFoodClick(int index);
    void OnStartFood();

private:
    void ShowSelect(int index);

    bool listening = false;
};
