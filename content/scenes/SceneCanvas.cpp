#include "content/scenes/SceneCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace SceneCanvas {

engine::GameObject* Create() {
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    // Landscape phones differ in width: the height keeps the reference size, wider screens spread out.
    canvas->AddComponent<engine::Canvas>()->matchWidthOrHeight = 1;
    return canvas;
}

} // namespace SceneCanvas
