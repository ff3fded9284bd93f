/*
 * Parses JSON text into a value and, when that fails, reports where in the document it happened.
 * PathSax stands between the library's parser and its value builder: it forwards the events and
 * keeps a stack with one Level per open object or array. Parse turns that stack and the recorded
 * problem into an Error, so both must be set by the time an event returns false.
 */
#include "game/core/JsonReader.h"

namespace {

using json = nlohmann::json;

// Builds the value with the library's own builder and keeps the path of the value being read.
class PathSax {
public:
    // The false turns off the builder's exceptions, so failures come back as return values.
    explicit PathSax(json& result) : dom(result, false) {}

    bool null() { return Value() && dom.null(); }
    bool boolean(bool value) { return Value() && dom.boolean(value); }
    bool number_integer(json::number_integer_t value) { return Value() && dom.number_integer(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Value() && dom.number_unsigned(value); }
    bool number_float(json::number_float_t value, const std::string& text) {
        return Value() && dom.number_float(value, text);
    }
    bool string(std::string& value) { return Value() && dom.string(value); }
    bool binary(json::binary_t& value) { return Value() && dom.binary(value); }
    bool start_object(std::size_t size) { return Open(false) && dom.start_object(size); }
    bool key(std::string& name) {
        // Overwrites the previous member's name, so the level names the member now being read.
        levels.back().step.key = name;
        return dom.key(name);
    }
    bool end_object() {
        // The parent's level keeps its step, which still points at the object just closed until
        // the next key or element.
        levels.pop_back();
        return dom.end_object();
    }
    bool start_array(std::size_t size) { return Open(true) && dom.start_array(size); }
    bool end_array() {
        levels.pop_back();
        return dom.end_array();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        // The value that failed is the one after the last complete element.
        if (!levels.empty() && levels.back().isArray && levels.back().started) ++levels.back().step.index;
        // The library's message without its "[json.exception.parse_error.101] " tag.
        const std::string_view message = error.what();
        const auto tagEnd = message.find("] ");
        problem = message.starts_with("[") && tagEnd != std::string_view::npos ? message.substr(tagEnd + 2)
                                                                               : message;
        return false;
    }

    const std::string& Problem() const { return problem; }
    std::vector<JsonReader::Step> Path() const {
        std::vector<JsonReader::Step> path;
        for (const Level& level : levels)
            path.push_back(level.step);
        return path;
    }

private:
    struct Level {
        bool isArray = false;
        bool started = false; // an array has read its first element
        JsonReader::Step step;
    };

    // Each value in an array moves the path on to its index.
    bool Value() {
        // Object members are placed by key() and a top-level value has no path, so there is
        // nothing to move.
        if (levels.empty() || !levels.back().isArray) return true;
        Level& level = levels.back();
        // The first element keeps index 0; later ones add one.
        if (level.started) ++level.step.index;
        level.started = true;
        return true;
    }

    bool Open(bool isArray) {
        // The container is itself an element of its parent, so the parent's index must move before
        // the new level is pushed.
        Value();
        // Checked before the push, so at most kMaxDepth containers are open at once. Returning
        // false ends the parse without a parse_error call, which is why the problem is set here.
        if (levels.size() >= JsonReader::kMaxDepth) {
            problem = "nested deeper than " + std::to_string(JsonReader::kMaxDepth) + " levels";
            return false;
        }
        levels.push_back(Level{isArray, false, {}});
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom;
    std::vector<Level> levels;
    std::string problem;
};

// Joins the steps from position from onwards. For the steps rows, 3 and count, starting at 0 gives
// "rows[3].count" and starting at 1 gives "[3].count".
std::string JoinPath(const std::vector<JsonReader::Step>& path, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < path.size(); ++i) {
        const JsonReader::Step& step = path[i];
        if (step.key.empty())
            text += "[" + std::to_string(step.index) + "]";
        else
            text += (text.empty() ? "" : ".") + step.key;
    }
    return text;
}

} // namespace

JsonReader::Error::Error(std::vector<Step> path, const std::string& problem)
    : std::runtime_error(path.empty() ? problem : "at \"" + JoinPath(path, 0) + "\": " + problem),
      path(std::move(path)), problem(problem) {}

std::string JsonReader::Error::PathText(std::size_t from) const {
    return JoinPath(path, from);
}

nlohmann::json JsonReader::Parse(std::string_view text) {
    json result;
    PathSax sax(result);
    // The path is read after the parser has stopped, when the levels still open lead to the failed
    // value.
    if (!json::sax_parse(text, &sax)) throw Error(sax.Path(), sax.Problem());
    return result;
}
