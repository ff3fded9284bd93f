/*
 * Opens the SDL window with its OpenGL context and keeps Screen in step with it. Sizes flow one
 * way: SyncScreenSize reads the drawable size, stores it in Screen and refits the canvases,
 * whether the change came from the user or from the resolution handler that Open installs.
 * ToScreen relies on those stored sizes to turn mouse positions into screen pixels.
 */
#include "engine/render/DesktopWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

#include <SDL2/SDL.h>

namespace engine {

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, options.gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        options.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws into its own frame with depth and stencil and copies only colour to the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Owned from here on, so each early return runs the destructor, which frees what exists so far
    // and balances the SDL_InitSubSystem above.
    std::unique_ptr<DesktopWindow> result(new DesktopWindow());
    result->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
    if (!result->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    result->context = SDL_GL_CreateContext(result->window);
    if (!result->context) {
        error = std::string(options.gles ? "no OpenGL ES 3.0 context: " : "no OpenGL 3.3 core context: ") +
                SDL_GetError();
        return nullptr;
    }
    // True only when sync was asked for and the driver accepted it; the frame loop paces itself by
    // the clock otherwise.
    result->vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (options.vsync && !result->vsync)
        Log::Info(std::string("Window: no vertical sync here, frames are paced by the clock: ") +
                  SDL_GetError());
    // Set explicitly, since the driver's default may be to wait.
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    result->SyncScreenSize();
    DesktopWindow* window = result.get();
    // Holds the bare pointer, which stays good when the unique_ptr is moved; the destructor clears
    // the handler.
    Screen::resolutionHandler = [window](int width, int height) {
        SDL_SetWindowSize(window->window, width, height);
        window->SyncScreenSize();
    };
    return result;
}

DesktopWindow::~DesktopWindow() {
    Screen::resolutionHandler = nullptr;
    // The context goes before the window it was created for.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopWindow::Swap() {
    SDL_GL_SwapWindow(window);
}

void DesktopWindow::SyncScreenSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    // An empty drawable keeps the last usable size, and an unchanged one saves refitting the
    // canvases.
    if (width <= 0 || height <= 0 || (width == Screen::width && height == Screen::height)) return;
    Screen::width = width;
    Screen::height = height;
    for (Canvas* canvas : Canvas::ActiveCanvases())
        canvas->FitToScreen();
}

void DesktopWindow::ToScreen(int x, int y, float& screenX, float& screenY) const {
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    // On a high-density display the window is measured in larger units than the drawable: 1280
    // units over 2560 pixels give a factor of 2. The max guards against dividing by zero.
    const float sx = static_cast<float>(Screen::width) / std::max(windowWidth, 1);
    const float sy = static_cast<float>(Screen::height) / std::max(windowHeight, 1);
    // The half aims at the middle of the window unit. With a 1280x720 window over 2560x1440
    // pixels, (0, 0) becomes (1, 1439), just below the top edge.
    screenX = (static_cast<float>(x) + 0.5f) * sx;
    screenY = static_cast<float>(Screen::height) - (static_cast<float>(y) + 0.5f) * sy;
}

} // namespace engine
