/*
 * Draws missions into reusable rows and turns clicks on those rows back into missions. The two
 * InitView methods walk the saved state and the mission tables, get each row from Row and fill it
 * with DrawRow, which names the row after the mission's id. A click arrives in OnGetButton, where
 * Target climbs from the button to the row and its list and reads the name back; Collect then has
 * MissionManager pay and redraws that list. Since the name is used as a table index, a mission's
 * id must equal its position in its table.
 */
#include "game/ui/TaskPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ads/ADManager.h"
#include "game/ads/NativeBridge.h"
#include "game/core/DataManager.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"
#include "game/items/KnapsackManager.h"
#include "game/missions/MissionManager.h"
#include "game/missions/MissonGuide.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HudWidgets.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

using engine::GameObject;
using engine::Transform;
using JsonDataModule::MissionData;

namespace {

// Seconds passed to the delayed ad calls when the board opens.
constexpr float kTaskInsertDelay = 0.8f;
// The value in achievementMissionList that marks an achievement as already paid out.
constexpr int kStateCollected = 2;

// The number a row is named with, or -1.
int TaskRowIndex(const GameObject* row) {
    // The whole name must be a number: "12" gives 12, while "12a", an empty name or a number too
    // large for int gives -1.
    int value = -1;
    const std::string& name = row->name;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    return error == std::errc() && end == name.data() + name.size() ? value : -1;
}

// Returns null when the hierarchy ends before the requested generation; 0 generations gives t
// itself.
Transform* TaskAncestor(Transform* t, int generations) {
    for (int i = 0; i < generations && t; ++i)
        t = t->Parent();
    return t;
}

void SetTaskText(Transform* object, const std::string& text) {
    if (engine::Text* label = HudWidgets::TextOf(object)) label->text = text;
}

Transform* TaskRowsOf(Transform* list) {
    return list && list->ChildCount() > 0 ? list->GetChild(0) : nullptr;
}

// Children without a Toggle are left out, so a position in the result counts toggles, not
// children.
std::vector<engine::Toggle*> TaskToggles(Transform* toggles) {
    std::vector<engine::Toggle*> found;
    if (!toggles) return found;
    for (int i = 0; i < toggles->ChildCount(); ++i)
        if (auto* toggle = toggles->GetChild(i)->GetGameObject()->GetComponent<engine::Toggle>())
            found.push_back(toggle);
    return found;
}

} // namespace

void TaskPanel::Awake() {
    // Only the close button is handled here; the buttons on rows get their listeners from WireRow.
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) {
        if (name == kCloseButton) OnColseClick();
    });
    GetherAllRedPoint(GetTransform());
    // Rows already present in the scene are wired here, and rows made later are wired in Row. Each
    // row must pass through WireRow once, as a second listener would handle every click twice.
    for (Transform* list : {everyDayItems.Get(), achievementDayItems.Get()})
        if (Transform* rows = TaskRowsOf(list))
            for (int i = 0; i < rows->ChildCount(); ++i)
                WireRow(rows->GetChild(i)->GetGameObject());
    for (engine::Toggle* toggle : TaskToggles(toggles.Get()))
        toggle->onValueChanged.AddListener([this](bool isOn) { OnSelectItemToggle(isOn); });
}

void TaskPanel::OnEnable() {
    Init();
    PlayUIStartAnim(panel.Get(), scaleImg.Get());
    // Comes before the ad code, which returns early when there is no ADManager.
    RedrawActiveList();
    ADManager* ads = ADManager::instance.Get();
    if (!ads) return;
    ads->DelayShowInsert(kTaskInsertDelay);
    ads->hideBanner();
    if (ads->isOPPO || ads->isMi) {
        const auto& positions = PathData::OPPOID();
        const auto row = positions.find(PathData::UIPanel_RewardPanel);
        if (row != positions.end() && !row->second.empty())
            ads->DelayShowInsertID(row->second[0], kTaskInsertDelay);
    }
}

void TaskPanel::OnDisable() {
    UI_Ctrl::OnDisable();
    if (ADManager* ads = ADManager::instance.Get()) {
        ads->ResumeAutoAds();
    }
}

void TaskPanel::Update() {
    // Polled every frame, so the badges follow the save data without any event from the code that
    // changes it.
    UpdateRedPointState();
}

void TaskPanel::UpdateRedPointState() {
    if (!DataManager::instance) return;
    const SaveModuleData& save = DataManager::instance->saveModuleData;
    auto show = [this](const char* toggle, int count) {
        auto found = redPointDic.find(toggle);
        if (found == redPointDic.end() || !found->second) return;
        found->second->SetActive(count > 0);
        SetRedPointText(found->second.Get(), count);
    };
    // The chain's badge counts all current missions, reached or not, whereas the achievement badge
    // takes its number from MissionManager.
    show(kEveryDayToggle, static_cast<int>(save.currentMissionList.size()));
    show(kAchievementToggle, MissionManager::IsContainDoneMission(save.achievementMissionList));
}

void TaskPanel::RedrawActiveList() {
    // Only a list that is switched on is drawn. The other one may be out of date until
    // OnSelectItemToggle activates it and calls this again.
    if (everyDayItems && everyDayItems->GetGameObject()->ActiveSelf()) InitViewVEveryDay();
    if (achievementDayItems && achievementDayItems->GetGameObject()->ActiveSelf()) InitViewAchievement();
}

void TaskPanel::WireRow(GameObject* row) {
    // The listener holds handles to the panel and the button instead of raw pointers, and does
    // nothing if either is gone when the click comes.
    const engine::Handle<TaskPanel> self(this);
    for (engine::Button* button : row->GetComponentsInChildren<engine::Button>(true)) {
        const engine::Handle<GameObject> object(button->GetGameObject());
        button->onClick.AddListener([self, object] {
            if (self && object) self->OnGetButton(object.Get());
        });
    }
}

GameObject* TaskPanel::Row(Transform* list, int i) {
    Transform* rows = TaskRowsOf(list);
    if (!rows) return nullptr;
    // Adds rows until index i exists: with one row present and i = 3, three are made. The loop
    // ends because each new row becomes a child of rows. If the resource can't be instantiated the
    // result is null, and the callers stop drawing.
    while (rows->ChildCount() <= i) {
        GameObject* row = engine::Resources::Instantiate(kRowResource, rows);
        if (!row) return nullptr;
        WireRow(row);
    }
    return rows->GetChild(i)->GetGameObject();
}

bool TaskPanel::DrawRow(GameObject* row, const MissionData& mission) {
    Transform* t = row->GetTransform();
    // This name is what TaskRowIndex reads on a click. It is set again on every draw because a row
    // can show a different mission each time.
    row->name = std::to_string(mission.id);
    SetTaskText(t->Find("title"), mission.title);
    SetTaskText(t->Find("msg"), mission.message);
    const int progress = MissionManager::Progress(mission);
    const bool reached = progress >= mission.count;
    // Progress beyond the target is cut off for display: 7 of 5 shows as "5/5" with a full bar.
    const int shown = reached ? mission.count : progress;
    // A missing "progress/value" makes Find return null, and the cast of null stays null, so the
    // bar is simply skipped.
    if (auto* value = dynamic_cast<engine::RectTransform*>(t->Find("progress/value"))) {
        // With 3 of 12 the share is 0.25 and the bar 125 wide out of 500. A target of 0 counts as
        // full, which also avoids dividing by zero.
        const float share =
            mission.count > 0 ? static_cast<float>(shown) / static_cast<float>(mission.count) : 1;
        value->SetSizeDelta({share * kProgressWidth, kProgressHeight});
    }
    if (Transform* bar = t->Find("progress"))
        UI_Ctrl::SetChildText(bar->GetGameObject(),
                              std::to_string(shown) + "/" + std::to_string(mission.count));
    if (Transform* icons = t->Find("icons")) {
        // Items and amounts come in two parallel arrays, so only complete pairs are shown: three
        // items with two amounts give two icons. Pairs beyond the icons present in the row are not
        // drawn.
        const int awards =
            static_cast<int>(std::min(mission.awardPropArr.size(), mission.awardCountArr.size()));
        for (int j = 0; j < icons->ChildCount(); ++j) {
            GameObject* icon = icons->GetChild(j)->GetGameObject();
            icon->SetActive(j < awards);
            if (j >= awards) continue;
            const auto prop =
                KnapsackModule::KnapsackManager::GetPropData(mission.awardPropArr[static_cast<size_t>(j)]);
            if (Transform* img = icon->GetTransform()->Find("img"))
                if (auto* image = img->GetGameObject()->GetComponent<engine::Image>())
                    image->sprite = prop ? HudWidgets::Icon(prop->Skin()) : nullptr;
            SetTaskText(icon->GetTransform()->Find("count"),
                        "x" + std::to_string(mission.awardCountArr[static_cast<size_t>(j)]));
        }
    }
    // A reused row may have been hidden by an earlier, shorter list.
    row->SetActive(true);
    return reached;
}

void TaskPanel::InitViewVEveryDay() {
    Transform* rows = TaskRowsOf(everyDayItems.Get());
    if (!rows || !DataManager::instance) return;
    const auto& current = DataManager::instance->saveModuleData.currentMissionList;
    const auto& chain = PropData::MissionData();
    int shown = 0;
    // The shown counter advances only for rows drawn, so an id outside the table leaves no gap:
    // with ten missions, the ids 4, 99, 5 fill rows 0 and 1.
    for (const int id : current) {
        if (id < 0 || static_cast<size_t>(id) >= chain.size()) continue;
        GameObject* row = Row(everyDayItems.Get(), shown);
        if (!row) break;
        ++shown;
        const bool reached = DrawRow(row, chain[static_cast<size_t>(id)]);
        // A chain mission offers either the collect buttons or the "go" button, depending on
        // whether it is reached.
        HudWidgets::SetChildActive(row->GetTransform(), "bts", reached);
        HudWidgets::SetChildActive(row->GetTransform(), "proceed_bt", !reached);
        HudWidgets::SetChildActive(row->GetTransform(), "done", false);
    }
    // Rows beyond the missions are hidden; the first stays as the template.
    for (int i = shown; i < rows->ChildCount(); ++i)
        rows->GetChild(i)->GetGameObject()->SetActive(false);
}

void TaskPanel::InitViewAchievement() {
    Transform* rows = TaskRowsOf(achievementDayItems.Get());
    if (!rows || !DataManager::instance) return;
    const auto& states = DataManager::instance->saveModuleData.achievementMissionList;
    const auto& table = PropData::AchievementData();
    // Every achievement keeps the row of its table position, whatever its state.
    for (size_t i = 0; i < table.size(); ++i) {
        GameObject* row = Row(achievementDayItems.Get(), static_cast<int>(i));
        if (!row) break;
        const bool reached = DrawRow(row, table[i]);
        // The saved list may be shorter than the table; achievements without an entry count as not
        // collected. A reached one shows the collect buttons until it is collected and "done" from
        // then on, while an unreached one shows neither.
        const bool collected = i < states.size() && states[i] == kStateCollected;
        HudWidgets::SetChildActive(row->GetTransform(), "bts", reached && !collected);
        HudWidgets::SetChildActive(row->GetTransform(), "done", reached && collected);
        HudWidgets::SetChildActive(row->GetTransform(), "proceed_bt", false);
    }
    for (int i = static_cast<int>(table.size()); i < rows->ChildCount(); ++i)
        rows->GetChild(i)->GetGameObject()->SetActive(false);
}

void TaskPanel::OnGetButton(GameObject* button) {
    const std::string& name = button->name;
    if (name == "double_bt") {
        // The row may show another mission by the time the video ends: remember the mission.
        const auto target = Target(button);
        if (!target) return;
        const engine::Handle<TaskPanel> self(this);
        NativeBridge::Instance().ShowVideoAd([self, target] {
            if (self) self->Collect(target->first, target->second, 2);
        });
    } else if (name == "single_bt") {
        GetAward(button, 1);
    } else if (name == "proceed_bt") {
        UIManager::HidePnael(PathData::UIPanel_TaskPanel);
        // The button sits on its row, named after the mission's position in the chain.
        const int id = TaskRowIndex(button->GetTransform()->Parent()->GetGameObject());
        const auto& chain = PropData::MissionData();
        // A row name that is no number arrives here as -1 and starts no guide.
        if (MissonGuide::instance && id >= 0 && static_cast<std::size_t>(id) < chain.size())
            MissonGuide::instance->StartGuide(chain[static_cast<std::size_t>(id)]);
    }
}

std::optional<std::pair<bool, int>> TaskPanel::Target(GameObject* button) const {
    // The collect buttons sit two levels below their row: the second ancestor is the row, the
    // third the rows' container and the fourth the list. Changing the nesting in "UI/task_item"
    // means changing these counts. Once the fourth ancestor is found, the second surely exists.
    Transform* list = TaskAncestor(button->GetTransform(), 4);
    if (!list || (list != everyDayItems.Get() && list != achievementDayItems.Get())) return std::nullopt;
    return std::pair{list == everyDayItems.Get(),
                     TaskRowIndex(TaskAncestor(button->GetTransform(), 2)->GetGameObject())};
}

void TaskPanel::GetAward(GameObject* button, int multiple) {
    if (const auto target = Target(button)) Collect(target->first, target->second, multiple);
}

void TaskPanel::Collect(bool isChain, int index, int multiple) {
    // MissionManager decides whether the mission can be paid, so a refused claim is only logged
    // and the rows stay as they are.
    if (!MissionManager::CollectOnBoard(isChain, index, multiple)) {
        engine::Log::Warning("任务奖励不可领取：" + std::to_string(index));
        return;
    }
    // The save data has changed, so the list concerned is drawn again, which also renames its
    // rows.
    if (isChain)
        InitViewVEveryDay();
    else
        InitViewAchievement();
}

void TaskPanel::OnSelectItemToggle(bool isOn) {
    // Switching tabs can report one toggle going off and another going on; only the latter is
    // acted on, and it sets all lists at once.
    if (!isOn || !scrollRectList) return;
    const auto all = TaskToggles(toggles.Get());
    // Toggles and lists are paired by order, the first toggle with the first child of
    // scrollRectList, so both must be arranged alike.
    for (size_t i = 0; i < all.size() && static_cast<int>(i) < scrollRectList->ChildCount(); ++i)
        scrollRectList->GetChild(static_cast<int>(i))->GetGameObject()->SetActive(all[i]->IsOn());
    // Has to follow the switching above, since it draws only lists that are active.
    RedrawActiveList();
}

void TaskPanel::OnColseClick() {
    PlayUICloseAnim(panel.Get(), scaleImg.Get());
}
