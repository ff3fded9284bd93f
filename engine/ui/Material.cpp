/*
 * Looks up material parameters by name and falls back to a default when one was never set.
 * HasProperty tells a missing parameter from one that stores the default.
 */
#include "engine/ui/Material.h"

namespace engine {

namespace {

template <class Map, class Value> Value Read(const Map& map, std::string_view param, Value fallback) {
    auto it = map.find(param);
    return it == map.end() ? fallback : it->second;
}

} // namespace

Color Material::GetColor(std::string_view param) const {
    return Read(colors, param, Color{1, 1, 1, 1});
}
float Material::GetFloat(std::string_view param) const {
    return Read(floats, param, 0.0f);
}
Vector4 Material::GetVector(std::string_view param) const {
    return Read(vectors, param, Vector4{});
}

void Material::DisableKeyword(std::string_view keyword) {
    // Finding first lets the string_view be compared without building a string, and an absent
    // keyword is left as a no-op.
    if (auto it = keywords.find(keyword); it != keywords.end()) keywords.erase(it);
}

bool Material::HasProperty(std::string_view param) const {
    return colors.contains(param) || floats.contains(param) || vectors.contains(param);
}

} // namespace engine
