#pragma once

#include "engine/core/Handle.h"
#include "game/core/EventCallBack.h"
#include "game/core/records/PropID.h"
#include "game/ui/UI_Ctrl.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Transform;
} // namespace engine

// What was won. Mission and mystery-box rewards are taken once ("single_bt") or, after a rewarded
// video, twice ("double_bt"); other rewards, already granted by the caller, are only shown ("ok_bt").
// Rows under `items` are made from "UI/reward_item" (children "icon" and "Text"); the first row stays
// as the template and rows beyond the lines are hidden. A reward is paid at most once per opening.
class RewardPanel : public UI_Ctrl {
public:
    static constexpr const char* kSingleButton = "single_bt";
    static constexpr const char* kDoubleButton = "double_bt";
    static constexpr const char* kOkButton = "ok_bt";
    static constexpr const char* kOppoCloseButton = "oppoCloseBtn";
    static constexpr const char* kRowResource = "UI/reward_item";
    static constexpr const char* kMissionTitle = "UI/misson";
    static constexpr const char* kPropTitle = "UI/prop";

    engine::Handle<engine::Transform> items;
    engine::Handle<engine::GameObject> ok_bt;
    engine::Handle<engine::GameObject> single_bt;
    engine::Handle<engine::GameObject> double_bt;
    engine::Handle<engine::Image> title;
    engine::Handle<engine::Image> panel;
    engine::Handle<engine::Image> scaleImg;
    engine::Handle<engine::GameObject> star_2;
    std::vector<KnapsackModule::PropID> propIDArr;
    std::vector<int> countArr;
    EventCallBack getSucceedCall;
    bool isMissionReward = true;
    bool isShowMty = false;
    engine::Handle<engine::GameObject> oppoCloseBtn;
    engine::Handle<engine::GameObject> nativeAD;
    // Asked before paying; a reward that is no longer due (its mission was collected elsewhere) closes
    // the panel unpaid. None: always due.
    std::function<bool()> isStillDue;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The opening animation, the sound "award" and the delayed interstitial; run on every showing.
    void OnShown();
    // The take forms when isShowMty, else the title "prop" and only "ok_bt".
    void SetForm(bool isShowMty);
    void UpdateView(const std::vector<KnapsackModule::PropID>& propIDArr, const std::vector<int>& countArr);
    void OnButtonClick(const std::string& bt_name);

private:
    // The row at position i, made from the template resource when there is none; none when it cannot be made.
    engine::GameObject* Row(int i);
    void RequestAds() const;
    // True once, while the reward is still due: marks it taken.
    bool TakeReward();
    void Pay(int multiple);
    void OnDoubleVideoWatched();
    void Close();

    // This opening's reward was paid, or the panel is closing.
    bool isTaken = false;
    // Counts the rewards shown, so that a late video knows whether its reward is still the one shown.
    int showing = 0;
};
