#pragma once

#include "game/core/JsonMapping.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reads configuration tables and reads and writes the save records.
class JsonMangaer {
public:
    // Maps every row of the table member tabName of a configuration document. Throws
    // std::runtime_error naming the table, the row and the field when the table is missing or a
    // row does not fit its record.
    template <class T>
    static std::vector<T> AnalysisJsonDataArray(const nlohmann::json& document, std::string_view tabName) {
        const auto table = document.find(tabName);
        if (table == document.end()) throw std::runtime_error(TableError(tabName, "is missing"));
        if (!table->is_array()) throw std::runtime_error(TableError(tabName, "is not an array of rows"));
        std::vector<T> rows(table->size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            try {
                JsonMapping::FromJson((*table)[i], rows[i]);
            } catch (const JsonMapping::MappingError& error) {
                throw std::runtime_error(RowError(tabName, i, error.what()));
            }
        }
        return rows;
    }

    static std::string TableError(std::string_view tabName, std::string_view problem);
    static std::string RowError(std::string_view tabName, std::size_t row, std::string_view problem);
};
