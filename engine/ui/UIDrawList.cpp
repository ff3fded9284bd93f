/*
 * Flattens the canvas trees into one list of graphics in draw order, each with its clip rectangle
 * and, for world canvases, a map to the screen. Collect picks and orders the canvases, and Walk
 * goes down each tree, handing the clip from parent to child. World canvases are added before the
 * others, so they end up underneath.
 */
#include "engine/ui/UIDrawList.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// No clip yet means b alone. Rectangles that miss each other give an empty one, not a negative
// size: spans 0 to 10 and 20 to 30 give x0 = 20 and x1 = max(20, 10) = 20.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->XMin(), b.XMin()), y0 = std::max(a->YMin(), b.YMin());
    const float x1 = std::max(x0, std::min(a->XMax(), b.XMax())),
                y1 = std::max(y0, std::min(a->YMax(), b.YMax()));
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// A RectTransform answers from its cached components; a plain transform is looked up afresh.
void Walk(Transform* t, RectTransform* rect, std::optional<Rect> clip, bool includeHidden,
          const std::optional<Matrix4x4>& toScreen, std::vector<UIDrawItem>& out) {
    // An inactive object ends the walk here, so its whole subtree is left out.
    if (!t->GetGameObject()->ActiveInHierarchy()) return;
    auto own = [&](const UIComponents& parts) {
        const bool hideOwn =
            parts.mask && parts.mask->Enabled() && !parts.mask->showMaskGraphic && !includeHidden;
        for (Graphic* graphic : parts.graphics) {
            if (graphic->Enabled() && !hideOwn) out.push_back({graphic, clip, toScreen});
        }
        // Narrowed after the object's own graphics are listed, so a mask clips its children but
        // not itself. clip is this call's own copy, so siblings keep the parent's.
        if (rect && parts.Clips()) clip = Intersect(clip, RectTransformUtility::ScreenBounds(rect));
    };
    if (rect) {
        own(rect->Components());
    } else {
        UIComponents plain;
        plain.Collect(t->GetGameObject());
        own(plain);
    }
    RectTransform::EachChild(t, rect, [&](Transform* child, RectTransform* childRect) {
        Walk(child, childRect, clip, includeHidden, toScreen, out);
    });
}

void Walk(Canvas* canvas, bool includeHidden, const std::optional<Matrix4x4>& toScreen,
          std::vector<UIDrawItem>& out) {
    Walk(canvas->GetTransform(), canvas->GetRectTransform(), std::nullopt, includeHidden, toScreen, out);
}

} // namespace

std::vector<UIDrawItem> UIDrawList::Collect(bool includeHiddenMaskGraphics) {
    std::vector<UIDrawItem> items;
    Collect(items, includeHiddenMaskGraphics);
    return items;
}

void UIDrawList::Collect(std::vector<UIDrawItem>& out, bool includeHiddenMaskGraphics, const Camera* camera) {
    out.clear();
    if (camera) {
        std::vector<std::pair<float, Canvas*>> seen;
        for (Canvas* canvas : Canvas::WorldCanvases()) {
            const Vector3 at = camera->WorldToScreenPoint(canvas->GetTransform()->Position());
            if (at.z > camera->nearClipPlane && at.z < camera->farClipPlane) seen.emplace_back(at.z, canvas);
        }
        // Farthest first, so nearer canvases are drawn over them; the stable sort keeps the
        // WorldCanvases order at equal depth.
        std::stable_sort(seen.begin(), seen.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [depth, canvas] : seen)
            if (auto toScreen = ScreenMapAt(*camera, canvas->GetTransform()->Position()))
                Walk(canvas, includeHiddenMaskGraphics, toScreen, out);
    }
    for (Canvas* canvas : Canvas::ActiveCanvases())
        Walk(canvas, includeHiddenMaskGraphics, std::nullopt, out);
}

std::optional<Matrix4x4> UIDrawList::ScreenMapAt(const Camera& camera, Vector3 point) {
    const Vector3 origin = camera.WorldToScreenPoint(point);
    if (origin.z <= camera.nearClipPlane) return std::nullopt;
    // Screen pixels per world unit along each world axis, measured a centimetre away.
    constexpr float kStep = 0.01f;
    Matrix4x4 map = Matrix4x4::identity();
    Vector3 offset = Vector3::zero();
    const Vector3 axes[] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int i = 0; i < 3; ++i) {
        // Only x and y are kept, so the map drops depth and every mapped point gets z = 0.
        const Vector3 d = (camera.WorldToScreenPoint(point + axes[i] * kStep) - origin) / kStep;
        map.SetColumn(i, {d.x, d.y, 0, 0});
        offset = offset + Vector3(d.x, d.y, 0) * (i == 0 ? point.x : i == 1 ? point.y : point.z);
    }
    // Chosen so that the point itself lands exactly on origin. With the point at x = 2, 100 pixels
    // per unit along x alone and origin.x = 500, the offset is 200 and the column holds 300; 300 +
    // 2 × 100 is 500 again.
    map.SetColumn(3, {origin.x - offset.x, origin.y - offset.y, 0, 1});
    return map;
}

} // namespace engine
