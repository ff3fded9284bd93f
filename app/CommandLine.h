#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace castaway {

// The game's command line, read from engine::Settings (which checks every known option) into typed
// fields. Parsing never exits; errors are collected for the caller to show. Other options (--data-dir,
// --ads, --time-server, ...) are read from Settings::Current() by the code that uses them.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<int> frames;
    std::string script;
    std::string screenshot; // PNG written from the last frame of a desktop run
    std::optional<std::uint32_t> seed;
    int fps = 60;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    bool gles = false;
    std::vector<std::string> errors;

    static CommandLine Parse(int argc, const char* const* argv);
    // The option list shown by --help.
    static const char* Usage();
    // The options that work without a display.
    static const char* HeadlessUsage();
};

} // namespace castaway
