#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace castaway {

// The outcome of reading one member of a save file on disk.
struct SaveQueryResult {
    bool found = false;
    std::string value; // the member as JSON text when found
    std::string error; // why nothing was found: missing or unreadable file, bad pointer, no member
};

// Reads `file` and takes the member at the RFC 6901 `pointer`.
SaveQueryResult QuerySave(const std::filesystem::path& file, std::string_view pointer);

// Whether the text is one JSON value (a script's literal).
bool IsJsonLiteral(std::string_view text);

// Compares JSON texts with one of == != < <= > >=. Numbers compare by value, strings by their UTF-8
// bytes; other pairs only for == and !=. `error` is set for a bad operator, literal or pairing.
bool CompareJson(std::string_view actual, std::string_view op, std::string_view expected, std::string& error);

} // namespace castaway
