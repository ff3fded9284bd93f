/*
 * Checks how the data folder is chosen, created and made current. ScopedEnv pins HOME and
 * XDG_DATA_HOME so that Resolve does not depend on the machine, and TempFolder gives Open a real
 * place on disk. The current folder is shared static state, so the tests that read it first set it
 * through Open or SetCurrent.
 */
#include "engine/platform/DataFolder.h"

#include "engine/core/Log.h"
#include "tests/engine/platform/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

using engine::DataFolder;

namespace {

// Sets or clears an environment variable for the scope of one test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        // The old value is copied before setenv runs, because the pointer from getenv may not
        // survive a change to the environment.
        if (const char* old = std::getenv(name)) previous = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { previous ? ::setenv(name, previous->c_str(), 1) : ::unsetenv(name); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name;
    // Empty when the variable was not set, so the destructor unsets it again instead of leaving an
    // empty value.
    std::optional<std::string> previous;
};

} // namespace

TEST(DataFolder, ResolvesOverrideThenXdgThenHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(DataFolder::Resolve("/saves/here"), "/saves/here");
        EXPECT_EQ(DataFolder::Resolve(), "/data/xdg/castaway");
    }
    // Unset, empty and relative values are all passed over in favour of HOME.
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        ScopedEnv xdg("XDG_DATA_HOME", unusable);
        EXPECT_EQ(DataFolder::Resolve(), "/home/player/.local/share/castaway")
            << (unusable ? unusable : "unset");
    }
}

TEST(DataFolder, RelativeOverrideBecomesAbsolute) {
    EXPECT_EQ(DataFolder::Resolve("saves"), std::filesystem::current_path() / "saves");
}

TEST(DataFolder, OpenCreatesTheFolderAndMakesItCurrent) {
    TempFolder folder;
    const auto wanted = folder / "a/b/castaway";
    EXPECT_EQ(DataFolder::Open(wanted.string()), wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
    EXPECT_EQ(DataFolder::Current(), wanted);
}

TEST(DataFolder, OpenFailureKeepsTheCurrentFolder) {
    TempFolder folder;
    DataFolder::SetCurrent(folder.Path());
    // A regular file where a parent directory is needed makes creating castaway below it fail.
    std::ofstream(folder / "file") << "in the way";
    engine::Log::ClearCapture();
    EXPECT_EQ(DataFolder::Open((folder / "file" / "castaway").string()), std::nullopt);
    EXPECT_TRUE(engine::Log::Contains("Cannot use data folder"));
    EXPECT_EQ(DataFolder::Current(), folder.Path());
}
