// The HUD's buttons: a table from each button's name to what its press hands on.
#include "engine/core/Log.h"
#include "game/ads/ADManager.h"
#include "game/building/BuildMananger.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/core/SoundManager.h"
#include "game/player/PlayerCtrl.h"
#include "game/ui/GamePanel.h"
#include "game/ui/SmallMap.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HudAdRequests.h"

#include <map>
#include <string_view>

namespace {

constexpr float kButtonVolume = 0.5f;
constexpr float kInteractInsertDelay = 0.5f;

// The handler is a plain function pointer, so a table entry can only be a lambda without captures;
// whatever it needs comes through the HUD reference or the button's own name. The name parameter
// lets one handler body serve several buttons, as with the gift bags.
struct ButtonAction {
    void (*handler)(GamePanel& hud, const std::string& name);
    // The button sound; the attack and pick-up buttons play none.
    bool clickSound = true;
};

// Without an ADManager the event is dropped silently, so handlers can report without checking
// first.
void Analytics(const std::string& eventName) {
    if (ADManager::instance) ADManager::instance->onEvent(eventName);
}

// Taking a member pointer lets each building entry name just its action, while the check for a
// live manager stays in this one place. With no BuildMananger the press does nothing.
void Build(void (BuildMananger::*action)()) {
    if (BuildMananger* build = BuildMananger::instance.Get()) (build->*action)();
}

void ShowPanel(const std::string& panelName) {
    UIManager::ShowUIPanel(panelName);
}

// Built on the first call and shared from then on. The keys are compared exactly with the name a
// press delivers, so renaming a button in the layout means renaming its key here. If two entries
// had the same key, the map would keep one and drop the other without an error.
const std::map<std::string, ButtonAction, std::less<>>& ButtonTable() {
    using Hud = GamePanel;
    using Name = const std::string&;
    static const std::map<std::string, ButtonAction, std::less<>> table{
        {"atk_bt",
         {[](Hud& hud, Name) {
              // The event goes out whether or not there is a player, so its listeners must not
              // assume that an attack took place.
              if (PlayerCtrl* player = hud.Player()) player->Atk();
              EventListener::Dispatch(PathData::Event_UpdateGameCtrlMainButton);
          },
          false}},
        {"pickup_bt",
         {[](Hud& hud, Name) {
              if (PlayerCtrl* player = hud.Player()) player->Pickup();
          },
          false}},
        {"viceWeapon_bt", {[](Hud& hud, Name) { hud.mainButtons.SwitchViceWeapon(); }}},
        {"consumable_bt", {[](Hud& hud, Name) { hud.mainButtons.UseConsumable(); }}},
        {"switchView_bt", {[](Hud& hud, Name) { hud.contextButtons.SwitchView(); }}},
        {"ride_bt", {[](Hud& hud, Name) { hud.contextButtons.Ride(); }}},
        {"follow_bt", {[](Hud& hud, Name) { hud.contextButtons.FollowMount(); }}},
        {"exitFollow_bt", {[](Hud& hud, Name) { hud.contextButtons.RestMount(); }}},
        // Flying goes by press and release.
        {"flyRise_bt", {[](Hud&, Name name) { engine::Log::Info(name); }}},
        {"flyFall_bt", {[](Hud&, Name name) { engine::Log::Info(name); }}},
        {"interactive_bt", {[](Hud& hud, Name) {
             hud.buildingButtons.Interact();
             // Asked for on every press that reaches this entry, whatever Interact did, and held
             // back by the 0.5 delay.
             if (ADManager::instance) ADManager::instance->DelayShowInsert(kInteractInsertDelay);
         }}},
        {"moveBuilding_bt", {[](Hud&, Name) { Build(&BuildMananger::ChoseBuilding); }}},
        {"rotateBuilding_bt", {[](Hud&, Name) { Build(&BuildMananger::RotateBuilding); }}},
        {"put_bt", {[](Hud&, Name) { Build(&BuildMananger::PutDownBuilding); }}},
        {"buildingModel_bt", {[](Hud&, Name) { Build(&BuildMananger::SwitchBuildingModel); }}},
        {"deleteModel_bt", {[](Hud&, Name) { Build(&BuildMananger::SwitchDeleteModel); }}},
        {"deleteBuilding_bt", {[](Hud&, Name) { Build(&BuildMananger::DeleteBuild); }}},
        {"exitBuild_bt", {[](Hud&, Name) { Build(&BuildMananger::CancelClick); }}},
        {"knapsack_bt", {[](Hud& hud, Name) { hud.menuButtons.OpenKnapsack(); }}},
        {"make_bt", {[](Hud&, Name) { HudMenuButtons::OpenSystemPanel(PathData::UIPanel_MakePanel, true); }}},
        {"mount_bt",
         {[](Hud&, Name) { HudMenuButtons::OpenSystemPanel(PathData::UIPanel_MountPanel, true); }}},
        {"mountProperty",
         {[](Hud&, Name) { HudMenuButtons::OpenSystemPanel(PathData::UIPanel_MountPanel, false); }}},
        {"zooItemBook_bt",
         {[](Hud&, Name) { HudMenuButtons::OpenSystemPanel(PathData::ZooItemBookPanel, false); }}},
        {"mail_bt", {[](Hud&, Name) {
             HudMenuButtons::OpenSystemPanel(PathData::UIPanel_MailPanel, false);
             // Sent after the panel has been asked for and without looking at any outcome, so the
             // event counts presses, not panels that opened.
             Analytics("openMail");
         }}},
        {"shop_bt", {[](Hud&, Name) {
             HudMenuButtons::OpenSystemPanel(PathData::UIPanel_ShopPanel, false);
             Analytics("openShop");
         }}},
        {"topUp_bt",
         {[](Hud&, Name) { UIManager::ShowCoreSystemPanel(PathData::TopUpPanel, "firstGiftBag"); }}},
        {"pay_bt",
         {[](Hud&, Name) { UIManager::ShowCoreSystemPanel(PathData::TopUpPanel, "firstGiftBag"); }}},
        {"signin_bt", {[](Hud&, Name) { ShowPanel(PathData::UIPanel_SigninPanel); }}},
        {"setting_bt", {[](Hud&, Name) {
             ShowPanel(PathData::UIPanel_SettingPanel);
             Analytics("openSetting");
         }}},
        {"lottery_bt", {[](Hud&, Name) { ShowPanel(PathData::UIPanel_MysteryBoxPanel); }}},
        {"task_bt", {[](Hud&, Name) { ShowPanel(PathData::UIPanel_TaskPanel); }}},
        {"map_bt", {[](Hud& hud, Name) {
             // The small map takes the press when the HUD has one; the full map panel is the
             // fallback.
             if (hud.smallMap)
                 hud.smallMap->ShowMap();
             else
                 ShowPanel(PathData::UIPanel_MapPanel);
         }}},
        {"tame_bt", {[](Hud&, Name) { ShowPanel(PathData::UIPanel_TameZooPanel); }}},
        {"debug_bt", {[](Hud&, Name) { ShowPanel(PathData::UIPanel_DebugPanel); }}},
        {"weapon_bt", {[](Hud&, Name name) { HudGiftBags::OpenGiftBag(name); }}},
        {"food_bt", {[](Hud&, Name name) { HudGiftBags::OpenGiftBag(name); }}},
        {"material_bt", {[](Hud&, Name name) { HudGiftBags::OpenGiftBag(name); }}},
        {"m_list_bt", {[](Hud& hud, Name) { hud.missions.FoldMissionList(); }}},
    };
    return table;
}

} // namespace

// Runs in a fixed order: sound, then ad request, then the action. Names missing from the table are
// tried as building pieces and otherwise just logged, so a new button without an entry still
// clicks audibly but does nothing more.
void GamePanel::OnButtonClick(const std::string& buttonName) {
    const auto& table = ButtonTable();
    const auto found = table.find(buttonName);
    const bool known = found != table.end();
    // The order of the tests matters: found may be dereferenced only when the name is known.
    // "atk_bt" is known with clickSound off and stays silent, while a building piece is not in the
    // table and so plays the sound.
    if ((!known || found->second.clickSound) && SoundManager::instance)
        SoundManager::instance->PlaySound("button", kButtonVolume);
    // Called for every name, known or not, and before the action, so it cannot depend on anything
    // the handler changes.
    HudAdRequests::RequestFor(buttonName);
    if (known) {
        found->second.handler(*this, buttonName);
    } else if (BuildMananger::IsPieceName(buttonName)) {
        // The building pieces of the building panel are named after what they build.
        if (BuildMananger::instance) BuildMananger::instance->CreateBuilding(buttonName);
    } else {
        engine::Log::Info("未知按钮名称：" + buttonName);
    }
}

// Press and release bypass the table: each name goes to contextButtons unfiltered, which has to
// pick out the flying buttons itself. The click entries for those two buttons only write a log
// line.
void GamePanel::OnClickDown(const std::string& name) {
    contextButtons.FlyDown(name);
}

void GamePanel::OnClickUp(const std::string& name) {
    contextButtons.FlyUp(name);
}
