#pragma once

#include <string>

#include "app/CommandLine.h"

namespace castaway {

// The game in a desktop window: the options of the command line handed to the engine's desktop loop.
class DesktopApp {
public:
    static constexpr int kScreenshotFrames = 3;

    // The process exit code: 0 when the run ended normally.
    static int Run(const CommandLine& line);
    // Plays a scenario script in the window, so its `screenshot` lines write what is on screen.
    static int RunScript(const CommandLine& line, const std::string& script);
};

} // namespace castaway
