#pragma once

#include "engine/platform/ImageDecoder.h"

#include <filesystem>
#include <optional>

// Draws the current scene in a window of that size on a private X server (in a child process, so the
// GL driver's state ends with it), saves the picture as `png` and reads it back; none when no
// picture could be drawn. With CASTAWAY_SCREENSHOT_DIR set, a copy is kept there under the same name.
// `gles` draws through an OpenGL ES 3.0 context instead of desktop OpenGL.
std::optional<engine::DecodedImage> DrawInWindow(const std::filesystem::path& png, int width, int height,
                                                 bool gles = false);
