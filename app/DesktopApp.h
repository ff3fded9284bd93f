#pragma once

#include "app/CommandLine.h"

namespace castaway {

// The game in a desktop window: the options of the command line handed to the engine's desktop loop.
class DesktopApp {
public:
    static constexpr int kScreenshotFrames = 3;

    // The process exit code: 0 when the run ended normally.
    static int Run(const CommandLine& line);
};

} // namespace castaway
