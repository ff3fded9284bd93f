#pragma once

#include "engine/core/Handle.h"
#include "game/core/EventCallBack.h"
#include "game/core/PopUpType.h"
#include "game/ui/UI_Ctrl.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

// The generic question or item pop-up. Its buttons are "cancelButton" and "okButton"; the OK button's
// child "mark" is the extra mark of the RADIO form. A press closes the pop-up and then runs the
// button's callback once (a callback may open the pop-up again).
class PopUpPanel : public UI_Ctrl {
public:
    static constexpr const char* kCancelButton = "cancelButton";
    static constexpr const char* kOkButton = "okButton";
    static constexpr const char* kOkMark = "mark";

    engine::Handle<engine::Image> bg;
    engine::Handle<engine::Image> target;
    engine::Handle<engine::Text> hint;
    engine::Handle<engine::GameObject> cancelButton;
    engine::Handle<engine::GameObject> okButton;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> count;
    engine::Handle<engine::GameObject> nativeAd;
    EventCallBack cancelCallBack;
    EventCallBack okCallBack;

    // A message: HINT with OK and cancel, RADIO with the OK mark too.
    void ShowHint(PopUpType popUIType, const std::string& hintText, EventCallBack cancel, EventCallBack ok);
    // An item icon with "x<count>" and OK (IMG only).
    void ShowIcon(PopUpType popUIType, const std::string& skin, int itemCount, EventCallBack cancel,
                  EventCallBack ok);
    void OnButtonClick(const std::string& buttonName);
    void SetNativeAdActive(bool isActive);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Takes the callbacks and hides every optional part.
    void ClearView(EventCallBack cancel, EventCallBack ok);
    void Close(EventCallBack& callBack);
    engine::GameObject* OkMark() const;
    bool closing = false;
};
