#include "game/core/JsonMapping.h"

#include <cmath>
#include <vector>

namespace JsonMapping {

std::string Path::Text() const {
    std::vector<const Path*> chain;
    for (const Path* step = this; step != nullptr; step = step->parent)
        chain.push_back(step);
    std::string text;
    for (auto step = chain.rbegin(); step != chain.rend(); ++step) {
        const Path& p = **step;
        if (p.parent == nullptr) continue; // the record itself
        if (p.member != nullptr) {
            if (!text.empty()) text += '.';
            text += p.member;
        } else {
            text += '[' + std::to_string(p.index) + ']';
        }
    }
    return text;
}

MappingError::MappingError(std::string field, const std::string& problem)
    : std::runtime_error(field.empty() ? problem : "field \"" + field + "\": " + problem),
      field(std::move(field)) {}

namespace detail {

void ThrowMismatch(const Path& path, const char* expected, const nlohmann::json& found) {
    std::string shown = found.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    throw MappingError(path.Text(),
                       std::string("expected ") + expected + ", found " + found.type_name() + " " + shown);
}

std::int64_t ReadInteger(const Path& path, const nlohmann::json& json, std::int64_t min, std::int64_t max) {
    if (!json.is_number()) ThrowMismatch(path, "a whole number", json);
    if (json.is_number_float()) {
        // Some writers emit whole numbers as 100.0; those are accepted, fractions are not.
        const double value = json.get<double>();
        if (value != std::trunc(value)) ThrowMismatch(path, "a whole number", json);
        if (value >= static_cast<double>(min) && value <= static_cast<double>(max))
            return static_cast<std::int64_t>(value);
    } else if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(max)) return static_cast<std::int64_t>(value);
    } else {
        const auto value = json.get<std::int64_t>();
        if (value >= min && value <= max) return value;
    }
    throw MappingError(path.Text(), "value " + json.dump() + " is out of range");
}

} // namespace detail
} // namespace JsonMapping
