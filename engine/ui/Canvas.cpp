/*
 * Scales and places overlay canvases to match the screen, and keeps a registry of enabled canvases
 * from which the two listing functions pick overlay or world-space ones. The registry holds plain
 * pointers, so a canvas has to be taken out before it goes away.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Canvas::ScaleFactor() const {
    const float w = static_cast<float>(Screen::width) / referenceResolution.x;
    const float h = static_cast<float>(Screen::height) / referenceResolution.y;
    // A zero screen size has no logarithm, so the scale falls back to 1.
    if (w <= 0 || h <= 0) return 1.0f;
    // Averaging logarithms treats doubling and halving evenly: ratios 2 and 1 at a match of 0.5
    // give 2^0.5, about 1.41.
    const float logScale = std::log2(w) * (1.0f - matchWidthOrHeight) + std::log2(h) * matchWidthOrHeight;
    return std::pow(2.0f, logScale);
}

void Canvas::FitToScreen() {
    RectTransform* own = rect.Get(this);
    if (!own) return;
    const float scale = ScaleFactor();
    // Size times scale gives back the screen size in pixels.
    const Vector2 size{static_cast<float>(Screen::width) / scale, static_cast<float>(Screen::height) / scale};
    const Vector3 scale3{scale, scale, 1.0f};
    // The setters below run only on a difference, since EventSystem::Process calls this
    // repeatedly.
    if (!Vector3::Exact(own->LocalScale(), scale3)) own->SetLocalScale(scale3);
    if (!(own->AnchorMin() == Vector2::zero()) || !(own->AnchorMax() == Vector2::zero()))
        own->SetAnchors(Vector2::zero(), Vector2::zero());
    if (!(own->Pivot() == Vector2{0.5f, 0.5f})) own->SetPivot({0.5f, 0.5f});
    if (!Vector2::Exact(own->SizeDelta(), size)) own->SetSizeDelta(size);
    const Vector3 centre{static_cast<float>(Screen::width) / 2, static_cast<float>(Screen::height) / 2, 0};
    if (!Vector3::Exact(own->Position(), centre)) own->SetPosition(centre);
}

void Canvas::Awake() {
    // Canvases placed under other objects are world-space ones, sized by their builder.
    if (!GetTransform()->Parent()) FitToScreen();
}

void Canvas::OnEnable() {
    Registry().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

void Canvas::OnDestroy() {
    // Erasing a canvas that OnDisable already removed does nothing.
    std::erase(Registry(), this);
}

std::vector<Canvas*>& Canvas::Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Registry())
        if (!canvas->worldSpace && !canvas->GetTransform()->Parent()) canvases.push_back(canvas);
    // Creation order within a sorting order, as the hierarchy lists them.
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // Instance ids break ties, which std::sort alone would leave in no particular order.
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return canvases;
}

std::vector<Canvas*> Canvas::WorldCanvases() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Registry())
        if (canvas->worldSpace && canvas->GetGameObject()->ActiveInHierarchy()) canvases.push_back(canvas);
    return canvases;
}

} // namespace engine
