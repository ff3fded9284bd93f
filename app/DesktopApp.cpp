#include "app/DesktopApp.h"

#include "engine/core/Application.h"
#include "engine/render/DesktopLoop.h"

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
    return engine::DesktopLoop::Run(options);
}

} // namespace castaway
