/*
 * Runs the game in a desktop window, in one of two ways. Run owns the loop: it drains SDL events,
 * advances the engine by one frame, swaps buffers and paces itself when the display does not.
 * RunDriven leaves the loop to a callback and hooks the swap and the event reading into the
 * engine's Render phase. Both set up through OpenDrawingWindow and must detach the renderer while
 * the window, and with it the OpenGL context, still exists.
 */
#include "engine/render/DesktopLoop.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UISystems.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

constexpr int kTouchId = 0;
constexpr float kLongestFrame = 0.1f;

// The left mouse button stands in for a finger (touch 0); everything else goes to Input as it is.
class EventPump {
public:
    explicit EventPump(DesktopWindow& window) : window(window) {}

    void Drain() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                Application::Quit();
            } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                window.SyncScreenSize();
            } else if (!AsTouch(event)) {
                FeedSdlEvent(event);
            }
        }
    }

private:
    // True when the event is used up here, even if it produced no touch; false passes it on to
    // FeedSdlEvent.
    bool AsTouch(const SDL_Event& event) {
        float x = 0, y = 0;
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also makes mouse events out of real touches, marked with this id. Treating them
            // as touch 0 would report the same finger twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            window.ToScreen(event.button.x, event.button.y, x, y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                Input::TouchDown(kTouchId, {x, y});
                held = true;
            } else if (held) {
                Input::TouchUp(kTouchId, {x, y});
                held = false;
            }
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            // Moving with the button up is hovering, which a finger cannot do, so it is swallowed.
            if (held) {
                window.ToScreen(event.motion.x, event.motion.y, x, y);
                Input::TouchMove(kTouchId, {x, y});
            }
            return true;
        default:
            return false;
        }
    }

    DesktopWindow& window;
    // True from a left press to its release, that is, while touch 0 is down.
    bool held = false;
};

// Without vertical sync, waits out the rest of the frame at the target frame rate (60 when unset).
void PaceFrame(Uint64 frameStart, double ticks) {
    const int rate = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticks;
    // At 60 frames a second with 10 ms spent, about 6.7 ms are left and the delay is 6 ms.
    // SDL_Delay takes whole milliseconds, so a rest of 1 ms or less is not waited for.
    const double left = 1.0 / rate - spent;
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

// Installs the UI and the renderer and opens a window with an attached context; none (with a message
// on stderr) when that fails.
std::unique_ptr<DesktopWindow> OpenDrawingWindow(const WindowOptions& options) {
    InstallUI();
    Renderer::Install();
    std::string error;
    auto window = DesktopWindow::Open(options, error);
    if (!window) {
        std::fprintf(stderr, "castaway: %s\n", error.c_str());
        return nullptr;
    }
    // Comes after Open, which makes the context current. On failure the returning unique_ptr
    // closes the window again.
    if (!Renderer::AttachContext()) {
        std::fprintf(stderr, "castaway: %s is not available (see the log)\n",
                     options.gles ? "OpenGL ES 3.0" : "OpenGL 3.3");
        return nullptr;
    }
    return window;
}

} // namespace

int DesktopLoop::Run(const DesktopRunOptions& options) {
    auto window = OpenDrawingWindow(options.window);
    if (!window) return 1;
    EventPump events(*window);
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    int result = 0;
    // Without a frame count the loop has no end of its own; a count of 0 draws nothing.
    for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
        events.Drain();
        // Checked right after the events, so closing the window does not run one more frame.
        if (Application::isQuitting) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        const float elapsed = static_cast<float>(static_cast<double>(now - last) / ticks);
        // Measured from frame start to frame start, so swapping and pacing count towards the next
        // step.
        last = now;
        Engine::Frame(options.frames ? Engine::headlessFrameTime : std::min(elapsed, kLongestFrame));
        window->Swap();
        // Runs with a frame count are not paced: their step is fixed, so they may go as fast as
        // they can.
        if (!window->Vsync() && !options.frames) PaceFrame(now, ticks);
    }
    // Has to come before DetachContext, as the picture is read through the renderer. A failed
    // write changes the result but not the clean-up.
    if (!options.screenshotPath.empty() && !Renderer::Screenshot(options.screenshotPath)) {
        std::fprintf(stderr, "castaway: could not write the screenshot %s\n", options.screenshotPath.c_str());
        result = 1;
    }
    Renderer::DetachContext();
    return result;
}

int DesktopLoop::RunDriven(const WindowOptions& options, const std::function<int()>& driver) {
    auto window = OpenDrawingWindow(options);
    if (!window) return 1;
    EventPump events(*window);
    // After the frame is drawn: show it, then read what the window was told.
    const Engine::SystemId shower = Engine::AddSystem(EnginePhase::Render, [&] {
        window->Swap();
        events.Drain();
    });
    const int result = driver();
    Engine::RemoveSystem(shower);
    Renderer::DetachContext();
    return result;
}

} // namespace engine
