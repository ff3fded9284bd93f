#include "game/ui/CoreSystemPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/ads/ADManager.h"
#include "game/core/PathData.h"
#include "game/ui/UIManager.h"

using engine::GameObject;
using engine::Transform;

void CoreSystemPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
}

namespace {

constexpr float kInsertDelay = 0.5f;
constexpr float kBannerInterval = 50;

} // namespace

void CoreSystemPanel::OnEnable() {
    Init();
    if (ADManager* ads = ADManager::instance.Get()) {
        ads->hideBanner();
        ads->DelayShowInsert(kInsertDelay);
    }
}

void CoreSystemPanel::OnDisable() {
    UI_Ctrl::OnDisable();
    if (ADManager* ads = ADManager::instance.Get()) {
        ads->autoInsert = true;
        ads->bannertimejg = kBannerInterval;
    }
}

void CoreSystemPanel::InitView(const std::string& panelName) {
    const bool shop = panelName == PathData::TopUpPanel;
    if (selection_system) selection_system->SetActive(shop);
    if (selection_game) selection_game->SetActive(!shop);
}

void CoreSystemPanel::SetToggle(const std::string& panelName, bool isOn) {
    for (GameObject* strip : {selection_game.Get(), selection_system.Get()}) {
        engine::Toggle* tab = FindTab(strip, panelName);
        if (!tab) continue;
        currentPanel = strip;
        if (isOn) tab->SetIsOn(true);
    }
}

engine::Toggle* CoreSystemPanel::FindTab(GameObject* strip, const std::string& name) {
    if (!strip || strip->GetTransform()->ChildCount() == 0) return nullptr;
    Transform* tab = strip->GetTransform()->GetChild(0)->Find(name);
    return tab ? tab->GetGameObject()->GetComponent<engine::Toggle>() : nullptr;
}

void CoreSystemPanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == kCloseButton) UIManager::HideCoreSystemPanel();
}

GameObject* CoreSystemPanel::HostedPanel() const {
    if (!panels || panels->ChildCount() == 0) return nullptr;
    return panels->GetChild(0)->GetGameObject();
}

void CoreSystemPanel::HostPanel(GameObject* panel, const std::string& panelName) {
    if (!panel || !panels) return;
    panel->name = panelName;
    panel->GetTransform()->SetParent(panels.Get(), false);
    panel->SetActive(true);
    panel->GetTransform()->SetLocalPosition(engine::Vector3::zero());
}

void CoreSystemPanel::ReturnHostedPanel() {
    GameObject* hosted = HostedPanel();
    if (!hosted) return;
    hosted->SetActive(false);
    hosted->GetTransform()->SetParent(GetTransform()->Parent(), false);
}
