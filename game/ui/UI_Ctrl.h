#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/core/EventCallBack.h"

#include <map>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
} // namespace engine

class UIManager;

// Base of the game's panels: common set-up, the open and close animations, button dimming and
// red-point badges. A panel calls Init() when it is shown; a derived OnDisable must call this one,
// which clears the game scene's open-panel mark.
class UI_Ctrl : public engine::Behaviour {
public:
    engine::Handle<UIManager> uiManager;
    // Red-point badges by the name of the button they sit on.
    std::map<std::string, engine::Handle<engine::GameObject>> redPointDic;

    // Takes the manager, draws the panel on top and, in the game scene, marks that a panel other than
    // the HUD is open.
    void Init();
    // panel: the backdrop image (normally on the panel's root object), activated here; scaleImg: the
    // window that scales in. callBack runs when the window has scaled in.
    void PlayUIStartAnim(engine::Image* panel, engine::Image* scaleImg, EventCallBack callBack = {});
    // Fades the backdrop out, scales the window to 0, and deactivates the backdrop's object 0.3 s later.
    void PlayUICloseAnim(engine::Image* panel, engine::Image* scaleImg);
    void Show();
    void Hide();
    void SetTopHierarchy();
    // Interactable state with the button's direct child images and texts dimmed when off.
    static void SetButtonInteractable(engine::Button* button, bool isInteractable);
    // A see-through grey button (on) or a plain white one (off), children dimmed alike.
    static void SetButtonLucency(engine::Image* buttonImage, bool isLucency);
    // Fills redPointDic once from every "redPoint" object under root, keyed by its parent's name.
    void GetherAllRedPoint(engine::Transform* root);
    // The badge of the button `root`, or none.
    engine::GameObject* GetRedPointInDic(engine::Transform* root) const;
    // Writes count into the badge's child "Text", if it has one.
    static void SetRedPointText(engine::GameObject* redPoint, int count);
    // Writes text into the object's child "Text", if it has one.
    static void SetChildText(engine::GameObject* object, const std::string& text);

    void OnDisable() override;

private:
    bool IsHud() const;
};
