#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Moves a content rectangle inside a viewport by dragging (also drags forwarded to it by children that
// handle the pointer themselves), with elastic or clamped edges and inertia after release.
// Positions are normalised per axis: 0 shows the left/bottom end of the content, 1 the right/top end.
// The content is expected to be a direct child of the viewport.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport; // none: the scroll rect's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    UIEvent<Vector2> onValueChanged;

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 1); }
    Vector2 Velocity() const { return velocity; }
    void StopMovement() { velocity = Vector2::zero(); }
    bool Dragging() const { return dragging; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* View() const;
    RectTransform::Of rect;
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    // How far the content must move to stop leaving empty space in the viewport.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void SetNormalizedOnAxis(float value, int axis);
    void NotifyIfMoved();

    bool dragging = false;
    Vector2 pointerStartLocal;
    Vector2 contentStartPosition;
    Vector2 velocity;
    Vector2 previousPosition;  // last position reported to onValueChanged
    Vector2 lastFramePosition; // position at the end of the last frame, for the drag velocity
    bool hasPrevious = false;
};

} // namespace engine
