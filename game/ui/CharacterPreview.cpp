#include "game/ui/CharacterPreview.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Texture.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/player/PlayerCtrl.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;

namespace {

engine::Camera* PreviewCamera() {
    PlayerCtrl* player = engine::GameObject::FindObjectOfType<PlayerCtrl>();
    if (!player || !player->knapsasckCamera) return nullptr;
    return player->knapsasckCamera->GetComponent<engine::Camera>();
}

} // namespace

void CharacterPreview::OnEnable() {
    engine::Camera* camera = PreviewCamera();
    auto* image = GetGameObject()->GetComponent<engine::RawImage>();
    if (!camera || !image) return;
    if (!texture) {
        const engine::Rect rect = dynamic_cast<engine::RectTransform*>(GetTransform())->GetRect();
        texture = engine::RenderTexture::Create(std::max(1, static_cast<int>(rect.width * kSharpness)),
                                                std::max(1, static_cast<int>(rect.height * kSharpness)));
    }
    camera->targetTexture = texture;
    image->texture = texture->Handle();
    PlaceCamera();
}

void CharacterPreview::OnDrag(engine::PointerEventData& data) {
    angle = std::fmod(angle + data.delta.x * kDegreesPerPixel, 360.0f);
    PlaceCamera();
}

// Same distance and height as built, turned by the angle about the castaway's up axis.
void CharacterPreview::PlaceCamera() const {
    engine::Camera* camera = PreviewCamera();
    if (!camera) return;
    engine::Transform* t = camera->GetTransform();
    const Vector3 at = t->LocalPosition();
    const float distance = std::sqrt(at.x * at.x + at.z * at.z);
    const engine::Quaternion turn = engine::Quaternion::Euler(0, -angle, 0);
    t->SetLocalPosition(turn * Vector3(0, at.y, distance));
    t->SetLocalEulerAngles({0, 180 - angle, 0});
}
