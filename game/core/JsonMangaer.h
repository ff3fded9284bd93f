#pragma once

#include "game/core/JsonMapping.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reads configuration tables and reads and writes the save records, which live in the data folder
// as <fileName>.json.
class JsonMangaer {
public:
    enum class LoadResult {
        Loaded,
        Missing,  // no file: the record keeps its values
        SetAside, // the file could not be used: it was moved aside and the record keeps its values
    };

    // Queues the whole record for a crash-safe write on the background writer (engine::AsyncFileWriter):
    // the file holds the old or the new text, never a mix, and the saves reach the disk in the order they
    // were made. A write that fails is logged there and counted by engine::AsyncFileWriter::TakeFailures.
    template <class T> static void SaveJson(const T& record, std::string_view fileName) {
        WriteText(fileName, JsonMapping::ToText(record));
    }

    // Replaces the record with one read from the file; members the file lacks get the constructor
    // values. A file that cannot be read or mapped is moved aside and reported, never overwritten.
    template <class T> static LoadResult LoadJsonData(T& record, std::string_view fileName) {
        T loaded;
        const LoadResult result = LoadInto(
            fileName, [&loaded](const nlohmann::json& json) { JsonMapping::FromJson(json, loaded); });
        if (result == LoadResult::Loaded) record = std::move(loaded);
        return result;
    }

    static std::filesystem::path SavePath(std::string_view fileName);
    // The file is on disk, once every save of it queued before has been written.
    static bool HasSave(std::string_view fileName);
    // How many times this process has saved the file (a save of the very bytes this process last
    // wrote there, which the file still holds, counts but writes nothing).
    static int WriteCount(std::string_view fileName);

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

private:
    static void WriteText(std::string_view fileName, std::string text);
    static LoadResult LoadInto(std::string_view fileName,
                               const std::function<void(const nlohmann::json&)>& map);
};
