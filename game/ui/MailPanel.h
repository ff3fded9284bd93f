#pragma once

#include "engine/core/Handle.h"
#include "game/rewards/RewardManager.h"
#include "game/ui/UI_Ctrl.h"

#include <string>

namespace engine {
class ContentSizeFitter;
class GameObject;
class Text;
class Transform;
} // namespace engine

// The mailbox screen, hosted in the system frame's mail tab: one row per mail entry (made from
// "UI/mail_item": "icon", "name", "count", "get_bt", "doubleGet_bt"), taken once, or twice after a
// rewarded video. Row i always acts on entry i; rows beyond the entries are hidden.
class MailPanel : public UI_Ctrl {
public:
    static constexpr const char* kRowResource = "UI/mail_item";
    static constexpr const char* kAddButton = "add_bt";

    engine::Handle<engine::Transform> items;
    engine::Handle<engine::GameObject> zwwp;
    engine::Handle<engine::Text> count;
    engine::Handle<engine::Text> goldText;
    engine::Handle<engine::ContentSizeFitter> goldSizeFitter;

    void Awake() override;
    void OnEnable() override;

    void UpdateView();
    void UpdateGoldText();
    void OnSingleGetClick(int index);
    void OnDoubleGetClick(int index);
    void AddBtnClick();

private:
    // Row i, made from the template resource (its buttons bound to entry i) when there is none.
    engine::GameObject* Row(int i);
    // Redraws after a take; false when nothing was taken (with the reason shown).
    static bool Taken(RewardManager::MailTake outcome, const std::string& toast);
};
