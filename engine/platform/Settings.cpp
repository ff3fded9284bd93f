/*
 * Parses the command line into a key-value map and answers typed lookups from it. A constant table
 * says which known options need a value and which function checks it; options outside the table
 * are accepted unchecked. Parsing fills a local map and moves it into the store only when every
 * argument has passed, so an error leaves the store empty. Values are kept as text and converted
 * again at lookup by the same parsers that the checks use.
 */
#include "engine/platform/Settings.h"

#include <array>
#include <charconv>
#include <climits>
#include <vector>

namespace engine {

namespace {

struct Rule {
    std::string_view key;
    // When false, the check is null and must not be called.
    bool needsValue;
    // Error text for a bad value, or empty when the value is fine.
    std::string (*check)(std::string_view value);
};

// The whole text has to be a number that fits an int: "12x", "+5", " 5", an empty text and
// 3000000000 all give nullopt.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "1280x720" splits at the first x into 1280 and 720. In "1280x720x2" the second part is "720x2",
// which ParseInt refuses.
std::optional<WindowSize> ParseWindow(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = ParseInt(text.substr(0, x));
    const auto height = ParseInt(text.substr(x + 1));
    if (!width || !height || *width < 1 || *height < 1) return std::nullopt;
    return WindowSize{*width, *height};
}

// With INT_MIN as the minimum every int passes, so the message leaves out the bound. AtLeast<1>
// answers "0" with "expects a whole number >= 1", and Parse adds the option name before it and the
// value after it.
template <int Minimum> std::string AtLeast(std::string_view value) {
    const auto number = ParseInt(value);
    if (number && *number >= Minimum) return {};
    return "expects a whole number" + (Minimum == INT_MIN ? std::string() : " >= " + std::to_string(Minimum));
}

std::string SomeText(std::string_view value) {
    return value.empty() ? "expects a non-empty value" : std::string();
}

std::string AdType(std::string_view value) {
    const auto number = ParseInt(value);
    return number && *number >= 0 && *number <= 3 ? std::string() : "expects an ad type from 0 to 3";
}

std::string VideoResult(std::string_view value) {
    for (const std::string_view result : {"complete", "fail", "close", "ask"})
        if (value == result) return {};
    return "expects complete, fail, close or ask";
}

std::string WindowText(std::string_view value) {
    return ParseWindow(value) ? std::string() : "expects WIDTHxHEIGHT, for example 1280x720";
}

std::string WebAddress(std::string_view value) {
    return value.starts_with("https://") || value.starts_with("http://")
               ? std::string()
               : "expects an http:// or https:// address";
}

// An option added here is checked by Parse without further changes. A row with true must name a
// check function, because Parse calls it without testing for null.
constexpr std::array kRules = {
    Rule{"data-dir", true, SomeText},   Rule{"script", true, SomeText},
    Rule{"screenshot", true, SomeText}, Rule{"seed", true, AtLeast<INT_MIN>},
    Rule{"fps", true, AtLeast<1>},      Rule{"frames", true, AtLeast<0>},
    Rule{"ads", true, AdType},          Rule{"ad-result", true, VideoResult},
    Rule{"window", true, WindowText},   Rule{"time-server", true, WebAddress},
    Rule{"headless", false, nullptr},   Rule{"fullscreen", false, nullptr},
    Rule{"help", false, nullptr},       Rule{"version", false, nullptr},
    Rule{"gles", false, nullptr},
};

const Rule* FindRule(std::string_view key) {
    for (const Rule& rule : kRules)
        if (rule.key == key) return &rule;
    return nullptr;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

} // namespace

std::string Settings::Parse(int argc, const char* const* argv) {
    values.clear();
    // Skips the program name; with argc 0 both ends are argv, which gives an empty list.
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    std::map<std::string, std::string, std::less<>> parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!arg.starts_with("--") || arg.size() == 2) return "Unexpected argument " + Quoted(arg);
        std::string_view key = arg.substr(2);
        std::optional<std::string_view> value;
        // Only the first equals sign splits, so a value may contain more of them: "--script=a=b"
        // gives the value "a=b".
        if (const auto equals = key.find('='); equals != std::string_view::npos) {
            value = key.substr(equals + 1);
            key = key.substr(0, equals);
        }
        const Rule* rule = FindRule(key);
        if (rule && !rule->needsValue) {
            if (value) return "--" + std::string(key) + " takes no value";
            // A word after a switch is no value of it, and nothing else takes it.
            if (i + 1 < args.size() && !args[i + 1].starts_with("--"))
                return "--" + std::string(key) + " takes no value, got " + Quoted(args[i + 1]);
        } else if (!value && i + 1 < args.size() && !args[i + 1].starts_with("--")) {
            // Takes the next word and steps over it. A single dash does not stop this, so "--seed
            // -5" works, while a value starting with "--" has to be written with the equals sign.
            value = args[++i];
        }
        if (rule && rule->needsValue) {
            // "--fps" at the end of the line or before another option ends here. "--fps=" does
            // have a value, an empty one, and is refused by the check instead.
            if (!value) return "--" + std::string(key) + " needs a value";
            if (std::string problem = rule->check(*value); !problem.empty())
                return "--" + std::string(key) + " " + problem + ", got " + Quoted(*value);
        }
        // A repeated option overwrites the earlier one, so the last wins. Switches are stored with
        // an empty text, which is why Has() is the way to ask for them.
        parsed[std::string(key)] = std::string(value.value_or(""));
    }
    values = std::move(parsed);
    return {};
}

bool Settings::Has(std::string_view key) const {
    return values.find(key) != values.end();
}

std::optional<std::string> Settings::GetString(std::string_view key) const {
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

// The default stands in only for an absent key; a switch given without a value returns its empty
// text.
std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
    return GetString(key).value_or(std::string(defaultValue));
}

// The fallback for unreadable text matters for options outside the table, whose values were not
// checked while parsing.
int Settings::GetInt(std::string_view key, int defaultValue) const {
    const auto text = GetString(key);
    return text ? ParseInt(*text).value_or(defaultValue) : defaultValue;
}

std::optional<WindowSize> Settings::Window() const {
    const auto text = GetString("window");
    return text ? ParseWindow(*text) : std::nullopt;
}

// The keys come out in the map's sorted order, not in the order given, and a repeated option
// appears once.
std::vector<std::string> Settings::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values)
        keys.push_back(key);
    return keys;
}

// Created empty on the first call; lookups find nothing until Parse has succeeded on this same
// object.
Settings& Settings::Current() {
    static Settings settings;
    return settings;
}

} // namespace engine
