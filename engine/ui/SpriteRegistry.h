#pragma once

#include "engine/ui/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Sprites by name. Item icons are registered as "Sprite2D/<skin>". Registering a name again replaces
// the description; images that hold the old sprite keep it.
class SpriteRegistry {
public:
    static std::shared_ptr<const Sprite> Register(Sprite sprite);
    // The sprite of that name, or none.
    static std::shared_ptr<const Sprite> Find(std::string_view name);
    static bool Exists(std::string_view name);
    static void Clear();

private:
    static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& Sprites();
};

} // namespace engine
