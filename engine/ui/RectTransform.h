#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>

namespace engine {

// The transform of a UI object: a rectangle placed relative to its parent's rectangle by anchors
// (fractions of the parent rectangle), a pivot (fraction of its own), the pivot's offset from the anchor
// reference point (anchoredPosition) and the size beyond the anchors' span (sizeDelta).
// The local position stays the stored value; anchoredPosition is read from it. When a parent rectangle
// changes, children keep their anchoredPosition and sizeDelta, as UI layouts expect.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    Vector2 SizeDelta() const { return sizeDelta; }
    Vector2 AnchoredPosition() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    // Both anchors at once (one rectangle change instead of two).
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (x, y the lower-left corner relative to the pivot).
    engine::Rect GetRect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors at one parent edge, inset from it by `inset`, `size` long along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;

protected:
    // Under a new parent the anchoredPosition is kept unless the world position is to stay.
    void OnParentChanged(Transform* oldParent, bool worldPositionStays) override;

private:
    static engine::Rect RectOf(const Transform* transform);
    // Keeps anchoredPosition after the parent rectangle changed from oldParentRect.
    void KeepAnchoredPositionUnder(const engine::Rect& oldParentRect);
    engine::Rect ParentRect() const;
    engine::Rect RectFor(const engine::Rect& parentRect) const;
    Vector2 ReferencePoint(const engine::Rect& parentRect) const;
    template <class Change> void ChangeKeepingAnchoredPosition(Change change);
    void ChildrenFollow(const engine::Rect& oldRect);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
};

} // namespace engine
