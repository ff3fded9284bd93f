#include "app/CommandLine.h"
#include "app/DesktopApp.h"
#include "castaway/Version.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Runs the loop on the headless clock until the frame budget is spent, the game quits or a signal
// arrives.
int RunHeadless(const castaway::CommandLine& line) {
    engine::Engine::headlessFrameTime = 1.0f / static_cast<float>(line.fps);
    engine::Application::targetFrameRate = line.fps;
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    for (int frame = 0; !line.frames || frame < *line.frames; ++frame) {
        if (stopRequested) engine::Application::Quit();
        if (engine::Application::isQuitting) break;
        engine::Engine::Frame();
    }
    engine::Application::Quit();
    engine::Engine::Reset();
    return 0;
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
    if (!line.script.empty()) {
        std::fprintf(stderr, "castaway: scenario scripts are not available in this build yet\n");
        return 2;
    }
    if (line.seed) engine::Random::InitState(*line.seed);
    if (line.headless) return RunHeadless(line);
    if (!HasDisplay()) {
        std::printf(
            "castaway: no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it headless:\n%s",
            castaway::CommandLine::HeadlessUsage());
        return 2;
    }
    return castaway::DesktopApp::Run(line);
}
