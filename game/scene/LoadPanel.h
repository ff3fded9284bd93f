#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Handle.h"
#include "game/core/EventCallBack.h"
#include "game/core/SceneLoader.h"
#include "game/ui/UI_Ctrl.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

// The loading screen: a progress bar with its percentage over rotating tips. For the game scene the
// bar follows a real background load and takes at least 500 steps of 0.01 s; for any other scene it
// runs on a timer. The finish callback runs when the bar is full, and the new scene comes in 0.3 s
// later.
class LoadPanel : public UI_Ctrl, public SceneLoader {
public:
    static constexpr float kStepSeconds = 0.01f;
    static constexpr float kSkipPerStep = 0.2f;

    engine::Handle<engine::Image> value;
    engine::Handle<engine::Text> version;
    engine::Handle<engine::Text> progress;
    float progressValue = 0;
    std::string nextSceneName;
    std::shared_ptr<engine::AsyncOperation> async;
    EventCallBack finishCallBack;
    float valueWidth = 1650;
    float sceneSkipTime = 0;

    void Awake() override;
    void OnEnable() override;

    void SetOpenScene(const std::string& sceneName, EventCallBack finishCallBack) override;
    // Lets a pending scene load replace the current scene; without one, hides the panel.
    void EnterNewScene();

private:
    engine::Routine LoadRealScene();
    engine::Routine LoadTimedScene();
    void ShowProgress(float percent, float barFraction);
    void Finish();

    engine::RoutineHandle loading;
};
