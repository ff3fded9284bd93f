#pragma once

#include <functional>
#include <string>
#include <variant>

namespace engine {

class Object;

// The one argument a named method (message, animation event) may take.
using MessageArg = std::variant<std::monostate, int, float, std::string, Object*>;
using MessageHandler = std::function<void(const MessageArg&)>;

} // namespace engine
