#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/core/EventCallBack.h"
#include "game/core/JsonDataModule/LotteryData.h"
#include "game/core/PopUpType.h"
#include "game/core/records/PropID.h"
#include "game/core/records/RewardType.h"
#include "game/ui/TraceType.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class GridLayoutGroup;
class Image;
class ScrollRect;
class Transform;
} // namespace engine

namespace KnapsackModule {
class Prop;
}

class KnapsackList;

// Opens the game's panels by name and owns the short messages (toasts, the HUD's speech bubble).
//
// Panels live under the root object "Canvas": the first request creates "UIPanel/<name>" there and
// names it <name>; later requests re-activate that object. The operations are static and act on the
// manager that woke first (`instance`); panel operations need only the canvas, the message operations
// (toasts, bubble, delayed reward panel) need the manager and do nothing but log without one.
class UIManager : public engine::Behaviour {
public:
    static inline engine::Handle<UIManager> instance;
    // The slot list the action buttons act on: the list of the slot clicked last.
    static inline engine::Handle<KnapsackList> currentKnapsackList;

    // Item description pop-ups allowed.
    bool isShowMsgPanel = true;
    // True while a panel other than the HUD is open in the game scene; set by panel set-up, cleared
    // whenever a panel hides. The game scene reads it.
    bool otherPanelShow = false;
    // A screen marker and the scene object it follows; a destroyed target reads as none.
    struct UITrace {
        engine::Handle<engine::Transform> target;
        engine::Handle<engine::Image> marker;
    };
    // Screen markers that follow scene objects, one per target (created by the HUD).
    std::vector<UITrace> traceUIList;
    std::vector<std::string> selection_game_arr = {"KnapsackPanel", "MakePanel", "MountPanel", "ShopPanel"};
    std::vector<std::string> selection_system_arr = {"MysteryBoxPanel", "SigninPanel"};
    // Toast objects, reused once they have hidden themselves.
    std::vector<engine::Handle<engine::GameObject>> toastList;
    // False during the gap after a toast appeared.
    bool isShowToast = true;
    // Toasts waiting for the gap to end; the newest is shown first.
    std::vector<EventCallBack> toastCallList;
    // The pending hide of the speech bubble.
    engine::RoutineHandle dialogCoroutine;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- Panels ---
    // The panel, created on first use; none (and an error log) when its resource is missing.
    static engine::GameObject* ShowUIPanel(const std::string& panelName);
    static engine::GameObject* GetExistUIPanel(const std::string& uiPanelName);
    // Deactivates the panel; logs "未找到：<name>面板" and gives none when there is no such panel.
    static engine::GameObject* HidePnael(const std::string& panelName);
    // Hosts a big screen inside the tabbed system panel; for "TopUpPanel" payPanelName names its page.
    static engine::GameObject* ShowCoreSystemPanel(const std::string& panelName,
                                                   const std::string& payPanelName);
    // Hands the hosted screen back to the canvas and hides the system panel.
    static void HideCoreSystemPanel();
    // Shows or hides the full-screen input blocker.
    static void KeepOutAllPanel(bool isKeepOut);

    // --- Messages ---
    // A short message. During the gap after another toast a strict one is dropped and a non-strict
    // one waits (the newest waiting one comes first).
    static void ShowToast(std::string_view str, bool isAstrict);
    // Texts of the toasts that appeared on screen, oldest first (tests and scripted play read them).
    static inline std::vector<std::string> shownToasts;
    // Ends the toast gap and shows the newest waiting toast.
    static void TakeShowToast();
    // The HUD's speech bubble for 0.4 s per character; needs the HUD.
    static void ShowDialog(std::string_view text);
    static void ShowRamdonDialog(const std::vector<std::string>& textArr);
    // A story dialog, one text per click.
    static void ShowDialogPanel(const std::vector<std::string>& textArr);
    // The story dialog after a pause; a reward panel due meanwhile waits until the story is read.
    static void ShowDialogPanelLater(float seconds, std::vector<std::string> textArr);
    static void ShowPopUpPanel(PopUpType popUIType, const std::string& hint, EventCallBack cancelCallBack,
                               EventCallBack okCallBack);
    static void ShowPopUpPanel(PopUpType popUIType, const std::string& skin, int count,
                               EventCallBack cancelCallBack, EventCallBack okCallBack);
    // The item's description beside a screen position (pixels).
    static void ShowDescriptionPanel(const KnapsackModule::Prop& prop, engine::Vector2 pos);

    // --- Panels of other subsystems ---
    // The reward panel, a second later for a mystery or mission reward (at once at the tutorial
    // steps 2 and 6). getSucceedCall runs when the reward is taken, just before it is paid. isStillDue,
    // when given, is asked at the opening and at each take: a reward no longer due is not shown or
    // not paid.
    static void ShowRewardPanel(const std::vector<KnapsackModule::PropID>& propIDArr,
                                const std::vector<int>& countArr, EventCallBack getSucceedCall,
                                bool isShowMty, bool isMissionReward, std::function<bool()> isStillDue = {});
    // None when the pocket cannot grow any more (toast "背包已满") or the panel is missing.
    static engine::GameObject* ShowGiftBag(RewardType rewardType);
    static void ShowUpgradePanel();
    static void ShowUpgradeProgressPanel(KnapsackModule::PropID propID, const std::string& msg,
                                         EventCallBack callBack);
    static void ShowJackpotPanel(const std::vector<JsonDataModule::LotteryData>& lotterData);
    static void ShowZooMsgPanel(KnapsackModule::PropID propID, bool isNew);
    static void ShowPickupAssetsPanel(KnapsackModule::PropID propID);

    // --- Other ---
    // Scrolls so that item posIndex of a grid with `row` items per row is in view.
    static void ScrollRectSpecificPosition(engine::GridLayoutGroup* grid, int posIndex, float row,
                                           engine::ScrollRect* scrollRect);
    // A screen marker on the HUD that follows the target; none when it has one or there is no HUD.
    static engine::Image* AddUITrace(engine::Transform* targetSprite3D, TraceType traceType);
    // Destroys the target's screen marker, if it has one.
    static void RemoveUITrace(engine::Transform* targetSprite3D);

private:
    static engine::GameObject* Canvas();
    // A pooled toast that has hidden itself, or a new one.
    engine::GameObject* TakeToastObject(engine::GameObject* canvas);
    void StartToastGap(float seconds);
    // Shows the toasts asked for before there was a panel manager, once there is a screen for them.
    static void ShowEarlyToasts();
    engine::Routine HideDialogLater(engine::Handle<engine::GameObject> bubble, float seconds);
    struct RewardRequest {
        std::vector<KnapsackModule::PropID> propIDArr;
        std::vector<int> countArr;
        EventCallBack getSucceedCall;
        bool isShowMty = false;
        bool isMissionReward = true;
        std::function<bool()> isStillDue;
    };
    engine::Routine ShowRewardPanelLater(float seconds, RewardRequest request);
    engine::Routine ShowDialogPanelAfter(float seconds, std::vector<std::string> textArr);
    // True while a story dialog is on screen or about to be.
    bool IsStoryDialogDue() const;
    int storyDialogsDue = 0;
};
