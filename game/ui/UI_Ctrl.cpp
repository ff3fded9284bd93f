/*
 * Gives panels their shared behaviour: opening, closing, dimming and badge lookup. Init brings the
 * panel to the front and raises the manager's otherPanelShow in the game scene, and OnDisable
 * lowers it again. The two animations work on the same pair of images and each first kills the
 * tweens of the other, so the latest call decides the end state. GetherAllRedPoint gathers the
 * badges into redPointDic, and GetRedPointInDic finds nothing until that has run.
 */
#include "game/ui/UI_Ctrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/ads/ADManager.h"
#include "game/core/PathData.h"
#include "game/ui/UIManager.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {

constexpr float kAnimSeconds = 0.3f;
// Opacities are written as n/255, so 180 gives about 0.71.
constexpr float kBackdropAlpha = 180.0f / 255;
constexpr float kDimImageAlpha = 60.0f / 255;
constexpr float kDimTextAlpha = 130.0f / 255;
constexpr Color kLucentButton{58.0f / 255, 58.0f / 255, 58.0f / 255, 68.0f / 255};
constexpr const char* kRedPointName = "redPoint";

void SetAlpha(engine::Graphic* graphic, float alpha) {
    graphic->color.a = alpha;
}

// Direct child images and texts at full or dimmed alpha.
void DimChildren(Transform* parent, bool dimmed) {
    // Only one level is visited: an image nested deeper keeps its alpha.
    for (int i = 0; i < parent->ChildCount(); ++i) {
        GameObject* child = parent->GetChild(i)->GetGameObject();
        if (auto* image = child->GetComponent<engine::Image>()) SetAlpha(image, dimmed ? kDimImageAlpha : 1);
        if (auto* text = child->GetComponent<engine::Text>()) SetAlpha(text, dimmed ? kDimTextAlpha : 1);
    }
}

void CollectRedPoints(Transform* node, std::map<std::string, engine::Handle<GameObject>>& found) {
    for (int i = 0; i < node->ChildCount(); ++i) {
        Transform* child = node->GetChild(i);
        // The key is the parent's name, so of two parents with the same name the one visited later
        // wins.
        if (child->GetGameObject()->name == kRedPointName)
            found[node->GetGameObject()->name] = child->GetGameObject();
        CollectRedPoints(child, found);
    }
}

} // namespace

void UI_Ctrl::Init() {
    if (!uiManager) uiManager = UIManager::instance;
    SetTopHierarchy();
    if (uiManager && !IsHud() && engine::SceneManager::ActiveSceneName() == PathData::GameSceneName)
        uiManager->otherPanelShow = true;
}

bool UI_Ctrl::IsHud() const {
    const std::string& name = GetGameObject()->name;
    // An instantiated copy carries the "(Clone)" suffix, so both spellings count as the HUD.
    return name == PathData::UIPanel_GamePanel || name == PathData::UIPanel_GamePanel + "(Clone)";
}

void UI_Ctrl::OnDisable() {
    if (UIManager::instance) UIManager::instance->otherPanelShow = false;
}

void UI_Ctrl::PlayUIStartAnim(engine::Image* panel, engine::Image* scaleImg, EventCallBack callBack) {
    // With either image missing, nothing is animated and callBack is not run.
    if (!panel || !scaleImg) return;
    // An opening during the close animation cancels it (and its pending deactivation).
    engine::Tween::KillTweensOf(panel);
    engine::Tween::KillTweensOf(scaleImg->GetTransform());
    panel->GetGameObject()->SetActive(true);
    // Full transparency is the common start for both the picture and the plain dark backdrop.
    panel->color = Color(1, 1, 1, 0);
    // The OPPO build shows picture backdrops as they are.
    const bool pictureBackdrop = ADManager::instance && ADManager::instance->isOPPO && panel->sprite;
    engine::Tween::ColorTo(panel, pictureBackdrop ? Color::white() : Color(0, 0, 0, kBackdropAlpha),
                           kAnimSeconds);
    // Set before the tween starts, so a window caught half closed grows from 0 again instead of
    // from its current size.
    scaleImg->GetTransform()->SetLocalScale(engine::Vector3::zero());
    engine::Tween::Scale(scaleImg->GetTransform(), engine::Vector3::one(), kAnimSeconds)
        ->OnComplete([callBack = std::move(callBack)] { callBack(); });
}

void UI_Ctrl::PlayUICloseAnim(engine::Image* panel, engine::Image* scaleImg) {
    if (!panel || !scaleImg) return;
    engine::Tween::KillTweensOf(panel);
    engine::Tween::KillTweensOf(scaleImg->GetTransform());
    engine::Tween::ColorTo(panel, Color::clear(), kAnimSeconds);
    // A handle is captured in place of the raw pointer because the object may be destroyed during
    // the 0.3 s; the check in the callback then skips it.
    engine::Handle<GameObject> backdrop(panel->GetGameObject());
    engine::Tween::Scale(scaleImg->GetTransform(), engine::Vector3::zero(), kAnimSeconds)
        ->OnComplete([backdrop] {
            if (backdrop) backdrop->SetActive(false);
        });
}

void UI_Ctrl::Show() {
    GetGameObject()->SetActive(true);
}

void UI_Ctrl::Hide() {
    GetGameObject()->SetActive(false);
}

void UI_Ctrl::SetTopHierarchy() {
    GetTransform()->SetAsLastSibling();
}

void UI_Ctrl::SetButtonInteractable(engine::Button* button, bool isInteractable) {
    if (!button) return;
    button->SetInteractable(isInteractable);
    DimChildren(button->GetTransform(), !isInteractable);
}

// Changes colours only: unlike SetButtonInteractable, it leaves the button's interactable state
// alone.
void UI_Ctrl::SetButtonLucency(engine::Image* buttonImage, bool isLucency) {
    if (!buttonImage) return;
    buttonImage->color = isLucency ? kLucentButton : Color::white();
    DimChildren(buttonImage->GetTransform(), isLucency);
}

void UI_Ctrl::GetherAllRedPoint(Transform* root) {
    // A filled map is kept as it is, so badges added afterwards are not picked up; an empty result
    // lets a later call search again.
    if (!root || !redPointDic.empty()) return;
    CollectRedPoints(root, redPointDic);
}

GameObject* UI_Ctrl::GetRedPointInDic(Transform* root) const {
    if (!root) return nullptr;
    auto found = redPointDic.find(root->GetGameObject()->name);
    return found == redPointDic.end() ? nullptr : found->second.Get();
}

void UI_Ctrl::SetRedPointText(GameObject* redPoint, int count) {
    SetChildText(redPoint, std::to_string(count));
}

void UI_Ctrl::SetChildText(GameObject* object, const std::string& text) {
    if (!object) return;
    if (Transform* child = object->GetTransform()->Find("Text"))
        if (auto* label = child->GetGameObject()->GetComponent<engine::Text>()) label->text = text;
}
