/*
 * Fills the function pointers declared in the header by asking SDL for each symbol, which needs a
 * current OpenGL context.
 */
#include "engine/render/GlApi.h"

#include <SDL2/SDL_video.h>

namespace engine::gl {

const char* Load() {
// Returns from Load at the first missing symbol, so the pointers listed after it are not filled.
#define CASTAWAY_GL_LOAD(type, name, symbol)                                                                 \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#symbol));                                           \
    if (!name) return #symbol;
    CASTAWAY_GL_FUNCTIONS(CASTAWAY_GL_LOAD)
#undef CASTAWAY_GL_LOAD
    return "";
}

} // namespace engine::gl
