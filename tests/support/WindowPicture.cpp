/*
 * A forked child draws three frames and saves the last result as a PNG; the parent learns of
 * success from the exit status and decodes the file.
 */
#include "tests/support/WindowPicture.h"

#include "engine/platform/SafeFile.h"
#include "engine/render/DesktopLoop.h"
#include "tests/support/XvfbDisplay.h"

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

std::optional<engine::DecodedImage> DrawInWindow(const std::filesystem::path& png, int width, int height,
                                                 bool gles) {
    // Must live until the child has been waited for, as its destructor stops the server.
    const XvfbDisplay display;
    if (display.Name().empty()) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        setenv("DISPLAY", display.Name().c_str(), 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        engine::DesktopRunOptions options;
        options.window = {"Castaway", width, height, false, false, gles};
        options.frames = 3;
        options.screenshotPath = png.string();
        // Ends the child without running the exit handlers and static destructors it inherited
        // from the test process.
        _exit(engine::DesktopLoop::Run(options));
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    if (const char* keep = std::getenv("CASTAWAY_SCREENSHOT_DIR"))
        std::filesystem::copy_file(png, std::filesystem::path(keep) / png.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    const auto bytes = engine::SafeFile::Read(png);
    return bytes ? engine::ImageDecoder::Decode(*bytes) : std::nullopt;
}
