/*
 * Joins a camera to a RawImage through one render texture, which later cameras reuse.
 */
#include "game/ui/CameraPicture.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void CameraPicture::Show(engine::Camera* camera) {
    auto* image = GetGameObject()->GetComponent<engine::RawImage>();
    if (!camera || !image) return;
    // Sized once, at the first Show. A picture of 200 by 300 units gets 300 by 450 pixels; max
    // keeps an empty one at 1 by 1.
    if (!texture) {
        const engine::Rect rect = dynamic_cast<engine::RectTransform*>(GetTransform())->GetRect();
        texture = engine::RenderTexture::Create(std::max(1, static_cast<int>(rect.width * kSharpness)),
                                                std::max(1, static_cast<int>(rect.height * kSharpness)));
    }
    camera->targetTexture = texture;
    image->texture = texture->Handle();
    shown = camera;
}
