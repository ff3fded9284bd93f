#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Camera;
class Canvas;

// Something drawn in a UI rectangle: a colour (with alpha) and whether it takes pointer hits.
class Graphic : public Behaviour, UIComponents::Listed {
public:
    // What the renderer draws it as, known without a type lookup.
    enum class Kind { Image, Text, RawImage, Other };

    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    // Multiplied into the colour when drawn; selectables set it for their colour transitions.
    Color tint{1, 1, 1, 1};

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;
    Color DrawColor() const;
    Kind GetKind() const { return kind; }

    // Whether a pointer at screenPoint hits this graphic: inside its rectangle, enabled on an active
    // object, and let through by every raycast filter on its object and above it.
    virtual bool Raycast(Vector2 screenPoint, Camera* camera);

    Graphic() = default;

protected:
    explicit Graphic(Kind kind) : kind(kind) {}

private:
    Kind kind = Kind::Other;
    RectTransform::Of rect;
};

} // namespace engine
