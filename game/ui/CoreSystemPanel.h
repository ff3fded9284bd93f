#pragma once

#include "engine/core/Handle.h"
#include "game/ui/UI_Ctrl.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Toggle;
class Transform;
} // namespace engine

// The tabbed frame that hosts one big screen at a time (opened through UIManager::ShowCoreSystemPanel).
// Each tab strip's first child holds one toggle per screen (or shop page), named after it; `panels`
// holds the hosted screen as its first child. Its button "close_bt" closes it.
class CoreSystemPanel : public UI_Ctrl {
public:
    static constexpr const char* kCloseButton = "close_bt";

    engine::Handle<engine::GameObject> selection_game;
    engine::Handle<engine::GameObject> selection_system;
    engine::Handle<engine::Transform> panels;
    // The tab strip in use.
    engine::Handle<engine::GameObject> currentPanel;

    // The shop strip for "TopUpPanel", the game strip for any other screen.
    void InitView(const std::string& panelName);
    // Makes the strip holding that tab current and, when asked, switches the tab on.
    void SetToggle(const std::string& panelName, bool isOn);
    // A tab switched on: the game strip swaps the hosted screen, the shop strip swaps the page.
    void OnToggleClick(bool isOn);
    void OnButtonClick(const std::string& buttonName);
    // The mail tab's badge shows the mail count, the creature book's the rewards waiting.
    void UpdateRedPointState();

    // The hosted screen, or none.
    engine::GameObject* HostedPanel() const;
    // Puts the screen into `panels` at local position zero, named panelName, and shows it.
    void HostPanel(engine::GameObject* panel, const std::string& panelName);
    // Hides the hosted screen and moves it back beside this frame, so it can be shown on its own.
    void ReturnHostedPanel();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The toggles of a strip (the children of its first child), in order.
    static std::vector<engine::Toggle*> Tabs(engine::GameObject* strip);
    static engine::Toggle* FindTab(engine::GameObject* strip, const std::string& name);
    // The toggle that is on in the strip in use, or none.
    engine::Toggle* CurrentTab() const;
    void ShowPage(const std::string& pageName);
    // The hosted shop screen's icon and title become those of the shop tab.
    void ShowShopHeading(const engine::Toggle& tab) const;
    void ShowScreen(const std::string& panelName);
};
