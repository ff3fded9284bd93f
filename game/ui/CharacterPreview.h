#pragma once

#include "engine/ui/EventHandlers.h"
#include "game/ui/CameraPicture.h"

// The inventory's picture of the castaway: the player's preview camera draws into a texture shown by
// the RawImage on this object, and a horizontal drag on it walks the camera round the castaway.
class CharacterPreview : public CameraPicture, public engine::IDragHandler {
public:
    // Degrees of turn per pixel dragged.
    static constexpr float kDegreesPerPixel = 0.5f;

    // The camera's angle round the castaway: 0 in front of it.
    float angle = 0;

    void OnEnable() override;
    void OnDrag(engine::PointerEventData& data) override;

private:
    void PlaceCamera() const;
};
