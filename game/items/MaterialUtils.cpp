/*
 * Switches an object's 3D outline by pairing one effect on the main camera with outline components
 * on the object and its direct children. Missing components are added when switching on and merely
 * disabled when switching off. The camera effect is shared, so its state applies to every outlined
 * object.
 */
#include "game/items/MaterialUtils.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"

using engine::GameObject;

namespace {

void SwitchOutlineEffect(bool on) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    auto* effect = camera->GetComponent<engine::OutlineEffect>();
    if (!effect && on) effect = camera->GetGameObject()->AddComponent<engine::OutlineEffect>();
    if (effect) effect->SetEnabled(on);
}

// go itself, then its direct children.
template <class F> void ForSelfAndChildren(GameObject* go, F&& f) {
    f(go);
    engine::Transform* transform = go->GetTransform();
    for (int i = 0; i < transform->ChildCount(); ++i)
        f(transform->GetChild(i)->GetGameObject());
}

} // namespace

void MaterialUtils::Awake() {
    if (!instance) instance = this;
}

void MaterialUtils::OnDestroy() {
    // Only the registered object clears the instance, so destroying a duplicate leaves it intact.
    if (instance == this) instance.Reset();
}

void MaterialUtils::Add3DOutline(GameObject* go) {
    if (!go) return;
    SwitchOutlineEffect(true);
    ForSelfAndChildren(go, [](GameObject* part) {
        auto* outline = part->GetComponent<engine::Outline>();
        // Parts without a mesh renderer get no new outline.
        if (!outline && part->GetComponent<engine::MeshRenderer>())
            outline = part->AddComponent<engine::Outline>();
        if (outline) outline->SetEnabled(true);
    });
}

void MaterialUtils::Remove3DOutline(GameObject* go) {
    // Runs before the null check, so a null go still turns the camera effect off.
    SwitchOutlineEffect(false);
    if (!go) return;
    ForSelfAndChildren(go, [](GameObject* part) {
        if (auto* outline = part->GetComponent<engine::Outline>()) outline->SetEnabled(false);
    });
}
