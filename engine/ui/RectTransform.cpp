/*
 * Computes rectangles from anchors, pivot, sizeDelta and the parent's rectangle, and keeps
 * positions consistent when these change. The stored position is the local one; the anchored
 * position is derived from it and a reference point in the parent. A change of geometry or parent
 * therefore reads the old state first, applies the change, rewrites the local position and then
 * lets the children follow. Parents, children, components and rectangles are cached and checked
 * against instance ids or generation counters on each read.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

#include <unordered_set>

namespace engine {

namespace {

Rect RectOf(const RectTransform* rect) {
    // Without a rectangle as parent the anchors add nothing, so the size is sizeDelta alone.
    return rect ? rect->GetRect() : Rect{0, 0, 0, 0};
}

// Never freed: rectangles may outlive the statics of this file at exit.
std::unordered_set<const Transform*>& AllRects() {
    static auto* rects = new std::unordered_set<const Transform*>;
    return *rects;
}

} // namespace

RectTransform::RectTransform() {
    AllRects().insert(this);
}

RectTransform::~RectTransform() {
    AllRects().erase(this);
}

RectTransform* RectTransform::From(Transform* transform) {
    // Looks up the address without touching the object, so null simply gives null.
    return AllRects().contains(transform) ? static_cast<RectTransform*>(transform) : nullptr;
}

RectTransform* RectTransform::RectParent() const {
    Transform* parent = Parent();
    // The id is compared as well because a new transform can occupy a destroyed one's address.
    if (parent != seenParent || (parent && parent->GetInstanceID() != seenParentId)) {
        seenParent = parent;
        seenParentId = parent ? parent->GetInstanceID() : 0;
        rectParent = From(parent);
    }
    return rectParent;
}

const std::vector<RectTransform*>& RectTransform::ChildRects() const {
    const size_t count = static_cast<size_t>(ChildCount());
    bool same = count == seenChildren.size();
    for (size_t i = 0; same && i < count; ++i) {
        const Transform* child = GetChild(static_cast<int>(i));
        same = child == seenChildren[i] && child->GetInstanceID() == seenChildIds[i];
    }
    if (same) return childRects;
    seenChildren.clear();
    seenChildIds.clear();
    childRects.clear();
    for (size_t i = 0; i < count; ++i) {
        Transform* child = GetChild(static_cast<int>(i));
        seenChildren.push_back(child);
        seenChildIds.push_back(child->GetInstanceID());
        // Plain transforms leave a null entry, so indices match GetChild and callers must test
        // each element.
        childRects.push_back(From(child));
    }
    return childRects;
}

const UIComponents& RectTransform::Components() const {
    if (componentsGeneration != UIComponents::Generation()) {
        components.Collect(GetGameObject());
        componentsGeneration = UIComponents::Generation();
    }
    return components;
}

RectTransform* RectTransform::Of::Get(const Component* component) const {
    // The first answer is kept, even a null one, so the first call has to come after the component
    // is attached.
    if (!known) {
        rect = From(component->GetTransform());
        known = true;
    }
    return rect;
}

Rect RectTransform::ParentRect() const {
    return RectOf(RectParent());
}

Rect RectTransform::RectFor(const Rect& parentRect) const {
    // In a parent 200 wide, anchors 0.25 and 0.75 with a sizeDelta of 10 give 200 * 0.5 + 10 =
    // 110. The origin is the pivot, so a pivot of 0.5 puts x at -55.
    const Vector2 size = Vector2::Scale(parentRect.Size(), anchorMax - anchorMin) + sizeDelta;
    return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::ReferencePoint(const Rect& parentRect) const {
    // The point between the anchors at the pivot's fraction, in the parent's space: anchors 0.25
    // and 0.75 with pivot 0.5 give 0.5, which is x = 0 in a parent spanning -100 to 100.
    const Vector2 anchor = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return parentRect.Position() + Vector2::Scale(parentRect.Size(), anchor);
}

Rect RectTransform::GetRect() const {
    // SetGeometry and OnParentChanged advance geometryGeneration, which makes the cached rectangle
    // stale.
    if (rectGeneration != geometryGeneration) {
        cachedRect = RectFor(ParentRect());
        rectGeneration = geometryGeneration;
    }
    return cachedRect;
}

void RectTransform::SetGeometry(Vector2 min, Vector2 max, Vector2 newPivot, Vector2 delta) {
    // Setting the same values again must not advance the generation, or cached rectangles would be
    // recomputed for nothing.
    if (Vector2::Exact(min, anchorMin) && Vector2::Exact(max, anchorMax) && Vector2::Exact(newPivot, pivot) &&
        Vector2::Exact(delta, sizeDelta))
        return;
    anchorMin = min;
    anchorMax = max;
    pivot = newPivot;
    sizeDelta = delta;
    ++geometryGeneration;
}

Vector2 RectTransform::AnchoredPosition() const {
    const Vector3 local = LocalPosition();
    return Vector2{local.x, local.y} - ReferencePoint(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    const Vector2 p = ReferencePoint(ParentRect()) + v;
    SetLocalPosition(Vector3{p.x, p.y, LocalPosition().z});
}

template <class Change> void RectTransform::ChangeKeepingAnchoredPosition(Change change) {
    // Both are read before the change, since the new anchors, pivot or size move the reference
    // point and the rectangle. ChildrenFollow comes last, as it compares the old rectangle with
    // the new one.
    const Vector2 anchored = AnchoredPosition();
    const Rect oldRect = GetRect();
    Vector2 min = anchorMin, max = anchorMax, newPivot = pivot, delta = sizeDelta;
    change(min, max, newPivot, delta);
    SetGeometry(min, max, newPivot, delta);
    SetAnchoredPosition(anchored);
    ChildrenFollow(oldRect);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    ChangeKeepingAnchoredPosition([&](Vector2& min, Vector2&, Vector2&, Vector2&) { min = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    ChangeKeepingAnchoredPosition([&](Vector2&, Vector2& max, Vector2&, Vector2&) { max = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    ChangeKeepingAnchoredPosition([&](Vector2& newMin, Vector2& newMax, Vector2&, Vector2&) {
        newMin = min;
        newMax = max;
    });
}
void RectTransform::SetPivot(Vector2 v) {
    ChangeKeepingAnchoredPosition([&](Vector2&, Vector2&, Vector2& newPivot, Vector2&) { newPivot = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    ChangeKeepingAnchoredPosition([&](Vector2&, Vector2&, Vector2&, Vector2& delta) { delta = v; });
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(sizeDelta, pivot);
}
Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta, Vector2::one() - pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves the lower left corner and leaves the upper right one in place. With sizeDelta 100,
    // pivot 0.5 and anchored position 0, going from -50 to -30 gives an offset of 20, a sizeDelta
    // of 80 and a position of 10, so OffsetMax stays 50.
    const Vector2 offset = v - OffsetMin();
    const Vector2 anchored = AnchoredPosition();
    SetSizeDelta(sizeDelta - offset);
    SetAnchoredPosition(anchored + Vector2::Scale(offset, Vector2::one() - pivot));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - OffsetMax();
    const Vector2 anchored = AnchoredPosition();
    SetSizeDelta(sizeDelta + offset);
    // The mirror case: shifting by the pivot's share of the growth keeps OffsetMin where it was.
    SetAnchoredPosition(anchored + Vector2::Scale(offset, pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const Vector2 parentSize = ParentRect().Size();
    Vector2 delta = sizeDelta;
    // RectFor solved for sizeDelta: a size of 150 in a parent of 200 with anchors half the parent
    // apart needs 50.
    delta[i] = size - parentSize[i] * (anchorMax[i] - anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    // Y grows upwards, so the top is the far end, like the right.
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 min = anchorMin;
    Vector2 max = anchorMax;
    min[i] = anchor;
    max[i] = anchor;
    Vector2 delta = sizeDelta;
    delta[i] = size;
    Vector2 anchored = AnchoredPosition();
    // For the right edge, inset 10, size 50 and pivot 0.5 give -10 - 25 = -35, which puts the
    // rectangle's right side 10 inside the parent's. The other axis keeps its anchored position.
    anchored[i] = fromEnd ? -inset - size * (1.0f - pivot[i]) : inset + size * pivot[i];
    const Rect oldRect = GetRect();
    SetGeometry(min, max, pivot, delta);
    SetAnchoredPosition(anchored);
    ChildrenFollow(oldRect);
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
    const Rect r = GetRect();
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    // Order: lower left, upper left, upper right, lower right.
    return {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    std::array<Vector3, 4> corners = LocalCorners();
    for (Vector3& c : corners)
        c = TransformPoint(c);
    return corners;
}

void RectTransform::OnParentChanged(Transform* oldParent, bool worldPositionStays) {
    // Advanced first, so that the rectangles read below are computed under the new parent.
    ++geometryGeneration;
    if (!worldPositionStays) KeepAnchoredPositionUnder(RectOf(From(oldParent)));
}

void RectTransform::KeepAnchoredPositionUnder(const Rect& oldParentRect) {
    const Vector3 local = LocalPosition();
    // The local position still belongs to the old parent rectangle, so the anchored position has
    // to be derived from that one. SetAnchoredPosition then applies it to the current one.
    const Vector2 anchored = Vector2{local.x, local.y} - ReferencePoint(oldParentRect);
    const Rect oldRect = RectFor(oldParentRect);
    SetAnchoredPosition(anchored);
    ChildrenFollow(oldRect);
}

void RectTransform::ChildrenFollow(const Rect& oldRect) {
    // Ends the recursion: children depend only on this rectangle, so if it is unchanged nothing
    // below has to move.
    if (oldRect == GetRect()) return;
    for (RectTransform* child : ChildRects()) {
        if (child) child->KeepAnchoredPositionUnder(oldRect);
    }
}

} // namespace engine
