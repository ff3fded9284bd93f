/*
 * Appends each analytics event to a text file as one line of JSON, opening and closing the file
 * within the call so that no state is kept between events.
 */
#include "engine/platform/desktop/AnalyticsLog.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <fstream>
#include <string>

namespace engine {
namespace {
// UTC to the second, e.g. "2024-03-05T01:02:03Z".
std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}
} // namespace

bool AnalyticsLog::Append(const std::filesystem::path& folder, std::string_view eventName) {
    // The ordered variant keeps "time" before "name"; the plain json type would sort the keys.
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["name"] = std::string(eventName);
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    const auto path = folder / kFileName;
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << text;
    // Flushing first makes a failed write show in the stream state tested next.
    out.flush();
    if (!out) {
        Log::Warning("Analytics event \"" + std::string(eventName) + "\" not written to " + path.string());
        return false;
    }
    return true;
}

} // namespace engine
