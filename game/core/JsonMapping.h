#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

// Records <-> JSON through their CASTAWAY_JSON_FIELDS list: member name = field name, members
// written in field order, enumerations as integers, absent references as null. Reading is
// tolerant of old files (a missing or null member keeps the value the constructor gave) and
// strict about types: a value of the wrong type raises MappingError naming the field.
namespace JsonMapping {

using OrderedJson = nlohmann::ordered_json;

template <class T>
concept Record = requires(T& value) {
    T::VisitFields(value, [](const char*, auto&) {});
};

// Where a value sits below the record being read, for messages: "propDataList[3].count".
struct Path {
    const Path* parent = nullptr;
    const char* member = nullptr; // null for an array element
    std::size_t index = 0;

    std::string Text() const;
};

class MappingError : public std::runtime_error {
public:
    MappingError(std::string field, const std::string& problem);
    // The offending field's path; empty when the value itself is at fault.
    const std::string& Field() const { return field; }

private:
    std::string field;
};

namespace detail {

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};
template <class T> struct IsArray : std::false_type {};
template <class T, std::size_t N> struct IsArray<std::array<T, N>> : std::true_type {};

template <class T>
concept Nullable = IsOptional<T>::value || IsShared<T>::value;
template <class T>
concept Sequence = IsVector<T>::value || IsArray<T>::value;

[[noreturn]] void ThrowMismatch(const Path& path, const char* expected, const nlohmann::json& found);
std::int64_t ReadInteger(const Path& path, const nlohmann::json& json, std::int64_t min, std::int64_t max);

} // namespace detail

template <class T> OrderedJson ToJson(const T& value) {
    if constexpr (Record<T>) {
        OrderedJson object = OrderedJson::object();
        T::VisitFields(value,
                       [&object](const char* name, const auto& field) { object[name] = ToJson(field); });
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (detail::Nullable<T>) {
        return value ? ToJson(*value) : OrderedJson(nullptr);
    } else if constexpr (detail::Sequence<T>) {
        OrderedJson array = OrderedJson::array();
        for (const auto& element : value)
            array.push_back(ToJson(element));
        return array;
    } else {
        return OrderedJson(value);
    }
}

// Compact text; a string that is not valid UTF-8 is written with replacement characters instead
// of failing the save.
template <class T> std::string ToText(const T& record) {
    return ToJson(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class T> void Read(const nlohmann::json& json, T& out, const Path& path) {
    if constexpr (detail::Nullable<T>) {
        if (json.is_null()) {
            out = T{};
            return;
        }
        if (!out) {
            if constexpr (detail::IsOptional<T>::value)
                out.emplace();
            else
                out = std::make_shared<typename T::element_type>();
        }
        Read(json, *out, path);
    } else if (json.is_null()) {
        return; // an absent value keeps the default
    } else if constexpr (Record<T>) {
        if (!json.is_object()) detail::ThrowMismatch(path, "an object", json);
        T::VisitFields(out, [&json, &path](const char* name, auto& field) {
            if (auto member = json.find(name); member != json.end()) Read(*member, field, Path{&path, name});
        });
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) detail::ThrowMismatch(path, "true or false", json);
        out = json.get<bool>();
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        using Int =
            std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        out = static_cast<T>(detail::ReadInteger(path, json, std::numeric_limits<Int>::min(),
                                                 std::numeric_limits<Int>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) detail::ThrowMismatch(path, "a number", json);
        out = json.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) detail::ThrowMismatch(path, "a string", json);
        out = json.get_ref<const std::string&>();
    } else if constexpr (detail::Sequence<T>) {
        if (!json.is_array()) detail::ThrowMismatch(path, "an array", json);
        if constexpr (detail::IsVector<T>::value) out.assign(json.size(), typename T::value_type{});
        // A fixed array takes the leading elements; missing ones keep their defaults.
        for (std::size_t i = 0; i < json.size() && i < out.size(); ++i)
            Read(json[i], out[i], Path{&path, nullptr, i});
    } else {
        static_assert(sizeof(T) == 0, "no JSON mapping for this field type");
    }
}

// Reads a whole record from parsed JSON; the document must be an object.
template <class T> void FromJson(const nlohmann::json& json, T& out) {
    const Path root;
    if (!json.is_object()) detail::ThrowMismatch(root, "an object", json);
    Read(json, out, root);
}

} // namespace JsonMapping
