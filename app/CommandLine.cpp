/*
 * Turns the process arguments into a CommandLine and holds the two help texts. Parse hands argv to
 * the shared engine::Settings, then copies out the options that have a typed field here, while the
 * rest stay in Settings for the code that uses them. Errors are gathered in a vector instead of
 * ending the process, and the caller has to look at it before using the other fields, because the
 * early returns leave those at their defaults.
 */
#include "app/CommandLine.h"

#include "engine/platform/Settings.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace castaway {

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine line;
    auto& settings = engine::Settings::Current();
    if (std::string error = settings.Parse(argc, argv); !error.empty()) {
        line.errors.push_back(std::move(error));
        return line;
    }
    // An option has to be listed here to be accepted, even when nothing below reads it, as with
    // data-dir and ads; otherwise it is rejected as unknown.
    static constexpr std::array kKnown = {"help",     "version",     "headless", "fullscreen", "frames",
                                          "seed",     "fps",         "script",   "screenshot", "window",
                                          "data-dir", "time-server", "ads",      "ad-result",  "gles"};
    for (const auto& key : settings.Keys())
        if (std::find(kKnown.begin(), kKnown.end(), key) == kKnown.end())
            line.errors.push_back("unknown option --" + key);
    // The loop has collected each unknown option by now, so a command line with two typos reports
    // both at once.
    if (!line.errors.empty()) return line;
    line.help = settings.Has("help");
    line.version = settings.Has("version");
    line.headless = settings.Has("headless");
    line.fullscreen = settings.Has("fullscreen");
    line.gles = settings.Has("gles");
    // frames stays empty without the option, which means no limit to the headless loop; --frames 0
    // is a budget of no frames.
    if (settings.Has("frames")) line.frames = settings.GetInt("frames", 0);
    if (settings.Has("seed")) line.seed = static_cast<std::uint32_t>(settings.GetInt("seed", 0));
    // The field's own initial value serves as the fallback, so the default of 60 is set in one
    // place.
    line.fps = settings.GetInt("fps", line.fps);
    line.script = settings.GetString("script", "");
    line.screenshot = settings.GetString("screenshot", "");
    if (!line.screenshot.empty() && line.headless)
        line.errors.push_back("--screenshot needs the window; leave out --headless");
    if (line.gles && line.headless) line.errors.push_back("--gles draws in the window; leave out --headless");
    if (const auto window = settings.Window()) {
        line.windowWidth = window->width;
        line.windowHeight = window->height;
    }
    return line;
}

const char* CommandLine::HeadlessUsage() {
    return "  --headless            run without a window, audio or input devices\n"
           "  --frames N            run N frames, then quit\n"
           "  --script FILE         play a scenario script (in the window when there is a display and no\n"
           "                        --headless); exit 1 on a failed expectation, 2 on an error\n"
           "  --fps N               frames per second (headless: the fixed frame step; default 60)\n"
           "  --data-dir DIR        keep saves and preferences in DIR\n"
           "  --seed N              seed the game's random generator\n"
           "  --ads N               ad type of the simulated ad service, 0 (none) to 3\n"
           "  --ad-result R         rewarded videos: complete, fail, close or ask (default complete)\n"
           "  --time-server URL     web server whose Date header gives the clock; without it the system "
           "clock\n"
           "                        is used and the game plays offline\n";
}

const char* CommandLine::Usage() {
    return "usage: castaway [options]\n"
           "  --help                show this list\n"
           "  --version             show the version\n"
           "  --window WxH          window size on the desktop (default 1280x720)\n"
           "  --fullscreen          full-screen window on the desktop\n"
           "  --gles                draw with OpenGL ES 3.0, as on a phone, instead of desktop OpenGL 3.3\n"
           "  --screenshot FILE     draw --frames N frames (default 3), save the last as PNG, quit\n";
}

} // namespace castaway
