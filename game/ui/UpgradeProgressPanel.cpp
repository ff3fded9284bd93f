/*
 * Runs two timers for a building upgrade: InitView starts the one that fires finishCallBack,
 * OnEnable the one that ends in ClosePanel. InitView belongs right at the opening, because closing
 * disables the panel and OnDisable cancels whatever is still pending. Counted from the same
 * moment, the callback comes at 4.0 s and the close at 4.5 s.
 */
#include "game/ui/UpgradeProgressPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/building/BuildMananger.h"
#include "game/core/DataManager.h"
#include "game/items/KnapsackManager.h"
#include "game/mounts/MountManager.h"
#include "game/ui/PropIcon.h"
#include "game/ui/UIManager.h"

using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

void UpgradeProgressPanel::Awake() {
    // Invoke and CancelInvoke refer to methods by these names, so the strings must match.
    RegisterMethod("ClosePanel", [this] { ClosePanel(); });
    RegisterMethod("OnFinishCallBack", [this] { OnFinishCallBack(); });
}

void UpgradeProgressPanel::OnEnable() {
    Init();
    Invoke("ClosePanel", kCloseSeconds);
}

void UpgradeProgressPanel::OnDisable() {
    CancelInvoke();
    UI_Ctrl::OnDisable();
}

void UpgradeProgressPanel::Update() {
    if (circle) circle->Rotate({0, 0, 1});
}

void UpgradeProgressPanel::InitView(PropID propID, const std::string& str, EventCallBack callBack) {
    finishCallBack = std::move(callBack);
    // A second InitView restarts the 4 s wait, so the replaced callback's timer cannot fire the
    // new one early.
    CancelInvoke("OnFinishCallBack");
    Invoke("OnFinishCallBack", kAnimationSeconds);
    const auto prop = KnapsackManager::GetPropData(propID);
    if (icon && propID != PropID::Null) icon->sprite = PropIcon(propID);
    if (prop) b_name = prop->Name();
    if (text) text->text = str;
}

void UpgradeProgressPanel::OnFinishCallBack() {
    if (finishCallBack) finishCallBack();
}

void UpgradeProgressPanel::ClosePanel() {
    if (BuildMananger::instance) BuildMananger::instance->UpdateRail();
    MountManager::Instance().AddSaveMountListCount();
    UIManager::ShowToast(b_name + "升级成功", true);
    if (DataManager::instance) DataManager::instance->SaveGameData(SaveType::SaveModuleData);
    GetGameObject()->SetActive(false);
}
