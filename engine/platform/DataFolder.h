#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The persistent data folder: saves, preferences and logs live here.
// Resolution order: an explicit override (the --data-dir option), then $XDG_DATA_HOME/castaway (only when
// $XDG_DATA_HOME is an absolute path, as the XDG rules require), then $HOME/.local/share/castaway.
// There is one current folder per process; Open() sets it, tests set it to a temporary folder.
class DataFolder {
public:
    static std::filesystem::path Resolve(std::string_view overridePath = {});
    // Resolves, creates (with parents) and makes the folder current. On failure logs why, returns nullopt
    // and leaves the current folder unchanged.
    static std::optional<std::filesystem::path> Open(std::string_view overridePath = {});
    // The current folder; opens the default one on first use when nothing was opened yet.
    static const std::filesystem::path& Current();
    static void SetCurrent(std::filesystem::path folder);
};

} // namespace engine
