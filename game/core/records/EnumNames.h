#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace KnapsackModule {

// Every item enumeration specialises this with its enumerators in declaration order, so that
// enumerator names can be compared with object and resource names.
template <class E> struct EnumTable;

// The enumerator's name, or an empty view for a value that has none.
template <class E> constexpr std::string_view EnumName(E value) {
    for (const auto& [entry, name] : EnumTable<E>::entries)
        if (entry == value) return name;
    return {};
}

template <class E> constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [entry, entryName] : EnumTable<E>::entries)
        if (entryName == name) return entry;
    return std::nullopt;
}

} // namespace KnapsackModule

#define CASTAWAY_ENUM_VALUE(name, value) name = value,
#define CASTAWAY_ENUM_ENTRY(name, value) std::pair{Type::name, std::string_view{#name}},

// Declares `enum class Enum : int32_t` from an X-macro list of (name, value) and its name table.
#define CASTAWAY_ENUM(Enum, LIST)                                                                            \
    enum class Enum : std::int32_t { LIST(CASTAWAY_ENUM_VALUE) };                                            \
    template <> struct EnumTable<Enum> {                                                                     \
        using Type = Enum;                                                                                   \
        static constexpr std::array entries{LIST(CASTAWAY_ENUM_ENTRY)};                                      \
    };
