/*
 * Checks a requested resolution and passes it to the handler if one is set; without a handler it
 * writes width and height itself.
 */
#include "engine/core/Screen.h"

#include "engine/core/Log.h"

#include <string>

namespace engine {

bool Screen::SetResolution(int newWidth, int newHeight) {
    if (newWidth < 1 || newHeight < 1) {
        Log::Error("Screen: refused resolution " + std::to_string(newWidth) + "x" +
                   std::to_string(newHeight));
        return false;
    }
    if (resolutionHandler) {
        resolutionHandler(newWidth, newHeight);
    } else {
        width = newWidth;
        height = newHeight;
    }
    return true;
}

} // namespace engine
