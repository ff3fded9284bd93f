#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutElementSource.h"

namespace engine {

// Overrides the sizes layouts read for its object (values below zero leave them to the other
// components), or takes the object out of its parent's layout altogether.
class LayoutElement : public Behaviour, public LayoutElementSource {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return 1; }
};

} // namespace engine
