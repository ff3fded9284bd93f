#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

#include <memory>

namespace engine {
class RenderTexture;
}

// The inventory's picture of the castaway: the player's preview camera draws into a texture shown by
// the RawImage on this object, and a horizontal drag on it walks the camera round the castaway.
class CharacterPreview : public engine::Behaviour, public engine::IDragHandler {
public:
    // Degrees of turn per pixel dragged.
    static constexpr float kDegreesPerPixel = 0.5f;
    // The texture's pixels per unit of the picture's size, for a sharp picture.
    static constexpr float kSharpness = 1.5f;

    // The camera's angle round the castaway: 0 in front of it.
    float angle = 0;

    void OnEnable() override;
    void OnDrag(engine::PointerEventData& data) override;

private:
    void PlaceCamera() const;

    std::shared_ptr<engine::RenderTexture> texture;
};
