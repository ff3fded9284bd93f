#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace castaway {

// Scenario object paths "A/B/C": A is the first active object named A among all loaded objects in
// hierarchy order (roots in creation order, then depth first); each next name is the first active
// descendant of the previous object with that name. Names match exactly.
engine::GameObject* FindByPath(std::string_view path);

// The string of the object's own Text, or else of the first Text among its active descendants, depth
// first; none when there is no text at all.
std::optional<std::string> TextOf(const engine::GameObject* object);

} // namespace castaway
