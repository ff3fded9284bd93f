/*
 * Fills the loading bar from a routine, then runs the callback and lets the new scene in.
 * SetOpenScene starts one of two routines, and both end in Finish, which schedules EnterNewScene.
 * There async decides the outcome: a pending load is activated, otherwise the panel is hidden.
 */
#include "game/scene/LoadPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"

#include <string>

namespace {
constexpr float kLoadedProgress = 0.9f;
constexpr float kTimedStepSeconds = 0.1f;
constexpr float kTimedStep = 0.05f;
constexpr float kEnterDelay = 0.3f;
} // namespace

void LoadPanel::Awake() {
    RegisterMethod("EnterNewScene", [this] { EnterNewScene(); });
}

void LoadPanel::OnEnable() {
    Init();
}

void LoadPanel::SetOpenScene(const std::string& sceneName, EventCallBack callBack) {
    // Stops the earlier routine and its delayed call, so that a previous request cannot finish in
    // the middle of the new one.
    StopRoutine(loading);
    CancelInvoke("EnterNewScene");
    progressValue = 0;
    async.reset();
    sceneSkipTime = 0;
    ShowProgress(0, 0);
    nextSceneName = sceneName;
    finishCallBack = std::move(callBack);
    const bool toGame = sceneName == PathData::GameSceneName;
    loading = StartRoutine(toGame ? LoadRealScene() : LoadTimedScene());
    if (toGame && SoundManager::instance)
        SoundManager::instance->PlayBgMusic(SoundName::music_gameScene, 0.3f);
}

engine::Routine LoadPanel::LoadRealScene() {
    async = engine::SceneManager::LoadSceneAsync(nextSceneName);
    if (!async) co_return;
    // Holds the scene back until EnterNewScene allows it, after the bar is full and the callback
    // has run.
    async->allowSceneActivation = false;
    while (true) {
        co_await engine::WaitForSeconds(kStepSeconds);
        if (async->isDone) co_return;
        sceneSkipTime += kSkipPerStep;
        if (async->progress < kLoadedProgress)
            progressValue = async->progress;
        else
            progressValue = 1;
        // Both conditions must hold: the load has reached 0.9 and the step count has reached 100.
        // The bar shows the step count, not the load.
        if (progressValue >= 1 && sceneSkipTime >= 100) {
            Finish();
            co_return;
        }
        ShowProgress(sceneSkipTime, sceneSkipTime / 100);
    }
}

engine::Routine LoadPanel::LoadTimedScene() {
    while (true) {
        co_await engine::WaitForSeconds(kTimedStepSeconds);
        progressValue += kTimedStep;
        // Steps of 0.05 reach 0.9 after about 18 rounds, or 1.8 s, and the bar then jumps to full.
        if (progressValue >= kLoadedProgress) {
            Finish();
            co_return;
        }
        ShowProgress(progressValue * 100, progressValue);
    }
}

void LoadPanel::ShowProgress(float percent, float barFraction) {
    if (progress) progress->text = std::to_string(static_cast<int>(percent)) + "%";
    if (!value) return;
    // A slow load may count past 100 %; the bar stops at its full width.
    auto* bar = static_cast<engine::RectTransform*>(value->GetTransform());
    // With a full width of 1650, a fraction of 0.5 gives 825; the height is kept.
    bar->SetSizeDelta({valueWidth * engine::Mathf::Clamp01(barFraction), bar->SizeDelta().y});
}

void LoadPanel::Finish() {
    ShowProgress(100, 1);
    finishCallBack();
    Invoke("EnterNewScene", kEnterDelay);
}

void LoadPanel::EnterNewScene() {
    if (async && !async->isDone) {
        async->allowSceneActivation = true;
        return;
    }
    GetGameObject()->SetActive(false);
}
