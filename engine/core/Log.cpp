/*
 * Appends each log line to one in-memory list, which grows until ClearCapture empties it, and also
 * prints the line to stderr while echo is on.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
std::vector<LogLine>& Lines() {
    static std::vector<LogLine> lines;
    return lines;
}
bool echo = true;
const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "[info] ";
    case LogLevel::Warning:
        return "[warn] ";
    case LogLevel::Error:
        return "[error] ";
    }
    return "";
}
} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    Lines().push_back({level, std::string(text)});
    // The precision argument bounds the print, since a string_view need not end in a null
    // character.
    if (echo) std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

const std::vector<LogLine>& Log::Captured() {
    return Lines();
}

bool Log::Contains(std::string_view fragment) {
    for (const auto& line : Lines())
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::ClearCapture() {
    Lines().clear();
}

void Log::SetEcho(bool on) {
    echo = on;
}

} // namespace engine
