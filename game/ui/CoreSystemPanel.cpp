/*
 * Runs a frame whose tabs choose what is shown inside it. A tab of the game strip swaps the hosted
 * screen, one of the shop strip swaps a page within it, and currentPanel, set by SetToggle, tells
 * OnToggleClick which strip is meant. Tabs, screens and pages are matched by object name, so
 * renaming one breaks the link. Opening and closing the frame also drive the ads, and some steps
 * of the tutorial advance from here.
 */
#include "game/ui/CoreSystemPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ads/ADManager.h"
#include "game/core/DataManager.h"
#include "game/core/PathData.h"
#include "game/items/KnapsackManager.h"
#include "game/missions/GuidanceMananger.h"
#include "game/ui/TopUpPanel.h"
#include "game/ui/UIManager.h"

#include <vector>

using engine::GameObject;
using engine::Transform;
using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

void CoreSystemPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
    GetherAllRedPoint(GetTransform());
    for (GameObject* strip : {selection_game.Get(), selection_system.Get()})
        for (engine::Toggle* toggle : Tabs(strip))
            toggle->onValueChanged.AddListener([this](bool isOn) { OnToggleClick(isOn); });
}

namespace {

bool HoldsRockAxe(const std::shared_ptr<KnapsackModule::KnapsackData>& knapsack) {
    return knapsack && KnapsackManager::IsContainProp(*knapsack, PropID::W_Rock_Axe);
}

constexpr float kInsertDelay = 0.5f;
// Set once the player has been to the rating page.
constexpr const char* kRatedKey = "haoping";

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
    const int step = GuidanceMananger::GuideStep();
    if ((step == 2 || step == 3) && GuidanceMananger::instance) GuidanceMananger::instance->HideFinger();
    if (ADManager* ads = ADManager::instance.Get()) {
        ads->ResumeAutoAds();
        // A player whose stored flag is 1 has been to the rating page, so this call is left out.
        if (ads->hasMore && engine::Preferences::GetInt(kRatedKey) != 1) ads->getGGType();
    }
}

void CoreSystemPanel::Update() {
    // Polled every frame, so the badges follow the mail and the book without either having to
    // report a change.
    UpdateRedPointState();
}

void CoreSystemPanel::UpdateRedPointState() {
    if (redPointDic.empty()) return;
    // Badges are found by tab name. A missing one is skipped, and a count of 0 hides the badge.
    auto show = [this](const std::string& tab, int count) {
        auto found = redPointDic.find(tab);
        if (found == redPointDic.end() || !found->second) return;
        found->second->SetActive(count > 0);
        SetRedPointText(found->second.Get(), count);
    };
    const auto& mail = KnapsackManager::Knapsack_Mail;
    show(PathData::UIPanel_MailPanel, mail ? static_cast<int>(mail->propDataList.size()) : 0);
    show(PathData::ZooItemBookPanel,
         DataManager::instance ? DataManager::instance->GatZooItemBookToReceiveCount() : 0);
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
        // Set before the toggle is switched on, because OnToggleClick, which that change can
        // trigger, reads the strip from here.
        currentPanel = strip;
        if (isOn) tab->SetIsOn(true);
        if (strip == selection_system.Get()) ShowShopHeading(*tab);
    }
}

void CoreSystemPanel::ShowShopHeading(const engine::Toggle& tab) const {
    // Does nothing unless a TopUpPanel is hosted, so the shop has to be hosted before SetToggle
    // for its heading to change.
    GameObject* hosted = HostedPanel();
    auto* shop = hosted ? hosted->GetComponent<TopUpPanel>() : nullptr;
    if (!shop) return;
    const Transform* t = tab.GetGameObject()->GetTransform();
    if (const Transform* icon = t->Find("icon"); icon && shop->shopIcon)
        if (auto* image = icon->GetGameObject()->GetComponent<engine::Image>())
            shop->shopIcon->sprite = image->sprite;
    if (const Transform* text = t->Find("Text"); text && shop->title)
        if (auto* label = text->GetGameObject()->GetComponent<engine::Text>())
            shop->title->text = label->text;
}

std::vector<engine::Toggle*> CoreSystemPanel::Tabs(GameObject* strip) {
    std::vector<engine::Toggle*> tabs;
    // GetChild(0) below needs a child, so a missing or empty strip gives an empty list, and the
    // tab searches then find nothing.
    if (!strip || strip->GetTransform()->ChildCount() == 0) return tabs;
    Transform* toggles = strip->GetTransform()->GetChild(0);
    for (int i = 0; i < toggles->ChildCount(); ++i)
        if (auto* toggle = toggles->GetChild(i)->GetGameObject()->GetComponent<engine::Toggle>())
            tabs.push_back(toggle);
    return tabs;
}

engine::Toggle* CoreSystemPanel::FindTab(GameObject* strip, const std::string& name) {
    for (engine::Toggle* tab : Tabs(strip))
        if (tab->GetGameObject()->name == name) return tab;
    return nullptr;
}

engine::Toggle* CoreSystemPanel::CurrentTab() const {
    for (engine::Toggle* tab : Tabs(currentPanel.Get()))
        if (tab->IsOn()) return tab;
    return nullptr;
}

void CoreSystemPanel::OnToggleClick(bool isOn) {
    // A tab going off is reported too, but only the one that came on decides what to show.
    if (!isOn) return;
    const engine::Toggle* tab = CurrentTab();
    if (!tab) return;
    const std::string target = tab->GetGameObject()->name;
    if (currentPanel == selection_system)
        ShowPage(target);
    else
        ShowScreen(target);
    // With false this updates the strip and the shop heading without switching the tab on again,
    // which could lead back here.
    SetToggle(target, false);
}

void CoreSystemPanel::ShowPage(const std::string& pageName) {
    GameObject* hosted = HostedPanel();
    if (!hosted) return;
    Transform* pages = hosted->GetTransform();
    Transform* page = pages->Find(pageName);
    if (!page || pages->ChildCount() == 0) return;
    // The page on show is taken to be the last child. Hiding that one, then showing the wanted
    // page and making it last keeps this true for the next switch. Hiding comes first, so a page
    // that is already last ends up visible.
    pages->GetChild(pages->ChildCount() - 1)->GetGameObject()->SetActive(false);
    page->GetGameObject()->SetActive(true);
    page->SetAsLastSibling();
}

void CoreSystemPanel::ShowScreen(const std::string& panelName) {
    if (GameObject* hosted = HostedPanel(); hosted && hosted->name == panelName) return;
    // The old screen has to leave first: HostedPanel reads the first child and would go on finding
    // the old one.
    ReturnHostedPanel();
    HostPanel(UIManager::ShowUIPanel(panelName), panelName);
    // Opening the inventory during step 2 moves the guide on only if the rock axe is already in
    // the pocket.
    if (panelName != PathData::UIPanel_KnapsackPanel || GuidanceMananger::GuideStep() != 2) return;
    if (HoldsRockAxe(KnapsackManager::Knapsack_Pocket) && GuidanceMananger::instance)
        GuidanceMananger::instance->CurrentMissonNextGuideStep();
}

void CoreSystemPanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName != kCloseButton) return;
    UIManager::HideCoreSystemPanel();
    // The tutorial waits for the inventory to close with the rock axe made, and at step 6 for any close.
    const int step = GuidanceMananger::GuideStep();
    // The axe counts in the equipment column as well, so equipping it doesn't hold up step 2.
    const bool advance = (step == 2 && (HoldsRockAxe(KnapsackManager::Knapsack_Pocket) ||
                                        HoldsRockAxe(KnapsackManager::Knapsack_EquipmentColumn))) ||
                         step == 6;
    if (advance && GuidanceMananger::instance) GuidanceMananger::instance->NextGuideStep();
}

GameObject* CoreSystemPanel::HostedPanel() const {
    if (!panels || panels->ChildCount() == 0) return nullptr;
    return panels->GetChild(0)->GetGameObject();
}

void CoreSystemPanel::HostPanel(GameObject* panel, const std::string& panelName) {
    if (!panel || !panels) return;
    // ShowScreen compares this name with the clicked tab's, so that choosing the hosted screen
    // again changes nothing.
    panel->name = panelName;
    panel->GetTransform()->SetParent(panels.Get(), false);
    panel->SetActive(true);
    panel->GetTransform()->SetLocalPosition(engine::Vector3::zero());
}

void CoreSystemPanel::ReturnHostedPanel() {
    GameObject* hosted = HostedPanel();
    if (!hosted) return;
    hosted->SetActive(false);
    // Once the screen has left, and with no other child in `panels`, HostedPanel gives null until
    // the next HostPanel.
    hosted->GetTransform()->SetParent(GetTransform()->Parent(), false);
}
