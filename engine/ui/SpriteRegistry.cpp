/*
 * Holds one program-wide table of shared, read-only sprites. Find answers from the table first and
 * asks the maker only for missing names, storing what it makes. Clear drops the table's references
 * but leaves the maker in place, so made sprites can come back on demand.
 */
#include "engine/ui/SpriteRegistry.h"

namespace engine {

std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& SpriteRegistry::Sprites() {
    // Built on first use, so registering during static initialisation works.
    static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
    return sprites;
}

std::shared_ptr<const Sprite> SpriteRegistry::Register(Sprite sprite) {
    auto shared = std::make_shared<const Sprite>(std::move(sprite));
    Sprites()[shared->name] = shared;
    return shared;
}

SpriteRegistry::Maker& SpriteRegistry::CurrentMaker() {
    static Maker maker;
    return maker;
}

std::shared_ptr<const Sprite> SpriteRegistry::Find(std::string_view name) {
    if (auto it = Sprites().find(name); it != Sprites().end()) return it->second;
    if (!CurrentMaker()) return nullptr;
    std::optional<Sprite> made = CurrentMaker()(name);
    // A refusal is not remembered; the maker is asked again next time.
    if (!made) return nullptr;
    // Stored under the requested name, so the next Find hits the table.
    made->name = std::string(name);
    return Register(std::move(*made));
}

void SpriteRegistry::SetMaker(Maker maker) {
    CurrentMaker() = std::move(maker);
}

bool SpriteRegistry::Exists(std::string_view name) {
    return Sprites().contains(name);
}

void SpriteRegistry::Clear() {
    Sprites().clear();
}

} // namespace engine
