/*
 * Derives a graphic's drawn colour and decides whether a screen point hits it, by its rectangle
 * first and then by the filters up its hierarchy.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

Canvas* Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

Color Graphic::DrawColor() const {
    return Color{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

// raycastTarget plays no part here; an object without a RectTransform is never hit.
bool Graphic::Raycast(Vector2 screenPoint, Camera* camera) {
    RectTransform* rect = GetRectTransform();
    if (!rect || !Enabled() || !GetGameObject()->ActiveInHierarchy()) return false;
    if (!RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, camera)) return false;
    // Starts at the graphic's own object and ends at the first refusal. A disabled filter is
    // skipped, while one that is not a Behaviour is always asked.
    for (Transform* t = rect; t; t = t->Parent()) {
        for (RaycastFilter* filter : t->GetGameObject()->GetComponents<RaycastFilter>()) {
            auto* behaviour = dynamic_cast<Behaviour*>(filter);
            if (behaviour && !behaviour->Enabled()) continue;
            if (!filter->IsRaycastLocationValid(screenPoint, camera)) return false;
        }
    }
    return true;
}

} // namespace engine
