#pragma once

#include "engine/ui/UIComponents.h"

namespace engine {

// What a component tells layouts about the size its object wants. Negative values mean "no opinion".
// Among several components on one object the highest priority with an opinion wins.
class LayoutElementSource : UIComponents::Listed {
public:
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
    // Lets the component compute its sizes from its children before anyone reads them.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual ~LayoutElementSource() = default;
};

} // namespace engine
