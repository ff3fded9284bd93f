#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Analytics events on the desktop: one JSON line {"time": "...", "name": "..."} per event, appended to
// analytics.jsonl in a folder (the data folder). Invalid UTF-8 in a name is replaced, never written raw.
class AnalyticsLog {
public:
    static inline const char* kFileName = "analytics.jsonl";

    // False (and the reason logged) when the line could not be written.
    static bool Append(const std::filesystem::path& folder, std::string_view eventName);
};

} // namespace engine
