/*
 * Supplies the part of the record mapping that needs no templates: error messages, integer reading
 * and the text form of numbers and strings. On reading, the templates in JsonMapping.h pass a Path
 * down their recursion, and a value that does not fit ends in a MappingError that names its field.
 * On writing, the Append functions add to one growing string and replace what JSON cannot express.
 */
#include "game/core/JsonMapping.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace JsonMapping {

// The links run from the value up to the record, so they are collected first and then printed in
// reverse. The parents are plain pointers to Path objects of the running Read calls, so the text
// must be built before those calls unwind.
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

// The base class is initialised first, so the message is built while the parameter still holds its
// text; the move into the member comes after.
MappingError::MappingError(std::string field, const std::string& problem)
    : std::runtime_error(field.empty() ? problem : "field \"" + field + "\": " + problem),
      field(std::move(field)) {}

namespace detail {

namespace {

// A short description of a value. A container is serialised only when it holds a few plain values, so
// a deeply nested one is never walked; long strings are cut before they are escaped.
std::string Shown(const nlohmann::json& found) {
    constexpr std::size_t kShown = 40, kFewElements = 8;
    const bool plainElements = std::none_of(found.begin(), found.end(), [](const nlohmann::json& element) {
        return element.is_structured() ||
               (element.is_string() && element.get_ref<const std::string&>().size() > kShown);
    });
    // An array of nine numbers is described as "of 9 elements", which ThrowMismatch turns into
    // "found array of 9 elements".
    if (found.is_structured() && (found.size() > kFewElements || !plainElements))
        return "of " + std::to_string(found.size()) + (found.is_object() ? " members" : " elements");
    const nlohmann::json cut = found.is_string() && found.get_ref<const std::string&>().size() > kShown
                                   ? nlohmann::json(found.get_ref<const std::string&>().substr(0, kShown))
                                   : found;
    // The cut at 40 bytes can split a UTF-8 character, and the default error handler would throw
    // on that; replace keeps the original mismatch as the error reported.
    std::string shown = cut.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (shown.size() > kShown) shown = shown.substr(0, kShown - 3) + "...";
    return shown;
}

} // namespace

void ThrowMismatch(const Path& path, const char* expected, const nlohmann::json& found) {
    const std::string shown = Shown(found);
    throw MappingError(path.Text(),
                       std::string("expected ") + expected + ", found " + found.type_name() + " " + shown);
}

// Accepts a value by how the library stores it, as float, unsigned or signed, since each needs its
// own comparison with the limits. A number of the right kind outside the limits falls through to
// the range error at the end.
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
        // Compared before the cast, so a huge unsigned value cannot turn negative and pass. With
        // an int field, max is 2147483647 and 3000000000 is rejected.
        if (value <= static_cast<std::uint64_t>(max)) return static_cast<std::int64_t>(value);
    } else {
        const auto value = json.get<std::int64_t>();
        if (value >= min && value <= max) return value;
    }
    throw MappingError(path.Text(), "value " + json.dump() + " is out of range");
}

void AppendInteger(std::string& out, std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

void AppendReal(std::string& out, double value) {
    // JSON has no infinity or NaN. Reading the null back leaves the field at its default.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Without a precision, to_chars gives the shortest text that reads back as the same double, at
    // most 24 characters.
    char text[32];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

namespace {

// Length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    // 0xC0 and 0xC1 are excluded because they could only start an overlong form of an ASCII
    // character.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // A smaller second byte would encode a character that fits in two bytes.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // The lower limit again rules out overlong forms; the upper one for 0xF4 stops at
        // U+10FFFF, the last code point.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size test must stay first, as it keeps byte(1) and the loop below within the text. The
    // bytes E2 82 AC pass and give 3, while E2 82 alone gives 0.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

} // namespace

void AppendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text[0]);
        std::size_t used = 1;
        if (c == '"' || c == '\\') {
            (out += '\\') += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20) {
            ((out += "\\u00") += kHex[c >> 4]) += kHex[c & 0xF];
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const std::size_t length = Utf8SequenceLength(text); length > 0) {
            out.append(text.substr(0, length));
            used = length;
        } else {
            // One byte is consumed per replacement, so a cut-off E2 82 becomes two of these
            // characters and reading resumes at the very next byte.
            out += "\xEF\xBF\xBD"; // U+FFFD for a byte that starts no valid sequence
        }
        text.remove_prefix(used);
    }
    out += '"';
}

} // namespace detail
} // namespace JsonMapping
