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
#include <string_view>
#include <type_traits>
#include <vector>

// Records <-> JSON through their CASTAWAY_JSON_FIELDS list: member name = field name, members
// written in field order (the declaration order), enumerations as integers, absent references as null.
// Reading is tolerant of old files (a missing or null member keeps the value the constructor gave) and strict
// about types: a value of the wrong type raises MappingError naming the field.
namespace JsonMapping {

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
void AppendInteger(std::string& out, std::int64_t value);
void AppendReal(std::string& out, double value);
void AppendString(std::string& out, std::string_view text);

} // namespace detail

template <class T> void Write(std::string& out, const T& value) {
    if constexpr (Record<T>) {
        out += '{';
        const char* separator = "\"";
        T::VisitFields(value, [&out, &separator](const char* name, const auto& field) {
            (out += separator) += name; // field names need no escaping
            out += "\":";
            separator = ",\"";
            Write(out, field);
        });
        out += '}';
    } else if constexpr (std::is_enum_v<T>) {
        detail::AppendInteger(out, static_cast<std::int64_t>(value));
    } else if constexpr (detail::Nullable<T>) {
        if (value)
            Write(out, *value);
        else
            out += "null";
    } else if constexpr (detail::Sequence<T>) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += ',';
            Write(out, value[i]);
        }
        out += ']';
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        detail::AppendInteger(out, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        detail::AppendReal(out, static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        detail::AppendString(out, value);
    } else {
        static_assert(sizeof(T) == 0, "no JSON mapping for this field type");
    }
}

// Compact JSON text of a record, written straight from its fields. Text that is not valid UTF-8 is
// written with replacement characters and a non-finite number as null, so a save never fails or
// produces a file that cannot be read back.
template <class T> std::string ToText(const T& record) {
    std::string out;
    out.reserve(4096);
    Write(out, record);
    return out;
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
        using Int = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                std::type_identity<T>>::type;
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
