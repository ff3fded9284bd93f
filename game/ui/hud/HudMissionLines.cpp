/*
 * Lists the current missions on the HUD, sizes the list to fit, and leads a finished mission
 * through its reward. The save holds indexes into the mission chain, progress is asked of
 * KnapsackManager at each redraw, and rows are reused between redraws. OfferReward opens the
 * reward panel, whose callback comes back through GamePanel so that the story is queued before the
 * reward is collected.
 */
#include "game/ui/hud/HudMissionLines.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/ADManager.h"
#include "game/core/DataManager.h"
#include "game/core/PropData.h"
#include "game/items/KnapsackManager.h"
#include "game/missions/MissionManager.h"
#include "game/ui/GamePanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HudWidgets.h"

using engine::GameObject;
using KnapsackModule::KnapsackManager;

namespace {

constexpr const char* kMissionLineResource = "UI/GamePanelMissionLine";
constexpr float kStoryDialogDelay = 0.7f;
constexpr engine::Vector2 kFoldedMissionList{92, 50};

// Saved indexes can fall outside the chain, so callers get null for those and have to test for it.
const JsonDataModule::MissionData* ChainMission(int m) {
    const auto& chain = PropData::MissionData();
    return m >= 0 && m < static_cast<int>(chain.size()) ? &chain[static_cast<size_t>(m)] : nullptr;
}

} // namespace

// Adds rows until index i exists, each hidden until its text is set. The caller must have checked
// missionItems; a failed instantiation gives null instead of looping forever.
GameObject* HudMissionLines::Line(int i) {
    engine::Transform* items = hud.missionItems.Get();
    while (items->ChildCount() <= i) {
        GameObject* added = engine::Resources::Instantiate(kMissionLineResource, items);
        if (!added) return nullptr;
        added->SetActive(false);
    }
    return items->GetChild(i)->GetGameObject();
}

void HudMissionLines::UpdateMissionLines() {
    if (!hud.missionItems || !DataManager::instance) return;
    // Rows are never removed, so they are all hidden first; otherwise a list that shrank from
    // three missions to one would leave two old lines showing.
    for (int i = 0; i < hud.missionItems->ChildCount(); ++i)
        hud.missionItems->GetChild(i)->GetGameObject()->SetActive(false);
    const SaveModuleData& save = DataManager::instance->saveModuleData;
    if (save.currentMissionList.empty()) {
        if (GameObject* first = Line(0)) {
            HudWidgets::SetChildActive(first->GetTransform(), "done", false);
            UI_Ctrl::SetChildText(first, "无任务");
            first->SetActive(true);
        }
        FitMissionList();
        return;
    }
    for (int i = 0; i < static_cast<int>(save.currentMissionList.size()); ++i) {
        // Two indexes are in play: i is the row on screen, m the mission's place in the chain.
        // When m has no mission, row i simply stays hidden.
        const int m = save.currentMissionList[static_cast<size_t>(i)];
        const JsonDataModule::MissionData* mission = ChainMission(m);
        if (!mission) continue;
        GameObject* item = Line(i);
        if (!item) break;
        const int progress =
            KnapsackManager::GetPropTypeSumCount(mission->missionPropID, mission->propGetType);
        const bool finished = progress >= mission->count;
        HudWidgets::SetChildActive(item->GetTransform(), "done", finished);
        // The daily list may be shorter than the chain, so m is checked against it before the
        // read; beyond its end a mission counts as not collected.
        const bool collected = m < static_cast<int>(save.everyDayMissionList.size()) &&
                               save.everyDayMissionList[static_cast<size_t>(m)] == 2;
        if (finished && collected) break;
        // The shown number stops at the goal: holding 7 of 5 reads "5/5", holding 3 reads "3/5".
        UI_Ctrl::SetChildText(item, mission->title + " " +
                                        std::to_string(finished ? mission->count : progress) + "/" +
                                        std::to_string(mission->count));
        item->SetActive(true);
    }
    FitMissionList();
}

// Stacks the visible rows from the top left, so y is negative: the first row sits at
// -kMissionHeader and the next one kMissionLineStep lower. Hidden rows are skipped and leave no
// gap. It does nothing while the list is folded, which keeps a redraw from reopening it.
void HudMissionLines::FitMissionList() {
    if (!hud.missionLines || !hud.missionItems || !hud.isMissionListOpen) return;
    float height = GamePanel::kMissionHeader;
    float widest = 0;
    for (int i = 0; i < hud.missionItems->ChildCount(); ++i) {
        auto* line = dynamic_cast<engine::RectTransform*>(hud.missionItems->GetChild(i));
        if (!line || !line->GetGameObject()->ActiveSelf()) continue;
        line->SetAnchors({0, 1}, {0, 1});
        line->SetPivot({0, 1});
        line->SetAnchoredPosition({0, -height});
        height += GamePanel::kMissionLineStep;
        widest = engine::Mathf::Max(widest, line->SizeDelta().x);
    }
    // The width never shrinks here: a 300 wide list stays 300 when its widest row is 240. Folding
    // resets it to 92, and unfolding grows it from there.
    hud.missionLines->SetSizeDelta({engine::Mathf::Max(widest, hud.missionLines->SizeDelta().x), height});
}

void HudMissionLines::FoldMissionList() {
    if (!hud.missionLines || !hud.m_list_bt) return;
    // Flipped before anything else because FitMissionList returns at once while the flag says
    // folded.
    hud.isMissionListOpen = !hud.isMissionListOpen;
    if (hud.isMissionListOpen) {
        hud.m_list_bt->GetTransform()->SetLocalScale(engine::Vector3::one());
        FitMissionList();
    } else {
        hud.missionLines->SetSizeDelta(kFoldedMissionList);
        // A negative x scale mirrors the button to show the folded state.
        hud.m_list_bt->GetTransform()->SetLocalScale({-1, 1, 1});
    }
}

void HudMissionLines::OfferReward(int m) {
    const JsonDataModule::MissionData* mission = ChainMission(m);
    if (!mission) return;
    engine::Log::Info("任务完成：" + mission->title);
    // Offering the same mission again in a row reports the event only once.
    if (m != hud.lastMissionID) {
        if (ADManager::instance) ADManager::instance->onEvent("finshMisson_" + std::to_string(m));
        hud.lastMissionID = m;
    }
    // The reward may be taken after this HUD is gone, so the callback tests a handle. Without the
    // HUD the reward is still collected, but the story isn't shown.
    const engine::Handle<GamePanel> self(&hud);
    UIManager::ShowRewardPanel(
        mission->awardPropArr, mission->awardCountArr,
        [self, m] {
            if (self)
                self->OnMissionRewardTaken(m);
            else
                MissionManager::CollectMissionReward(m);
        },
        true, true, [m] { return MissionManager::IsChainRewardDue(m); });
}

void HudMissionLines::OnMissionRewardTaken(int m) {
    const JsonDataModule::MissionData* mission = ChainMission(m);
    if (!mission) return;
    // The story goes first: the next mission's reward, offered by the collect, waits for it.
    if (!mission->dialog.empty()) UIManager::ShowDialogPanelLater(kStoryDialogDelay, mission->dialog);
    MissionManager::CollectMissionReward(m);
}
