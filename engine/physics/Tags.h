#pragma once

#include <string_view>
#include <vector>

namespace engine {

// The tags the game gives its objects. GameObject::tag is a free string; this is the project's list,
// used to catch typos in content.
struct Tags {
    static const std::vector<std::string_view>& All();
    static bool IsDefined(std::string_view tag);
};

} // namespace engine
