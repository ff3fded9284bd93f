#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// Configuration look-ups scan from row 0 and the first row with the key wins.
template <class Row, class Key>
std::optional<std::size_t> FirstRowIndex(const std::vector<Row>& rows, Key Row::*key, Key value) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].*key == value) return i;
    return std::nullopt;
}

template <class Row, class Key> const Row* FirstRow(const std::vector<Row>& rows, Key Row::*key, Key value) {
    const auto index = FirstRowIndex(rows, key, value);
    return index ? &rows[*index] : nullptr;
}
