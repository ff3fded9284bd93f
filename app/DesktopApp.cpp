#include "app/DesktopApp.h"

#include "app/Boot.h"
#include "engine/core/Application.h"
#include "engine/render/DesktopLoop.h"

#include <cstdio>

namespace castaway {

int DesktopApp::Run(const CommandLine& line) {
    engine::DesktopRunOptions options;
    options.window.width = line.windowWidth;
    options.window.height = line.windowHeight;
    options.window.fullscreen = line.fullscreen;
    options.frames = line.frames;
    options.screenshotPath = line.screenshot;
    if (!line.screenshot.empty() && !options.frames) options.frames = kScreenshotFrames;
    engine::Application::targetFrameRate = line.fps;
    if (const std::string error = Boot(); !error.empty()) {
        std::fprintf(stderr, "castaway: %s\n", error.c_str());
        return 2;
    }
    const int result = engine::DesktopLoop::Run(options);
    Shutdown();
    return result;
}

} // namespace castaway
