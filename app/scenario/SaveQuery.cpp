/*
 * Reads single members out of save files and compares values as JSON instead of as raw text.
 * QuerySave returns a member in its JSON form, which is the form CompareJson parses for both of
 * its sides. Failures are reported as messages in strings, not as exceptions.
 */
#include "app/scenario/SaveQuery.h"

#include "engine/platform/SafeFile.h"

#include <nlohmann/json.hpp>

namespace castaway {

using nlohmann::json;

SaveQueryResult QuerySave(const std::filesystem::path& file, std::string_view pointer) {
    SaveQueryResult result;
    const auto text = engine::SafeFile::Read(file);
    if (!text) {
        result.error = "no file " + file.filename().string();
        return result;
    }
    // The last argument turns parse exceptions off; bad input gives a discarded value instead.
    const json document = json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        result.error = file.filename().string() + " is not valid JSON";
        return result;
    }
    try {
        // Building the pointer throws on bad syntax, such as "a/b" without a leading slash, so it
        // has to stay inside the try block. An empty pointer selects the whole document.
        const json::json_pointer at{std::string(pointer)};
        if (!document.contains(at)) {
            result.error = "no member at " + std::string(pointer);
            return result;
        }
        // The dump keeps the quotes around strings, so a literal to compare with a string needs
        // quotes too.
        result.value = document.at(at).dump();
        result.found = true;
    } catch (const json::exception& e) {
        result.error = "bad JSON pointer \"" + std::string(pointer) + "\": " + e.what();
    }
    return result;
}

// 12, true, null and "abc" in quotes pass; a bare abc does not.
bool IsJsonLiteral(std::string_view text) {
    return !json::parse(text, nullptr, false).is_discarded();
}

// False means either that the comparison does not hold or that it could not be made. Only error
// tells these apart, and it is not cleared here, so pass it in empty.
bool CompareJson(std::string_view actual, std::string_view op, std::string_view expected,
                 std::string& error) {
    const json a = json::parse(actual, nullptr, false);
    const json b = json::parse(expected, nullptr, false);
    if (b.is_discarded()) {
        error = "\"" + std::string(expected) + "\" is not a JSON literal";
        return false;
    }
    if (a.is_number() && b.is_number()) {
        // Integers and fractions meet as doubles, so 3 == 3.0 holds.
        const double x = a.get<double>(), y = b.get<double>();
        if (op == "==") return x == y;
        if (op == "!=") return x != y;
        if (op == "<") return x < y;
        if (op == "<=") return x <= y;
        if (op == ">") return x > y;
        if (op == ">=") return x >= y;
    } else if (op == "==" || op == "!=") {
        // One test serves both operators: for != on unequal values, false == false gives true.
        return (a == b) == (op == "==");
    } else if (a.is_string() && b.is_string()) {
        const auto& x = a.get_ref<const std::string&>();
        const auto& y = b.get_ref<const std::string&>();
        if (op == "<") return x < y;
        if (op == "<=") return x <= y;
        if (op == ">") return x > y;
        if (op == ">=") return x >= y;
    } else if (op == "<" || op == "<=" || op == ">" || op == ">=") {
        // Reached for mixed kinds such as "5" < 7, and for booleans, null, arrays and objects,
        // which have no order here.
        error = "cannot order " + std::string(actual) + " and " + std::string(expected);
        return false;
    }
    // Every known operator has returned by now, whichever kinds were compared.
    error = "unknown comparison \"" + std::string(op) + "\"";
    return false;
}

} // namespace castaway
