/*
 * Finds or creates panels under the canvas by object name, fills them through their own
 * components, and paces toasts, the speech bubble and delayed rewards. A panel request goes
 * through ShowUIPanel, which also retries toasts requested before a manager existed. Toasts share
 * one gate flag: showing one closes it, and a timed call reopens it and releases a waiting toast.
 * Reward panels pass through a routine that waits for story dialogs to finish, using a counter and
 * the dialog's visibility. At the end, an adapter forwards the Screens interface to these static
 * operations.
 */
#include "game/ui/UIManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/ads/ADManager.h"
#include "game/building/BuildMananger.h"
#include "game/core/CalculateUtils.h"
#include "game/core/DataManager.h"
#include "game/core/PathData.h"
#include "game/core/Screens.h"
#include "game/items/KnapsackManager.h"
#include "game/ui/CoreSystemPanel.h"
#include "game/ui/DescriptionPanel.h"
#include "game/ui/DialogPanel.h"
#include "game/ui/GamePanel.h"
#include "game/ui/GiftBagPanel.h"
#include "game/ui/JackpotPanel.h"
#include "game/ui/PickupAssetsPanel.h"
#include "game/ui/PopUpPanel.h"
#include "game/ui/RewardPanel.h"
#include "game/ui/SceneGuideWorld.h"
#include "game/ui/Toast.h"
#include "game/ui/UI_Ctrl.h"
#include "game/ui/UpgradeBuildPanel.h"
#include "game/ui/UpgradeProgressPanel.h"
#include "game/ui/ZooMsgPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using engine::GameObject;
using engine::Log;
using engine::Transform;

namespace {

// The gap is chosen by the toast that has just appeared, not by the one that wants to follow it.
constexpr float kStrictToastGap = 0.8f;
constexpr float kToastGap = 0.3f;
constexpr float kBubbleSecondsPerCharacter = 0.4f;
constexpr const char* kToastResource = "UI/toast";

std::string IdText(KnapsackModule::PropID id) {
    return std::to_string(static_cast<int>(id));
}

// Counts code points, not bytes, since NextCodePoint advances i past a whole sequence: "背包已满"
// gives 4 although it takes 12 bytes in UTF-8.
size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count)
        engine::NextCodePoint(text, i);
    return count;
}

// Without a data manager the step reads as 0, which leaves the reward delay in force.
int SavedGuideStep() {
    return DataManager::instance ? DataManager::instance->saveModuleData.guideStep : 0;
}

// The OPPO build's native ad would cover the panel about to open.
void HideOppoNativeAd() {
    if (ADManager* ads = ADManager::instance.Get(); ads && ads->isOPPO) ads->OPPOHideNative();
}

// The pocket cannot grow by another row.
bool PocketAtMaxRows() {
    // With no pocket the answer is false, so the gift bag is not refused.
    const auto& pocket = KnapsackModule::KnapsackManager::Knapsack_Pocket;
    return pocket && pocket->row >= pocket->maxRow;
}

// Toasts asked for before there was a panel manager; a new run of the engine forgets them.
std::vector<std::string>& EarlyToasts() {
    // A function-local static is built on first use, so a toast may be requested even during
    // static initialisation.
    static std::vector<std::string> toasts;
    // Initialising this flag registers the hook once, on the first call, however often the list is
    // asked for.
    static const bool forgetOnReset = [] {
        engine::Engine::AddResetHook([] { toasts.clear(); });
        return true;
    }();
    (void)forgetOnReset;
    return toasts;
}

} // namespace

void UIManager::Awake() {
    // The first manager to wake keeps the role; a later one leaves the handle alone while the
    // first lives.
    if (!instance) instance = this;
    // StartToastGap invokes this by name, so the two strings must match or the gate would stay
    // closed.
    RegisterMethod("TakeShowToast", [] { TakeShowToast(); });
}

void UIManager::Start() {
    // If there is no canvas yet, the texts stay stored and ShowUIPanel tries again after creating
    // a panel.
    ShowEarlyToasts();
}

void UIManager::ShowEarlyToasts() {
    if (!instance || !Canvas()) return;
    // The list is emptied before the loop, so a later call cannot show the same texts twice. With
    // A, B and C stored and no gap running, A appears at once, B and C wait, and then C comes
    // before B. They are passed as non-strict so that the gap delays them instead of dropping
    // them.
    for (const std::string& text : std::exchange(EarlyToasts(), {}))
        ShowToast(text, false);
}

void UIManager::OnDestroy() {
    // Destroying a manager that is not the current one must not clear the handle.
    if (instance == this) instance.Reset();
}

GameObject* UIManager::Canvas() {
    return GameObject::Find("Canvas");
}

// Gives the active panel, or null when there is no canvas or the resource cannot be instantiated.
// Callers still have to check for the component they need.
GameObject* UIManager::ShowUIPanel(const std::string& panelName) {
    GameObject* canvas = Canvas();
    if (!canvas) {
        Log::Error("没有\"Canvas\"，无法打开面板：" + panelName);
        return nullptr;
    }
    // Reuse keeps the panel's earlier state, which is why callers fill in its data again after
    // this call.
    if (GameObject* existing = GetExistUIPanel(panelName)) {
        existing->SetActive(true);
        return existing;
    }
    GameObject* panel = engine::Resources::Instantiate("UIPanel/" + panelName, canvas->GetTransform());
    if (!panel) return nullptr;
    // Later lookups go by this name; without it the next request would create a second copy.
    panel->name = panelName;
    panel->SetActive(true);
    // A toast shown here becomes the last sibling and so is drawn over the new panel.
    ShowEarlyToasts();
    return panel;
}

// A screen hosted inside the system frame is no longer a direct child of the canvas, so it is not
// found here until the frame hands it back.
GameObject* UIManager::GetExistUIPanel(const std::string& uiPanelName) {
    GameObject* canvas = Canvas();
    if (!canvas) return nullptr;
    Transform* child = canvas->GetTransform()->Find(uiPanelName);
    // Find also follows "a/b" paths; only a direct child of that exact name is a panel.
    return child && child->Parent() == canvas->GetTransform() ? child->GetGameObject() : nullptr;
}

GameObject* UIManager::HidePnael(const std::string& panelName) {
    GameObject* panel = GetExistUIPanel(panelName);
    if (!panel) {
        Log::Warning("未找到：" + panelName + "面板");
        return nullptr;
    }
    panel->SetActive(false);
    return panel;
}

// The frame is opened first because it knows which screen it holds. Null means that the frame, its
// component or the requested screen could not be obtained.
GameObject* UIManager::ShowCoreSystemPanel(const std::string& panelName, const std::string& payPanelName) {
    GameObject* frameObject = ShowUIPanel(PathData::UIPanel_CoreSystemPanel);
    auto* frame = frameObject ? frameObject->GetComponent<CoreSystemPanel>() : nullptr;
    if (!frame) return nullptr;
    // A screen still hosted from an earlier opening is reused, or handed back before another comes in.
    GameObject* panel = frame->HostedPanel();
    // Asking for the screen already hosted keeps it in place; looking it up on the canvas instead
    // would miss it and create a duplicate.
    if (panel && panel->name != panelName) {
        frame->ReturnHostedPanel();
        panel = nullptr;
    }
    if (!panel) panel = ShowUIPanel(panelName);
    if (!panel) return nullptr;
    frame->InitView(panelName);
    frame->HostPanel(panel, panelName);
    if (panelName == PathData::TopUpPanel) {
        Transform* pages = panel->GetTransform();
        // The page in use is kept as the last child, so hiding the last child hides the previous
        // page. If "firstGiftBag" was open and "goldShop" is asked for, the former is hidden and
        // the latter moves to the end, ready for the next switch. Asking for the same page hides
        // it and shows it again.
        if (pages->ChildCount() > 0)
            pages->GetChild(pages->ChildCount() - 1)->GetGameObject()->SetActive(false);
        if (Transform* page = pages->Find(payPanelName)) {
            page->SetAsLastSibling();
            page->GetGameObject()->SetActive(true);
        }
        // The top-up screen has a tab per page, so the tab is chosen by page name rather than by
        // panel name.
        frame->SetToggle(payPanelName, true);
    } else {
        frame->SetToggle(panelName, true);
    }
    return panel;
}

void UIManager::HideCoreSystemPanel() {
    GameObject* frameObject = GetExistUIPanel(PathData::UIPanel_CoreSystemPanel);
    if (!frameObject) return;
    // The screen goes back to the canvas before the frame is hidden, so that a later request by
    // name can find it.
    if (auto* frame = frameObject->GetComponent<CoreSystemPanel>()) frame->ReturnHostedPanel();
    frameObject->SetActive(false);
}

void UIManager::KeepOutAllPanel(bool isKeepOut) {
    // The blocker is created even for a request to hide it, then set to the wanted state.
    GameObject* blocker = ShowUIPanel(PathData::UIPanel_KeepOutPanel);
    if (!blocker) return;
    blocker->SetActive(isKeepOut);
    // As the last sibling it lies over the panels already on the canvas.
    blocker->GetTransform()->SetAsLastSibling();
}

// A toast is stored when there is no manager, dropped or queued while the gate is closed, and
// otherwise shown at once. Showing it closes the gate first, then takes an idle object, makes room
// and fills in the text.
void UIManager::ShowToast(std::string_view str, bool isAstrict) {
    UIManager* self = instance.Get();
    if (!self) {
        // Too early (the save files are read before the first screen): shown with the first screen.
        Log::Info("toast: " + std::string(str) + " (no panel manager)");
        EarlyToasts().emplace_back(str);
        return;
    }
    if (!self->isShowToast) {
        if (isAstrict) {
            Log::Info("toast dropped: " + std::string(str));
        } else {
            // The text is copied into a string because the view may point at memory that is gone
            // when the gap ends.
            self->toastCallList.emplace_back([text = std::string(str)] { ShowToast(text, false); });
        }
        return;
    }
    // The gap starts before the canvas is looked up, so a toast that then fails to appear still
    // holds back the next one.
    self->StartToastGap(isAstrict ? kStrictToastGap : kToastGap);
    Log::Info("toast: " + std::string(str));
    GameObject* canvas = Canvas();
    if (!canvas) {
        Log::Error("没有\"Canvas\"，无法显示提示：" + std::string(str));
        return;
    }
    GameObject* toast = self->TakeToastObject(canvas);
    if (!toast) return;
    // Visible toasts move up before the new one is enabled. The new one is skipped, since enabling
    // returns it to its authored place.
    for (const auto& shown : self->toastList)
        if (shown && shown.Get() != toast && shown->ActiveSelf())
            if (auto* older = shown->GetComponent<Toast>()) older->MakeRoom();
    toast->GetTransform()->SetParent(canvas->GetTransform(), false);
    toast->GetTransform()->SetAsLastSibling();
    UI_Ctrl::SetChildText(toast, std::string(str));
    // Recorded only once a toast object was obtained, so dropped and waiting texts are not in this
    // list until they appear.
    shownToasts.emplace_back(str);
    toast->SetActive(true);
}

void UIManager::StartToastGap(float seconds) {
    isShowToast = false;
    Invoke("TakeShowToast", seconds);
}

GameObject* UIManager::TakeToastObject(GameObject* canvas) {
    // Toasts die with their canvas when the scene changes; forget those.
    std::erase_if(toastList, [](const engine::Handle<GameObject>& toast) { return !toast; });
    // The purge above leaves live handles only, so the test may dereference them without a check.
    auto idle = std::find_if(toastList.rbegin(), toastList.rend(),
                             [](const engine::Handle<GameObject>& toast) { return !toast->ActiveSelf(); });
    if (idle != toastList.rend()) return idle->Get();
    GameObject* toast = engine::Resources::Instantiate(kToastResource, canvas->GetTransform());
    // A new object joins the pool at once; it can be taken again after its own timer has hidden
    // it.
    if (toast) toastList.emplace_back(toast);
    return toast;
}

// Runs when the gap ends. One waiting toast is released per gap, and showing it starts the next
// gap, so a queue drains step by step.
void UIManager::TakeShowToast() {
    UIManager* self = instance.Get();
    if (!self) return;
    // The gate must open before the waiting call runs, or ShowToast would put the same text back
    // in the queue.
    self->isShowToast = true;
    if (self->toastCallList.empty()) return;
    // The entry is moved out and removed before it is called, since the call may itself change the
    // list.
    EventCallBack next = std::move(self->toastCallList.back());
    self->toastCallList.pop_back();
    next();
}

void UIManager::ShowDialog(std::string_view text) {
    Log::Info("dialog: " + std::string(text));
    UIManager* self = instance.Get();
    GameObject* hud = GetExistUIPanel(PathData::UIPanel_GamePanel);
    // With the HUD missing or hidden the text is only logged; it is not kept for later.
    if (!self || !hud || !hud->ActiveInHierarchy()) return;
    Transform* bubble = CalculateUtils::FindChlidInAll(hud->GetTransform(), "dialog");
    if (!bubble) return;
    // Stops the previous hide timer, which would otherwise close the new text too early.
    self->StopRoutine(self->dialogCoroutine);
    GameObject* bubbleObject = bubble->GetGameObject();
    bubbleObject->SetActive(false);
    UI_Ctrl::SetChildText(bubbleObject, std::string(text));
    bubbleObject->SetActive(true);
    // The text has just changed, so the layout is rebuilt now for the bubble to fit it.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(bubble))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // Time follows characters: "你好" stays for 2 x 0.4 = 0.8 s. An empty text gives 0 s.
    const float seconds = static_cast<float>(CharacterCount(text)) * kBubbleSecondsPerCharacter;
    self->dialogCoroutine = self->StartRoutine(self->HideDialogLater(bubbleObject, seconds));
}

// Holds a handle because the bubble may be destroyed with its scene during the wait.
engine::Routine UIManager::HideDialogLater(engine::Handle<GameObject> bubble, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (bubble) bubble->SetActive(false);
}

void UIManager::ShowRamdonDialog(const std::vector<std::string>& textArr) {
    // An empty list has no valid index; a bubble already showing is left as it is.
    if (textArr.empty()) return;
    ShowDialog(textArr[engine::Random::Range(0, static_cast<int>(textArr.size()))]);
}

void UIManager::ShowDialogPanel(const std::vector<std::string>& textArr) {
    GameObject* panel = ShowUIPanel(PathData::DialogPanel);
    if (auto* dialog = panel ? panel->GetComponent<DialogPanel>() : nullptr) dialog->StartDialog(textArr);
}

// The texts are taken by value because the routine uses them after the caller has returned.
void UIManager::ShowDialogPanelLater(float seconds, std::vector<std::string> textArr) {
    UIManager* self = instance.Get();
    if (!self) return;
    // Raised before the wait begins, so a reward coming due during the pause already sees the
    // dialog. A count is used because several pauses may overlap.
    ++self->storyDialogsDue;
    self->StartRoutine(self->ShowDialogPanelAfter(seconds, std::move(textArr)));
}

engine::Routine UIManager::ShowDialogPanelAfter(float seconds, std::vector<std::string> textArr) {
    co_await engine::WaitForSeconds(seconds);
    // No suspension lies between this and opening the panel, so waiting rewards do not see a
    // moment with neither a pending nor a visible dialog.
    --storyDialogsDue;
    ShowDialogPanel(textArr);
}

bool UIManager::IsStoryDialogDue() const {
    const GameObject* dialog = GetExistUIPanel(PathData::DialogPanel);
    // Covers both the pause before a dialog and the time it is visible; if the panel fails to
    // open, rewards are not held back.
    return storyDialogsDue > 0 || (dialog && dialog->ActiveInHierarchy());
}

void UIManager::ShowPopUpPanel(PopUpType popUIType, const std::string& hint, EventCallBack cancelCallBack,
                               EventCallBack okCallBack) {
    GameObject* panel = ShowUIPanel(PathData::UIPanel_PopUpPanel);
    if (auto* popUp = panel ? panel->GetComponent<PopUpPanel>() : nullptr)
        popUp->ShowHint(popUIType, hint, std::move(cancelCallBack), std::move(okCallBack));
}

void UIManager::ShowPopUpPanel(PopUpType popUIType, const std::string& skin, int count,
                               EventCallBack cancelCallBack, EventCallBack okCallBack) {
    HideOppoNativeAd();
    GameObject* panel = ShowUIPanel(PathData::UIPanel_PopUpPanel);
    if (auto* popUp = panel ? panel->GetComponent<PopUpPanel>() : nullptr)
        popUp->ShowIcon(popUIType, skin, count, std::move(cancelCallBack), std::move(okCallBack));
}

void UIManager::ShowDescriptionPanel(const KnapsackModule::Prop& prop, engine::Vector2 pos) {
    // The flag can refuse the pop-up only through a manager; without one it opens.
    if (instance && !instance->isShowMsgPanel) return;
    GameObject* panel = ShowUIPanel(PathData::UIPanel_DescriptionPanel);
    if (auto* description = panel ? panel->GetComponent<DescriptionPanel>() : nullptr)
        description->ShowProp(prop, pos);
}

void UIManager::ShowRewardPanel(const std::vector<KnapsackModule::PropID>& propIDArr,
                                const std::vector<int>& countArr, EventCallBack getSucceedCall,
                                bool isShowMty, bool isMissionReward, std::function<bool()> isStillDue) {
    std::string request = "reward panel:";
    // The counts may be shorter than the items; a missing count is logged as "?" instead of being
    // read past the end.
    for (size_t i = 0; i < propIDArr.size(); ++i)
        request +=
            " " + IdText(propIDArr[i]) + "x" + (i < countArr.size() ? std::to_string(countArr[i]) : "?");
    Log::Info(request);
    UIManager* self = instance.Get();
    if (!self) return;
    HideOppoNativeAd();
    const int guideStep = SavedGuideStep();
    // The delay depends on isShowMty and the guide step, not on isMissionReward. With isShowMty
    // set, step 3 gives 1 s and step 2 gives 0; with it unset, the delay is 0 at any step.
    const float delay = isShowMty && guideStep != 2 && guideStep != 6 ? 1.0f : 0.0f;
    // Even a zero delay goes through the routine, because the story dialog check is made there.
    // The request owns copies, so the caller's vectors may go away.
    self->StartRoutine(
        self->ShowRewardPanelLater(delay, {propIDArr, countArr, std::move(getSucceedCall), isShowMty,
                                           isMissionReward, std::move(isStillDue)}));
}

engine::Routine UIManager::ShowRewardPanelLater(float seconds, RewardRequest request) {
    co_await engine::WaitForSeconds(seconds);
    // Checked after the delay, so a dialog scheduled or opened during that second also holds the
    // reward back.
    if (IsStoryDialogDue()) co_await engine::WaitWhile([this] { return IsStoryDialogDue(); });
    Log::Info("延迟调用");
    // Asked after both waits, because the reward may have been taken in the meantime.
    if (request.isStillDue && !request.isStillDue()) {
        Log::Info("奖励已领取，不再打开奖励面板");
        co_return;
    }
    // A panel still closing from the last reward is opened again over its close animation.
    GameObject* existing = GetExistUIPanel(PathData::UIPanel_RewardPanel);
    // Has to be read before ShowUIPanel, which leaves the panel active in either case.
    const bool wasShown = existing && existing->ActiveSelf();
    GameObject* object = ShowUIPanel(PathData::UIPanel_RewardPanel);
    auto* panel = object ? object->GetComponent<RewardPanel>() : nullptr;
    if (!panel) co_return;
    panel->isMissionReward = request.isMissionReward;
    // Both callbacks are replaced on each opening, even by empty ones, so a reused panel does not
    // keep those of the previous reward.
    panel->getSucceedCall = std::move(request.getSucceedCall);
    panel->isStillDue = std::move(request.isStillDue);
    panel->UpdateView(request.propIDArr, request.countArr);
    panel->SetForm(request.isShowMty);
    // A panel that was already active is not newly activated by ShowUIPanel, so it is told
    // explicitly that it is shown again.
    if (wasShown) panel->OnShown();
}

// Null can mean a full pocket, a missing panel, or a panel whose ShowGiftBagData returned false
// for this type.
GameObject* UIManager::ShowGiftBag(RewardType rewardType) {
    Log::Info("gift bag: " + std::to_string(static_cast<int>(rewardType)));
    if (rewardType == RewardType::AddKnapsackGiftBag && PocketAtMaxRows()) {
        // The toast is strict, so repeated clicks during the gap do not pile up messages.
        ShowToast("背包已满", true);
        return nullptr;
    }
    HideOppoNativeAd();
    GameObject* panel = ShowUIPanel(PathData::GiftBagPanel);
    auto* giftBag = panel ? panel->GetComponent<GiftBagPanel>() : nullptr;
    if (giftBag && !giftBag->ShowGiftBagData(rewardType)) return nullptr;
    return panel;
}

void UIManager::ShowUpgradePanel() {
    Log::Info("upgrade panel");
    // Only the pen upgrades; another building at hand opens nothing.
    const BuildMananger* build = BuildMananger::instance.Get();
    // The check refuses only a current building with another name; with no build manager or no
    // current building the panel still opens.
    if (build && build->currentObj && build->currentObj->name != "B_Rail_Upgrade") return;
    GameObject* object = ShowUIPanel(PathData::UIPanel_UpgradeBuildPanel);
    if (auto* panel = object ? object->GetComponent<UpgradeBuildPanel>() : nullptr)
        panel->InitView(BuildMananger::GetNativeBuildUpgradeData(KnapsackModule::PropID::B_Rail, true));
}

void UIManager::ShowUpgradeProgressPanel(KnapsackModule::PropID propID, const std::string& msg,
                                         EventCallBack callBack) {
    Log::Info("upgrade progress panel: " + IdText(propID) + " " + msg);
    GameObject* object = ShowUIPanel(PathData::UIPanel_UpgradeProgressPanel);
    if (auto* panel = object ? object->GetComponent<UpgradeProgressPanel>() : nullptr)
        panel->InitView(propID, msg, std::move(callBack));
}

void UIManager::ShowJackpotPanel(const std::vector<JsonDataModule::LotteryData>& lotterData) {
    Log::Info("jackpot panel: " + std::to_string(lotterData.size()) + " rows");
    if (GameObject* panel = ShowUIPanel(PathData::UIPanel_JackpotPanel))
        if (auto* jackpot = panel->GetComponent<JackpotPanel>()) jackpot->UpdateItems(lotterData);
}

void UIManager::ShowZooMsgPanel(KnapsackModule::PropID propID, bool isNew) {
    Log::Info("creature message: " + IdText(propID) + (isNew ? " new" : ""));
    if (GameObject* panel = ShowUIPanel(PathData::ZooMsgPanel))
        if (auto* message = panel->GetComponent<ZooMsgPanel>()) message->InitView(propID, isNew);
}

void UIManager::ShowPickupAssetsPanel(KnapsackModule::PropID propID) {
    Log::Info("pick-up panel: " + IdText(propID));
    if (GameObject* panel = ShowUIPanel(PathData::UIPanel_PickupAssetsPanel))
        if (auto* loot = panel->GetComponent<PickupAssetsPanel>()) loot->SetData(propID, nullptr);
}

// Works out how far the content must move for the item's row to end at the bottom edge of the
// view, then turns that into a scroll position where 1 is the top and 0 the bottom.
void UIManager::ScrollRectSpecificPosition(engine::GridLayoutGroup* grid, int posIndex, float row,
                                           engine::ScrollRect* scrollRect) {
    // A row size of zero or less cannot be divided by.
    if (!grid || !scrollRect || row <= 0) return;
    auto* gridRect = dynamic_cast<engine::RectTransform*>(grid->GetTransform());
    engine::RectTransform* view = scrollRect->viewport
                                      ? scrollRect->viewport.Get()
                                      : dynamic_cast<engine::RectTransform*>(scrollRect->GetTransform());
    if (!gridRect || !view) return;
    // Gives the number of rows down to the item. With 4 per row, positions 1 to 4 give 1 and
    // position 5 gives 2; position 0 gives 0, which ends at the top.
    const float r = std::ceil(static_cast<float>(posIndex) / row);
    const float viewHeight = view->GetRect().height;
    // For example, take a grid 600 high, a view of 200, cells of 100, spacing 10 and top padding
    // 20. Position 7 with 4 per row gives r = 2, so its row ends at 200 + 20 + 20 = 240, which is
    // 40 below the view. The scrollable height is 400, so the position is 1 - 40 / 400 = 0.9. A
    // row already inside the first view gives more than 1 and is clamped to the top.
    const float scrollable = gridRect->GetRect().height - viewHeight;
    // A grid that fits in the view has nothing to scroll: keep it at the top.
    const float position =
        scrollable <= 0 ? 1.0f
                        : engine::Mathf::Clamp01(1 - (grid->cellSize.y * r + grid->spacing.y * r +
                                                      static_cast<float>(grid->padding.top) - viewHeight) /
                                                         scrollable);
    scrollRect->SetVerticalNormalizedPosition(position);
}

engine::Image* UIManager::AddUITrace(Transform* targetSprite3D, TraceType traceType) {
    GameObject* hud = GetExistUIPanel(PathData::UIPanel_GamePanel);
    auto* panel = hud ? hud->GetComponent<GamePanel>() : nullptr;
    // Null also when the HUD object lacks its GamePanel component.
    return panel ? panel->CreateUITrace(targetSprite3D, traceType) : nullptr;
}

void UIManager::RemoveUITrace(Transform* targetSprite3D) {
    // A null target must be refused, because an entry whose target was destroyed reads as none too
    // and would match it.
    if (!instance || !targetSprite3D) return;
    auto& traces = instance->traceUIList;
    const auto found = std::find_if(traces.begin(), traces.end(), [targetSprite3D](const UITrace& trace) {
        return trace.target == targetSprite3D;
    });
    if (found == traces.end()) return;
    // The marker may already be gone with the HUD; the entry is removed either way.
    if (found->marker) engine::Object::Destroy(found->marker->GetGameObject());
    traces.erase(found);
}

namespace {

// The panel manager answers the requests of the parts below the screens from the start of the
// program that holds it.
class PanelScreens final : public Screens {
public:
    // Construction is what registers the adapter; no other call is needed.
    PanelScreens() { Install(*this); }

    // The overrides only forward, so a change of behaviour belongs in the static operations, where
    // direct callers get it too.
    void ShowToast(std::string_view str, bool isAstrict) override { UIManager::ShowToast(str, isAstrict); }
    void ShowDialog(std::string_view text) override { UIManager::ShowDialog(text); }
    void ShowRamdonDialog(const std::vector<std::string>& textArr) override {
        UIManager::ShowRamdonDialog(textArr);
    }
    void ShowPopUpPanel(PopUpType popUIType, const std::string& hint, EventCallBack cancelCallBack,
                        EventCallBack okCallBack) override {
        // The callbacks arrive by value and are moved on, which spares another copy of what they
        // captured.
        UIManager::ShowPopUpPanel(popUIType, hint, std::move(cancelCallBack), std::move(okCallBack));
    }
    void ShowPopUpPanel(PopUpType popUIType, const std::string& skin, int count, EventCallBack cancelCallBack,
                        EventCallBack okCallBack) override {
        UIManager::ShowPopUpPanel(popUIType, skin, count, std::move(cancelCallBack), std::move(okCallBack));
    }
    GameObject* ShowUIPanel(const std::string& panelName) override {
        return UIManager::ShowUIPanel(panelName);
    }
    GameObject* GetExistUIPanel(const std::string& uiPanelName) override {
        return UIManager::GetExistUIPanel(uiPanelName);
    }
    void KeepOutAllPanel(bool isKeepOut) override { UIManager::KeepOutAllPanel(isKeepOut); }
    GameObject* ShowGiftBag(RewardType rewardType) override { return UIManager::ShowGiftBag(rewardType); }
    void ShowZooMsgPanel(KnapsackModule::PropID propID, bool isNew) override {
        UIManager::ShowZooMsgPanel(propID, isNew);
    }
    void ShowPickupAssetsPanel(KnapsackModule::PropID propID) override {
        UIManager::ShowPickupAssetsPanel(propID);
    }
    void ShowUpgradePanel() override { UIManager::ShowUpgradePanel(); }
};

// At namespace scope this lives until the program exits, so the reference handed to Install stays
// valid while the game runs.
PanelScreens panelScreens;
SceneGuideWorld sceneGuideWorld;

} // namespace
