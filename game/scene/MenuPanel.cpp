/*
 * Turns the start menu's button names into actions and starts games. New game and continue both
 * end in EnterGame, which stops at a configuration error, prepares the module data and then has
 * GameManager load the game scene. A new game also hands over NewGameFinished as the callback.
 * Whether a progress file exists decides both if the continue button shows and if a new game asks
 * first.
 */
#include "game/scene/MenuPanel.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/ads/ADManager.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/PathData.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/ui/UIManager.h"

namespace {

constexpr int kDebugGold = 100000;
constexpr int kDebugMountSlots = 9;

bool ProgressFileExists() {
    return JsonMangaer::HasSave(PathData::json_saveModuleData);
}

void AnalyticsEvent(const char* name) {
    if (ADManager::instance) ADManager::instance->onEvent(name);
}

// A configuration that failed to load stops the game at the menu, its message on screen; the only way
// on is to quit. True when it did.
bool ShowConfigError() {
    // A missing data manager is no configuration error; EnterGame reports that case itself.
    const DataManager* data = DataManager::instance.Get();
    if (!data || !data->ConfigError()) return false;
    // Both callbacks quit, so neither answer to the popup lets the game go on.
    UIManager::ShowPopUpPanel(PopUpType::HINT, "游戏数据损坏，无法开始：" + *data->ConfigError(),
                              &engine::Application::Quit, &engine::Application::Quit);
    return true;
}

void EnterGame(bool isNewGame) {
    // Checked before the analytics event, so a refused start isn't counted as loading.
    if (ShowConfigError()) return;
    AnalyticsEvent("loading");
    DataManager* data = DataManager::instance.Get();
    if (!data || !GameManager::instance) {
        engine::Log::Error("没有数据管理器，无法开始游戏");
        return;
    }
    // A new game never inherits anything of the record held in memory.
    if (isNewGame) data->saveModuleData = SaveModuleData{};
    // Has to follow the reset above, which would otherwise wipe whatever this call puts into the
    // record.
    data->InitGameModuleData(isNewGame);
    GameManager::instance->LoadScenes(
        PathData::GameSceneName, isNewGame ? EventCallBack(&MenuPanel::NewGameFinished) : EventCallBack());
}

} // namespace

void MenuPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
}

void MenuPanel::OnEnable() {
    Init();
    // Checked at each enable, so the button follows a save made or removed since the menu was last
    // shown.
    if (continueBt) continueBt->SetActive(ProgressFileExists());
    // The result isn't needed here, because EnterGame asks again and refuses to start.
    ShowConfigError();
    if (SoundManager::instance) SoundManager::instance->PlayBgMusic(SoundName::music_menuScene, 0.3f);
}

void MenuPanel::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Log::Info("esc");
}

void MenuPanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == "newGameBt")
        StartNewGame();
    else if (buttonName == "continueBt")
        EnterGame(false);
    else if (buttonName == "setting_bt") {
        UIManager::ShowUIPanel(PathData::UIPanel_SettingPanel);
        AnalyticsEvent("openSetting");
        if (ADManager::instance) ADManager::instance->DelayShow233Insert(false);
    } else if (buttonName == "knapsack_bt")
        UIManager::ShowUIPanel(PathData::UIPanel_KnapsackPanel);
    else if (buttonName == "signin_bt")
        UIManager::ShowUIPanel(PathData::UIPanel_SigninPanel);
    else if (buttonName == "help_bt")
        UIManager::ShowToast("打开设置界面", true);
    else if (buttonName == "more_bt") {
        if (ADManager::instance) ADManager::instance->more();
    } else if (buttonName == "ys_bt") {
        if (ADManager::instance) ADManager::instance->yizc();
    } else if (buttonName == "quitGameBt")
        engine::Application::Quit();
    else
        engine::Log::Info("未知按钮名称：" + buttonName);
}

void MenuPanel::StartNewGame() {
    if (!ProgressFileExists()) {
        EnterGame(true);
        return;
    }
    // Only the second callback starts the game; the first is empty and leaves the saved game as it
    // is.
    UIManager::ShowPopUpPanel(
        PopUpType::HINT, kOverwriteQuestion, [] {}, [] { EnterGame(true); });
}

void MenuPanel::NewGameFinished() {
    DataManager* data = DataManager::instance.Get();
    if (!data || !ADManager::instance || !ADManager::instance->isDebug) return;
    data->UpdateGold(kDebugGold);
    data->saveModuleData.mountListCount = kDebugMountSlots;
    // The slot count was written straight into the record, so it needs this explicit save.
    data->SaveGameData(SaveType::SaveModuleData);
}
