/*
 * Fills the function pointers from the current SDL context, stopping at the first one not found,
 * then tells ES from desktop OpenGL by the version string.
 */
#include "engine/render/GlApi.h"

#include <SDL2/SDL_video.h>

#include <cstring>

namespace engine::gl {

const char* Load() {
#define CASTAWAY_GL_LOAD(type, name, symbol)                                                                 \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#symbol));                                           \
    if (!name) return #symbol;
    CASTAWAY_GL_FUNCTIONS(CASTAWAY_GL_LOAD)
#undef CASTAWAY_GL_LOAD
    const auto* version = reinterpret_cast<const char*>(GetString(GL_VERSION));
    // ES contexts begin their version string with this prefix; desktop ones begin with the number.
    es = version && std::strncmp(version, "OpenGL ES", 9) == 0;
    return "";
}

} // namespace engine::gl
