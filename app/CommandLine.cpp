#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>
#include <string_view>

namespace castaway {

namespace {
template <class Number> std::optional<Number> ParseNumber(std::string_view text, Number min, Number max) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

// "WxH" with both sides in [1, 16384].
bool ParseWindow(std::string_view text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    auto w = ParseNumber<int>(text.substr(0, x), 1, 16384);
    auto h = ParseNumber<int>(text.substr(x + 1), 1, 16384);
    if (!w || !h) return false;
    width = *w;
    height = *h;
    return true;
}
} // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine line;
    auto fail = [&line](std::string message) { line.errors.push_back(std::move(message)); };
    const std::map<std::string_view, std::function<void()>> flags = {
        {"--help", [&] { line.help = true; }},
        {"-h", [&] { line.help = true; }},
        {"--version", [&] { line.version = true; }},
        {"--headless", [&] { line.headless = true; }},
        {"--fullscreen", [&] { line.fullscreen = true; }},
    };
    const std::map<std::string_view, std::function<bool(std::string_view)>> valued = {
        {"--frames", [&](std::string_view v) { return bool(line.frames = ParseNumber<int>(v, 0, 1 << 30)); }},
        {"--script",
         [&](std::string_view v) {
             line.script = v;
             return !v.empty();
         }},
        {"--data-dir",
         [&](std::string_view v) {
             line.dataDir = v;
             return !v.empty();
         }},
        {"--seed",
         [&](std::string_view v) { return bool(line.seed = ParseNumber<std::uint32_t>(v, 0, UINT32_MAX)); }},
        {"--fps",
         [&](std::string_view v) {
             auto fps = ParseNumber<int>(v, 1, 1000);
             if (fps) line.fps = *fps;
             return fps.has_value();
         }},
        {"--ads", [&](std::string_view v) { return bool(line.ads = ParseNumber<int>(v, 0, 1000)); }},
        {"--time-server",
         [&](std::string_view v) {
             line.timeServer = v;
             return !v.empty();
         }},
        {"--window", [&](std::string_view v) { return ParseWindow(v, line.windowWidth, line.windowHeight); }},
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (auto flag = flags.find(arg); flag != flags.end()) {
            flag->second();
        } else if (auto option = valued.find(arg); option != valued.end()) {
            if (i + 1 >= argc)
                fail(std::string(arg) + " needs a value");
            else if (std::string_view value = argv[++i]; !option->second(value))
                fail("bad value for " + std::string(arg) + ": \"" + std::string(value) + "\"");
        } else {
            fail("unknown option \"" + std::string(arg) + "\"");
        }
    }
    return line;
}

const char* CommandLine::HeadlessUsage() {
    return "  --headless            run without a window, audio or input devices\n"
           "  --frames N            with --headless: run N frames, then quit\n"
           "  --script FILE         with --headless: run a scenario script; exit non-zero on a failed step\n"
           "  --fps N               frames per second (headless: the fixed frame step; default 60)\n"
           "  --data-dir DIR        keep saves and preferences in DIR\n"
           "  --seed N              seed the game's random generator\n"
           "  --ads N               how the simulated ad service answers rewarded videos\n"
           "  --time-server URL     HTTPS server whose Date header gives the web clock\n";
}

const char* CommandLine::Usage() {
    return "usage: castaway [options]\n"
           "  --help                show this list\n"
           "  --version             show the version\n"
           "  --window WxH          window size on the desktop (default 1280x720)\n"
           "  --fullscreen          full-screen window on the desktop\n";
}

} // namespace castaway
