#pragma once

#include "engine/core/Handle.h"
#include "game/ui/UI_Ctrl.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Toggle;
class Transform;
} // namespace engine

namespace JsonDataModule {
struct MissionData;
}

// The task board: the current missions of the chain and every achievement, with progress bars,
// payouts and collect buttons ("single_bt", and "double_bt" after a rewarded video), and a "go"
// button ("proceed_bt") on a chain mission not yet reached. The toggles under `toggles` switch the
// lists under `scrollRectList`; each list's first child holds its rows, made from "UI/task_item".
class TaskPanel : public UI_Ctrl {
public:
    static constexpr const char* kRowResource = "UI/task_item";
    static constexpr const char* kEveryDayItems = "everyDayItems";
    static constexpr const char* kAchievementItems = "achievementDayItems";
    static constexpr const char* kEveryDayToggle = "everyDayToggle";
    static constexpr const char* kAchievementToggle = "achievementToggle";
    static constexpr const char* kCloseButton = "close_bt";
    static constexpr float kProgressWidth = 500;
    static constexpr float kProgressHeight = 28;

    engine::Handle<engine::Image> panel;
    engine::Handle<engine::Image> scaleImg;
    engine::Handle<engine::Transform> toggles;
    engine::Handle<engine::Transform> scrollRectList;
    engine::Handle<engine::Transform> everyDayItems;
    engine::Handle<engine::Transform> achievementDayItems;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void InitViewVEveryDay();
    void InitViewAchievement();
    void OnGetButton(engine::GameObject* button);
    // Collects the mission of the button's row, paying its payout multiple times.
    void GetAward(engine::GameObject* button, int multiple);
    void OnSelectItemToggle(bool isOn);
    void UpdateRedPointState();
    void OnColseClick();

private:
    // Row i of a list, made from the template resource (and wired) when there is none.
    engine::GameObject* Row(engine::Transform* list, int i);
    // Title, message, progress bar and payout icons; true when the target is reached.
    static bool DrawRow(engine::GameObject* row, const JsonDataModule::MissionData& mission);
    void RedrawActiveList();
    void WireRow(engine::GameObject* row);
    // The list (true: the chain) and mission index of a row button; none outside the lists.
    std::optional<std::pair<bool, int>> Target(engine::GameObject* button) const;
    void Collect(bool isChain, int index, int multiple);
};
