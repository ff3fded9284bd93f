#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace castaway {

// The game's command line. Parsing never exits; errors are collected for the caller to show.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<int> frames;
    std::string script;
    std::string dataDir;
    std::optional<std::uint32_t> seed;
    int fps = 60;
    std::optional<int> ads;
    std::string timeServer;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    std::vector<std::string> errors;

    static CommandLine Parse(int argc, const char* const* argv);
    // The option list shown by --help.
    static const char* Usage();
    // The options that work without a display.
    static const char* HeadlessUsage();
};

} // namespace castaway
