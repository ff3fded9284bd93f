#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {

// A screen-space overlay root for UI. Its rectangle covers the screen; world units below it are screen
// pixels (origin bottom left). Scales with the screen from the reference resolution, blending the width
// and height ratios by `matchWidthOrHeight` (0 width, 1 height) on a logarithmic scale.
// A world-space canvas (`worldSpace`, anywhere in the hierarchy) keeps its own rectangle in the world
// instead: it is drawn where the main camera sees it, beneath the overlays, and takes no pointer hits.
class Canvas : public Behaviour {
public:
    Vector2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0; // higher draws later, on top
    bool worldSpace = false;

    float ScaleFactor() const;
    RectTransform* GetRectTransform() const { return rect.Get(this); }
    // Fits the canvas rectangle to the current screen size.
    void FitToScreen();

    // Enabled overlay canvases on active root objects, in draw order.
    static std::vector<Canvas*> ActiveCanvases();
    // Enabled world-space canvases active in the hierarchy, in the order they were enabled.
    static std::vector<Canvas*> WorldCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Enabled and active canvases, kept as they change so that the per-frame UI passes do not scan
    // every object of the scene.
    static std::vector<Canvas*>& Registry();

    RectTransform::Of rect;
};

} // namespace engine
