/*
 * Connects the settings window to the saved system record: toggles write their value into the
 * record and, where needed, straight to the SoundManager, while opening the window copies the
 * record back to the toggles. Buttons arrive by object name through a single handler, which also
 * feeds the hidden number sequence. Changes stay in memory until OnDisable writes the record.
 * Going back to the menu saves the progress first and then clears shared state before the scene is
 * loaded.
 */
#include "game/ui/settings/SettingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/ads/ADManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/core/SaveSystemData.h"
#include "game/core/SaveType.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/creatures/AssetsManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/settings/UpdateFrame.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr float kSettingInsertDelay = 0.8f;
constexpr int kSettingLastHidden = 4;

SaveSystemData* SettingsRecord() {
    return DataManager::instance ? &DataManager::instance->saveSystemData : nullptr;
}

// True for a non-empty string of digits, which is what std::stoi needs in OnNamedButton. The
// unsigned char parameter matters because std::isdigit is undefined for negative values.
bool IsHiddenNumber(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The listener keeps a bare pointer to the panel, so the panel must live as long as the toggle can
// fire.
void BindSettingToggle(engine::Toggle* toggle, SettingPanel* owner, void (SettingPanel::*handler)(bool)) {
    if (toggle) toggle->onValueChanged.AddListener([owner, handler](bool isOn) { (owner->*handler)(isOn); });
}

} // namespace

void SettingPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnNamedButton(name); });
    BindSettingToggle(music.Get(), this, &SettingPanel::MusicToggleClick);
    BindSettingToggle(sound.Get(), this, &SettingPanel::SoundToggleClick);
    BindSettingToggle(vibrate.Get(), this, &SettingPanel::VibrateToggleClick);
    BindSettingToggle(shadow.Get(), this, &SettingPanel::ShadowToggleClick);
}

void SettingPanel::OnNamedButton(const std::string& buttonName) {
    if (IsHiddenNumber(buttonName))
        OnButtonClick(std::stoi(buttonName));
    else if (buttonName == kHiddenImageName)
        ShowHiddenImage(false);
    else if (buttonName == kBackHomeButton)
        OnBackHomeCLick();
    else if (buttonName == kFrameButton) {
        // A successful fallback has switched isShowShadow off in the record, so the shadow toggle
        // must be read again.
        if (frame && frame->SetResolution()) ShowSettings();
    } else if (buttonName == kCloseButton || buttonName == kOppoCloseButton)
        OnColseClick();
}

void SettingPanel::OnEnable() {
    PlayUIStartAnim(panel.Get(), scaleImg.Get());
    Init();
    if (backHome_bt) backHome_bt->SetActive(engine::SceneManager::ActiveSceneName() != kMenuScene);
    ADManager* ads = ADManager::instance.Get();
    // Without an ADManager this is false, and the usual close button is shown. The two close
    // buttons are never both switched on here.
    const bool oppo = ads && ads->isOPPO;
    if (ads) {
        ads->DelayShowInsert(kSettingInsertDelay);
        if (ads->isOPPO || ads->isMi) ads->DelayShowInsertID(PathData::UIPanel_SettingPanel);
        ads->hideBanner();
    }
    if (vivoCloseBtn) vivoCloseBtn->SetActive(!oppo);
    if (oppoCloseBtn) oppoCloseBtn->SetActive(oppo);
    ShowSettings();
}

void SettingPanel::OnDisable() {
    UI_Ctrl::OnDisable();
    if (DataManager::instance) DataManager::instance->SaveGameData(SaveType::SaveSystemData);
}

void SettingPanel::ShowSettings() {
    const SaveSystemData* settings = SettingsRecord();
    if (!settings) return;
    const std::pair<engine::Toggle*, bool> shown[] = {{music.Get(), settings->isPlayMusic},
                                                      {sound.Get(), settings->isPlaySound},
                                                      {vibrate.Get(), settings->isVibrate},
                                                      {shadow.Get(), settings->isShowShadow}};
    // Set without notifying: otherwise opening the window would run the click handlers, and a
    // vibration setting that is on would shake the device each time.
    for (const auto& [toggle, isOn] : shown)
        if (toggle) toggle->SetIsOnWithoutNotify(isOn);
}

void SettingPanel::MusicToggleClick(bool isOn) {
    if (SaveSystemData* settings = SettingsRecord()) settings->isPlayMusic = isOn;
    if (SoundManager::instance) SoundManager::instance->SwitchMusic(isOn);
}

void SettingPanel::SoundToggleClick(bool isOn) {
    if (SaveSystemData* settings = SettingsRecord()) settings->isPlaySound = isOn;
}

void SettingPanel::VibrateToggleClick(bool isOn) {
    if (SaveSystemData* settings = SettingsRecord()) settings->isVibrate = isOn;
    // Turning vibration on gives one shake as a sample; turning it off gives none.
    if (isOn && SoundManager::instance) SoundManager::instance->Vibrate();
}

void SettingPanel::ShadowToggleClick(bool isOn) {
    if (SaveSystemData* settings = SettingsRecord()) settings->isShowShadow = isOn;
    if (SoundManager::instance) SoundManager::instance->ShadowCtrl(isOn);
}

void SettingPanel::OnColseClick() {
    PlayUICloseAnim(panel.Get(), scaleImg.Get());
}

void SettingPanel::OnButtonClick(int number) {
    // A wrong number leaves the progress as it is. Tapping 1, 3, 2 ends with lNum at 2, because
    // the 3 came too early, and 3 then 4 still complete the sequence.
    if (number != lNum + 1) return;
    lNum = number;
    if (lNum < kSettingLastHidden) return;
    ShowHiddenImage(true);
}

void SettingPanel::ShowHiddenImage(bool show) {
    if (!scaleImg) return;
    if (engine::Transform* image = scaleImg->GetTransform()->Find(kHiddenImage))
        image->GetGameObject()->SetActive(show);
}

void SettingPanel::OnBackHomeCLick() {
    // The progress is written while the scene and its managers are still in place.
    if (DataManager::instance) DataManager::instance->SaveGameData(SaveType::SaveModuleData);
    // The listeners belong to objects of the scene being left; removing them before the load keeps
    // later events from reaching those objects.
    EventListener::RemoveOverallListener();
    // These maps outlive the scene change if the manager does, so entries for objects of the old
    // scene must not stay in them.
    if (AssetsManager* assets = AssetsManager::instance.Get()) {
        assets->effectDic.clear();
        assets->enemyDic.clear();
        assets->iconDic.clear();
    }
    if (SoundManager::instance) SoundManager::instance->PlayBgMusic(SoundName::music_menuScene, 1);
    if (UIManager::instance) UIManager::instance->toastList.clear();
    engine::SceneManager::LoadScene(kMenuScene);
}
