/*
 * Keeps the manager object alive across scenes, raises the no-network notice from its per-frame
 * check, saves on quitting and starts scene changes through the loading panel.
 */
#include "game/core/GameManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/DataManager.h"
#include "game/core/NetWorkTime.h"
#include "game/core/PathData.h"
#include "game/core/SceneLoader.h"
#include "game/core/Screens.h"

namespace {
constexpr const char* kObjectName = "GameManager";
} // namespace

void GameManager::Awake() {
    instance = this;
    const engine::GameObject* existing = engine::GameObject::Find(kObjectName);
    // Kept across scenes only when the name lookup finds this object or nothing; if it finds
    // another, this one goes with its scene.
    if (!existing || existing == GetGameObject()) DontDestroyOnLoad(GetGameObject());
    networkTime = GetComponent<NetWorkTime>();
}

void GameManager::OnDestroy() {
    // A later manager may have taken over instance, which must then stay set.
    if (instance.Get() == this) instance.Reset();
}

void GameManager::Update() {
    WatchNetwork();
}

void GameManager::WatchNetwork() {
    if (engine::Application::internetReachability != engine::NetworkReachability::NotReachable) return;
    // Without this check a new notice would open every frame while offline.
    if (networkNotice && networkNotice->ActiveSelf()) return;
    networkNotice = Screens::Get().ShowUIPanel(PathData::UIPanel_NotNetworkPanel);
    engine::Log::Info("无网络连接。");
}

void GameManager::OnApplicationQuit() {
    DataManager* data = DataManager::instance.Get();
    if (!data || data->ConfigError()) return;
    // Progress is written only from the game scene; the system record is written from any scene.
    if (engine::SceneManager::ActiveSceneName() == PathData::GameSceneName)
        data->SaveGameData(SaveType::SaveModuleData);
    data->SaveGameData(SaveType::SaveSystemData);
}

void GameManager::LoadScenes(const std::string& sceneName, EventCallBack finishCallBack) {
    engine::GameObject* panel = Screens::Get().ShowUIPanel(PathData::UIPanel_LoadPanel);
    SceneLoader* loadPanel = panel ? panel->GetComponent<SceneLoader>() : nullptr;
    if (!loadPanel) {
        engine::Log::Error("没有加载界面，直接进入场景：" + sceneName);
        // Without a panel the callback runs before the load begins, so callers still get it.
        finishCallBack();
        engine::SceneManager::LoadScene(sceneName);
        return;
    }
    loadPanel->SetOpenScene(sceneName, std::move(finishCallBack));
}
