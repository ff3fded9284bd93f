/*
 * Decides whether a pointer hits a graphic, running the cheap checks on the graphic itself before
 * walking from its transform up to the root, where a single refusing raycast filter ends the test.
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
    return rect.Get(this);
}

Canvas* Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

// The product covers alpha too, so a colour alpha of 0.5 with a tint alpha of 0.5 draws at 0.25.
Color Graphic::DrawColor() const {
    return Color{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

bool Graphic::Raycast(Vector2 screenPoint, Camera* camera) {
    RectTransform* own = GetRectTransform();
    if (!own || !Enabled() || !GetGameObject()->ActiveInHierarchy()) return false;
    if (!RectTransformUtility::RectangleContainsScreenPoint(own, screenPoint, camera)) return false;
    UIComponents plain;
    RectTransform* r = own;
    // r follows t as its RectTransform, or is null on a plain transform, whose filters are then
    // collected into the local list.
    for (Transform* t = own; t; t = t->Parent()) {
        // Only above a plain transform is the kind of the next one looked up.
        if (r != t) r = RectTransform::From(t);
        if (!r) plain.Collect(t->GetGameObject());
        for (const auto& filter : r ? r->Components().filters : plain.filters) {
            if (filter.Live() && !filter.component->IsRaycastLocationValid(screenPoint, camera)) return false;
        }
        if (r) r = r->RectParent();
    }
    return true;
}

} // namespace engine
