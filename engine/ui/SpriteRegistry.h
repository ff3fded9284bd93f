#pragma once

#include "engine/ui/Sprite.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Sprites by name. Item icons are registered as "Sprite2D/<skin>". Registering a name again replaces
// the description; images that hold the old sprite keep it.
class SpriteRegistry {
public:
    // Describes a sprite for a name no one registered (for example an item icon drawn from the item
    // tables), or gives none for a name it does not know.
    using Maker = std::function<std::optional<Sprite>(std::string_view name)>;

    static std::shared_ptr<const Sprite> Register(Sprite sprite);
    // The sprite of that name (made and registered by the maker on first use), or none.
    static std::shared_ptr<const Sprite> Find(std::string_view name);
    static void SetMaker(Maker maker);
    static bool Exists(std::string_view name);
    static void Clear();

private:
    static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& Sprites();
    static Maker& CurrentMaker();
};

} // namespace engine
