/*
 * Entry point of the program: it parses the command line, answers bad options, --help and
 * --version without booting the game, then picks one way to run. A script comes first, then
 * --headless, and what is left opens the desktop window, which needs a display. Bad options, a
 * failed boot and a missing display exit with 2.
 */
#include "app/Boot.h"
#include "app/CommandLine.h"
#include "app/DesktopApp.h"
#include "app/scenario/PlayScenario.h"
#include "castaway/Version.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/platform/SafeFile.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {
// A signal handler may portably write little more than a volatile sig_atomic_t, so it only sets
// this flag and the headless loop does the quitting.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Runs the loop on the headless clock until the frame budget is spent, the game quits or a signal
// arrives.
int RunHeadless(const castaway::CommandLine& line) {
    // The length of one frame in seconds: --fps 50 gives 0.02.
    engine::Engine::headlessFrameTime = 1.0f / static_cast<float>(line.fps);
    engine::Application::targetFrameRate = line.fps;
    if (const std::string error = castaway::Boot(); !error.empty()) {
        std::fprintf(stderr, "castaway: %s\n", error.c_str());
        return 2;
    }
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    // The flag is looked at between frames, so a signal lets the current frame finish and the run
    // still goes through Shutdown.
    for (int frame = 0; !line.frames || frame < *line.frames; ++frame) {
        if (stopRequested) engine::Application::Quit();
        if (engine::Application::isQuitting) break;
        engine::Engine::Frame();
    }
    castaway::Shutdown();
    // Asked after Shutdown, which finishes the pending saves, so that their failures count too.
    return castaway::ExitCode(0);
}

// Plays a scenario script: headless, or in the window (where `screenshot` works) when there is a display
// and no --headless. Exits 0 when every expectation held, 1 when one failed, 2 on an error.
int RunScript(const castaway::CommandLine& line) {
    const auto script = engine::SafeFile::Read(line.script);
    if (!script) {
        std::fprintf(stderr, "castaway: cannot read the script %s\n", line.script.c_str());
        return 2;
    }
    engine::Engine::headlessFrameTime = 1.0f / static_cast<float>(line.fps);
    if (!line.headless && HasDisplay()) return castaway::DesktopApp::RunScript(line, *script);
    return castaway::PlayScenario(*script);
}
} // namespace

int main(int argc, char** argv) {
    const auto line = castaway::CommandLine::Parse(argc, argv);
    if (!line.errors.empty()) {
        for (const auto& error : line.errors)
            std::fprintf(stderr, "castaway: %s\n", error.c_str());
        std::fprintf(stderr, "Try castaway --help.\n");
        return 2;
    }
    if (line.help) {
        std::printf("%s%s", castaway::CommandLine::Usage(), castaway::CommandLine::HeadlessUsage());
        return 0;
    }
    if (line.version) {
        std::printf("castaway %s\n", castaway::kVersion);
        return 0;
    }
    if (!line.script.empty()) return RunScript(line);
    if (line.headless) return RunHeadless(line);
    if (!HasDisplay()) {
        std::printf(
            "castaway: no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it headless:\n%s",
            castaway::CommandLine::HeadlessUsage());
        return 2;
    }
    return castaway::DesktopApp::Run(line);
}
