#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Sizes its own rectangle to the minimum or preferred size of its content (a text, an image, a layout
// group) along each axis it fits.
class ContentSizeFitter : public Behaviour, public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool ControlsSelf() const override { return true; }
    void AddInputs(LayoutInputs& inputs) const override;

private:
    void Fit(int axis);

    RectTransform::Of rect;
};

} // namespace engine
