#include "engine/ui/UIDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace engine {

namespace {

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->XMin(), b.XMin()), y0 = std::max(a->YMin(), b.YMin());
    const float x1 = std::max(x0, std::min(a->XMax(), b.XMax())),
                y1 = std::max(y0, std::min(a->YMax(), b.YMax()));
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

bool Clips(const GameObject* object) {
    auto* mask = object->GetComponent<Mask>();
    auto* rectMask = object->GetComponent<RectMask2D>();
    return (mask && mask->Enabled()) || (rectMask && rectMask->Enabled());
}

void Walk(Transform* t, std::optional<Rect> clip, bool includeHidden, std::vector<UIDrawItem>& out) {
    GameObject* object = t->GetGameObject();
    if (!object->ActiveInHierarchy()) return;
    auto* mask = object->GetComponent<Mask>();
    const bool hideOwn = mask && mask->Enabled() && !mask->showMaskGraphic && !includeHidden;
    for (Graphic* graphic : object->GetComponents<Graphic>()) {
        if (graphic->Enabled() && !hideOwn) out.push_back({graphic, clip});
    }
    if (auto* rect = dynamic_cast<RectTransform*>(t); rect && Clips(object))
        clip = Intersect(clip, RectTransformUtility::ScreenBounds(rect));
    for (int i = 0; i < t->ChildCount(); ++i)
        Walk(t->GetChild(i), clip, includeHidden, out);
}

} // namespace

std::vector<UIDrawItem> UIDrawList::Collect(bool includeHiddenMaskGraphics) {
    std::vector<UIDrawItem> items;
    Collect(items, includeHiddenMaskGraphics);
    return items;
}

void UIDrawList::Collect(std::vector<UIDrawItem>& out, bool includeHiddenMaskGraphics) {
    out.clear();
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        Walk(canvas->GetTransform(), std::nullopt, includeHiddenMaskGraphics, out);
    }
}

} // namespace engine
