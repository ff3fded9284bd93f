#include "engine/ui/SpriteRegistry.h"

namespace engine {

std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& SpriteRegistry::Sprites() {
    static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
    return sprites;
}

std::shared_ptr<const Sprite> SpriteRegistry::Register(Sprite sprite) {
    auto shared = std::make_shared<const Sprite>(std::move(sprite));
    Sprites()[shared->name] = shared;
    return shared;
}

std::shared_ptr<const Sprite> SpriteRegistry::Find(std::string_view name) {
    auto it = Sprites().find(name);
    return it == Sprites().end() ? nullptr : it->second;
}

bool SpriteRegistry::Exists(std::string_view name) {
    return Sprites().contains(name);
}

void SpriteRegistry::Clear() {
    Sprites().clear();
}

} // namespace engine
