#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElementSource.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

// A sprite (or a plain colour when it has none) drawn in the rectangle.
class Image : public Graphic, public LayoutElementSource {
public:
    Image() : Graphic(Kind::Image) {}

    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Shared with other images holding the same material; none draws with the default UI shader.
    std::shared_ptr<Material> material;
    // Consulted by the hit test after the rectangle check; false lets the point through.
    std::function<bool(Vector2 screenPoint, Camera* camera)> raycastFilter;

    // The registered sprite of that name (none when missing).
    void SetSprite(std::string_view name);
    // Makes the rectangle the sprite's size.
    void SetNativeSize();
    // The material to draw with: the own one, or a shared default.
    std::shared_ptr<Material> GetMaterial();

    bool Raycast(Vector2 screenPoint, Camera* camera) override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
};

} // namespace engine
