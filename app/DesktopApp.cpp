/*
 * Runs the game in a window, either until the desktop loop ends or driven by a scenario script.
 * Both ways take their window options from the same command line. Run boots the game and shuts it
 * down itself, while RunScript leaves that to the harness PlayScenario creates inside the loop's
 * callback.
 */
#include "app/DesktopApp.h"

#include "app/Boot.h"
#include "app/scenario/PlayScenario.h"
#include "app/scenario/ScenarioRunner.h"
#include "engine/core/Application.h"
#include "engine/render/DesktopLoop.h"
#include "engine/render/Renderer.h"

#include <cstdio>

namespace castaway {

namespace {
engine::WindowOptions WindowFor(const CommandLine& line) {
    engine::WindowOptions window;
    window.width = line.windowWidth;
    window.height = line.windowHeight;
    window.fullscreen = line.fullscreen;
    window.gles = line.gles;
    return window;
}
} // namespace

int DesktopApp::Run(const CommandLine& line) {
    engine::DesktopRunOptions options;
    options.window = WindowFor(line);
    options.frames = line.frames;
    options.screenshotPath = line.screenshot;
    // An explicit --frames wins, even --frames 0; only a screenshot run without one gets the
    // default budget.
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

int DesktopApp::RunScript(const CommandLine& line, const std::string& script) {
    // The runner takes an empty hook to mean there is no window, so it is set just for this run.
    ScenarioRunner::screenshot = [](const std::string& file) { return engine::Renderer::Screenshot(file); };
    const int result = engine::DesktopLoop::RunDriven(WindowFor(line), [&] { return PlayScenario(script); });
    ScenarioRunner::screenshot = nullptr;
    return result;
}

} // namespace castaway
