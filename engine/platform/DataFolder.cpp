/*
 * Picks a data folder, creates it and keeps one current path for the process, which Open and
 * SetCurrent replace and Current reads.
 */
#include "engine/platform/DataFolder.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace {

std::optional<std::filesystem::path> current;

// An unset or empty HOME falls back to the user's passwd entry, then to the working directory.
std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::current_path();
}

} // namespace

std::filesystem::path DataFolder::Resolve(std::string_view overridePath) {
    // Made absolute now, so a later change of working directory does not move the folder.
    if (!overridePath.empty()) return std::filesystem::absolute(std::filesystem::path(overridePath));
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "castaway";
    return HomeFolder() / ".local" / "share" / "castaway";
}

std::optional<std::filesystem::path> DataFolder::Open(std::string_view overridePath) {
    std::filesystem::path folder = Resolve(overridePath);
    std::error_code error;
    // The error_code overload reports failure without throwing, so it can be logged below.
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        Log::Error("Cannot use data folder " + folder.string() + ": " +
                   (error ? error.message() : std::string("not a folder")));
        return std::nullopt;
    }
    current = folder;
    return folder;
}

const std::filesystem::path& DataFolder::Current() {
    // If opening fails, the working directory is stored as current, so later calls do not try
    // again.
    if (!current) current = Open().value_or(std::filesystem::current_path());
    return *current;
}

void DataFolder::SetCurrent(std::filesystem::path folder) {
    current = std::move(folder);
}

} // namespace engine
