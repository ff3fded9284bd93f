#include "game/core/JsonMangaer.h"

std::string JsonMangaer::TableError(std::string_view tabName, std::string_view problem) {
    return "configuration table \"" + std::string(tabName) + "\" " + std::string(problem);
}

std::string JsonMangaer::RowError(std::string_view tabName, std::size_t row, std::string_view problem) {
    return "configuration table \"" + std::string(tabName) + "\", row " + std::to_string(row) + ", " +
           std::string(problem);
}
