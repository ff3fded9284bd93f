#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIComponents.h"

#include <array>
#include <vector>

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

    RectTransform();
    ~RectTransform() override;
    // The transform as a RectTransform, or none when it is a plain one (every RectTransform is listed
    // from its construction to its destruction).
    static RectTransform* From(Transform* transform);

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

    // The parent as a RectTransform (none under a plain transform or at the root).
    RectTransform* RectParent() const;
    // One entry per child in child order: the child as a RectTransform, none for a plain transform.
    const std::vector<RectTransform*>& ChildRects() const;
    // Calls visit(child, child as a RectTransform or none) for each child of t in order; `rect` is t
    // itself as a RectTransform (none for a plain one, whose children are looked up one by one).
    template <class Visit> static void EachChild(Transform* t, RectTransform* rect, Visit visit) {
        if (rect) {
            const std::vector<RectTransform*>& rects = rect->ChildRects();
            for (size_t i = 0; i < rects.size(); ++i)
                visit(rects[i] ? rects[i] : t->GetChild(static_cast<int>(i)), rects[i]);
            return;
        }
        for (int i = 0; i < t->ChildCount(); ++i) {
            Transform* child = t->GetChild(i);
            visit(child, RectTransform::From(child));
        }
    }
    // The UI components of this object (see UIComponents).
    const UIComponents& Components() const;

    // The RectTransform of a component's object, looked up once (the transform of an object never
    // changes) and kept by the component.
    class Of {
    public:
        RectTransform* Get(const Component* component) const;

    private:
        mutable RectTransform* rect = nullptr;
        mutable bool known = false;
    };

protected:
    // Under a new parent the anchoredPosition is kept unless the world position is to stay.
    void OnParentChanged(Transform* oldParent, bool worldPositionStays) override;

private:
    // Keeps anchoredPosition after the parent rectangle changed from oldParentRect.
    void KeepAnchoredPositionUnder(const engine::Rect& oldParentRect);
    engine::Rect ParentRect() const;
    engine::Rect RectFor(const engine::Rect& parentRect) const;
    Vector2 ReferencePoint(const engine::Rect& parentRect) const;
    // `change` edits copies of anchorMin, anchorMax, pivot and sizeDelta.
    template <class Change> void ChangeKeepingAnchoredPosition(Change change);
    // Stores them; a change to any ends every cached rectangle (they depend on the parents').
    void SetGeometry(Vector2 min, Vector2 max, Vector2 newPivot, Vector2 delta);
    void ChildrenFollow(const engine::Rect& oldRect);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    // Caches checked against the live hierarchy on each use (pointer and instance id, as an address
    // may be reused after a destruction).
    mutable const Transform* seenParent = nullptr;
    mutable int seenParentId = 0;
    mutable RectTransform* rectParent = nullptr;
    mutable std::vector<const Transform*> seenChildren;
    mutable std::vector<int> seenChildIds;
    mutable std::vector<RectTransform*> childRects;
    static inline unsigned geometryGeneration = 1;
    mutable engine::Rect cachedRect;
    mutable unsigned rectGeneration = 0;
    mutable UIComponents components;
    mutable unsigned componentsGeneration = 0;
};

} // namespace engine
