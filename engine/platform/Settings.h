#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// The command line as a key-value store. Options are "--key value" or "--key=value"; "--headless" and
// "--fullscreen" are switches, and any other "--key" not followed by a value is a switch too.
// Known options are checked while parsing: --seed N (any int), --fps N (>= 1), --frames N (>= 0),
// --ads N (0..3), --ad-result complete|fail|close|ask, --window WxH (both >= 1), --time-server URL
// (http:// or https://), --data-dir, --script and --screenshot (not empty); the switches
// --headless, --fullscreen, --help and --version take no value and refuse a word after them.
class Settings {
public:
    // Parses the arguments after the program name. Returns an error message naming the option, or an empty
    // string. On error the store is left empty.
    std::string Parse(int argc, const char* const* argv);

    bool Has(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    // The default when absent or not a whole number.
    int GetInt(std::string_view key, int defaultValue) const;
    std::optional<WindowSize> Window() const;
    // Every option given, without the leading "--".
    std::vector<std::string> Keys() const;

    // The settings the application was started with.
    static Settings& Current();

private:
    std::map<std::string, std::string, std::less<>> values;
};

} // namespace engine
