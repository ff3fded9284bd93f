/*
 * Moves the content in response to drags, the wheel and the normalised setters, and lets it coast
 * or spring back afterwards. Pointer handlers move it at once; LateUpdate does the coasting and
 * measures the drag velocity it starts from. Edge handling rests on CalculateOffset, which
 * compares content and view bounds in the view's local space. OnDrag needs the start points stored
 * by OnBeginDrag. Paths that move the content end in NotifyIfMoved, which decides whether
 * onValueChanged is raised.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Gives the part of an overshoot that stays visible, levelling off towards viewSize. An overshoot
// of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float overStretching, float viewSize) {
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::Sign(overStretching);
}

Vector2 Position2(const RectTransform* rect) {
    const Vector3 p = rect->LocalPosition();
    return {p.x, p.y};
}

} // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return rect.Get(this);
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = View();
    return view ? view->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* view = View();
    if (!c || !view) return Rect{};
    const auto corners = c->WorldCorners();
    const Vector3 a = view->InverseTransformPoint(corners[0]);
    const Vector3 b = view->InverseTransformPoint(corners[2]);
    Rect bounds =
        Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    // Content smaller than the view counts as the view's size, kept around its pivot.
    const Rect view2 = ViewBounds();
    const Vector2 pivot = c->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float size = bounds.Size()[axis], viewSize = view2.Size()[axis];
        if (size >= viewSize) continue;
        // The added length is split by the pivot: content 60 wide in a view of 100 with pivot 0.5
        // has its left edge moved out by 20. Without this, small content would show a gap on both
        // sides in CalculateOffset.
        const float grow = viewSize - size;
        if (axis == 0) {
            bounds.x -= grow * pivot.x;
            bounds.width = viewSize;
        } else {
            bounds.y -= grow * pivot.y;
            bounds.height = viewSize;
        }
    }
    return bounds;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    bounds.x += delta.x;
    bounds.y += delta.y;
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        // A gap at the lower edge gives a negative offset, one at the upper edge a positive one.
        // With the view at 0 to 100 and the content at -150 to 50, the offset is 50.
        const float min = bounds.Min()[axis], max = bounds.Max()[axis];
        if (min > view.Min()[axis])
            offset[axis] = view.Min()[axis] - min;
        else if (max < view.Max()[axis])
            offset[axis] = view.Max()[axis] - max;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 current = Position2(c);
    // A locked axis keeps its current coordinate, whatever the caller worked out.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (Vector2::Exact(position, current)) return;
    c->SetLocalPosition(Vector3{position.x, position.y, c->LocalPosition().z});
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        if (hidden <= 0) {
            // With nothing hidden there is no range to divide by, so the result is one end or the
            // other; 0.001 absorbs rounding.
            result[axis] = view.Min()[axis] > bounds.Min()[axis] + 0.001f ? 1.0f : 0.0f;
        } else {
            result[axis] = (view.Min()[axis] - bounds.Min()[axis]) / hidden;
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // Inverse of NormalizedPosition: with 200 hidden, 0.25 puts the content's lower edge 50 below
    // the view's. The value is not clamped, so one outside 0 to 1 goes past the edge.
    const float targetMin = view.Min()[axis] - value * hidden;
    Vector3 local = c->LocalPosition();
    const float moved = (axis == 0 ? local.x : local.y) + targetMin - bounds.Min()[axis];
    if (std::fabs(moved - (axis == 0 ? local.x : local.y)) < 0.01f) return;
    (axis == 0 ? local.x : local.y) = moved;
    c->SetLocalPosition(local);
    // Leftover velocity would carry the content away from the position just set.
    velocity[axis] = 0;
    NotifyIfMoved();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* view = View();
    if (!IsActiveAndEnabled() || !view || !content) return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(view, data.position, nullptr);
    if (!local) return;
    pointerStartLocal = *local;
    contentStartPosition = Position2(content.Get());
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* view = View();
    if (!dragging || !IsActiveAndEnabled() || !view || !content) return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(view, data.position, nullptr);
    if (!local) return;
    // Measured from the start of the drag, not from the last event, so the edge corrections below
    // do not add up.
    Vector2 position = contentStartPosition + (*local - pointerStartLocal);
    const Vector2 offset = CalculateOffset(position - Position2(content.Get()));
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Rect viewRect = ViewBounds();
        // The position already sits at the edge here; taking back the damped overshoot lets
        // elastic content stretch past it, while clamped content stops.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewRect.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewRect.height);
    }
    SetContentPosition(position);
    NotifyIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content) return;
    Vector2 delta = data.scrollDelta;
    delta.y = -delta.y;
    // When only one axis can move, the larger wheel component drives it, so a sideways wheel still
    // scrolls a vertical list.
    if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    Vector2 position = Position2(content.Get()) + delta * scrollSensitivity;
    // Elastic content may overshoot here; LateUpdate then springs it back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - Position2(content.Get()));
    SetContentPosition(position);
    NotifyIfMoved();
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = Vector2::zero();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime;
    const Vector2 offset = CalculateOffset(Vector2::zero());
    if (!dragging && (offset.SqrMagnitude() > 0 || velocity.SqrMagnitude() > 0) && dt > 0) {
        Vector2 position = Position2(c);
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity[axis];
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                   elasticity, Mathf::Infinity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                velocity[axis] = speed;
            } else if (inertia) {
                // Raising the rate to the power dt makes the decay independent of the frame rate:
                // at 0.135, a velocity of 1000 falls to 135 after one second.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity[axis]) < 1) velocity[axis] = 0;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - Position2(c));
        SetContentPosition(position);
    }
    if (dragging && inertia && dt > 0) {
        // Must run before lastFramePosition is overwritten below. The blend evens out jerky drags:
        // with dt at 0.02, a fifth of the new velocity is taken.
        const Vector2 newVelocity = (Position2(c) - lastFramePosition) / dt;
        velocity = Vector2::Lerp(velocity, newVelocity, dt * 10);
    }
    lastFramePosition = Position2(c);
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 now = Position2(c);
    if (hasPrevious && Vector2::Exact(now, previousPosition)) return;
    const bool first = !hasPrevious;
    // Stored before the event, so a listener that moves the content again is compared with this
    // position. The first call only records a baseline and raises nothing.
    previousPosition = now;
    hasPrevious = true;
    if (!first) onValueChanged.Invoke(NormalizedPosition());
}

} // namespace engine
