#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// Developer log: every line goes to stderr and to an in-memory capture that tests and the
// scenario runner read back.
class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static const std::vector<LogLine>& Captured();
    static bool Contains(std::string_view fragment);
    static void ClearCapture();
    // Off by default in tests that flood the log; the capture keeps recording.
    static void SetEcho(bool echo);
};

} // namespace engine
