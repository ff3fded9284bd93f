#pragma once

#include "engine/core/Handle.h"
#include "game/core/EventCallBack.h"
#include "game/core/records/PropID.h"
#include "game/ui/UI_Ctrl.h"

#include <string>

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine

// The short screen that plays while a native building upgrades: a spinning ring for 4.5 s, then the
// model swap, the new mount capacity and the announcement.
class UpgradeProgressPanel : public UI_Ctrl {
public:
    static constexpr float kCloseSeconds = 4.5f;
    // When the progress animation ends and raises its end event.
    static constexpr float kAnimationSeconds = 4.0f;

    engine::Handle<engine::Transform> circle;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> text;
    EventCallBack finishCallBack;
    std::string b_name = "平台";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void InitView(KnapsackModule::PropID propID, const std::string& str, EventCallBack callBack);
    void OnFinishCallBack();
    void ClosePanel();
};
