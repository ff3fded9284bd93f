#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The key-value preference store: one JSON object in "prefs.json" in the data folder, written crash-safely
// (SafeFile) on every change, since a phone game may be killed at any moment. Values are ints, floats or
// strings; a getter of the wrong type answers its default (an int value does read as a float).
// Used before Open(), the store opens the current data folder.
class Preferences {
public:
    static constexpr const char* kFileName = "prefs.json";

    // Loads <folder>/prefs.json (absent = empty store). A file that cannot be read or parsed is moved aside
    // and reported, the store starts empty and false is returned; if it cannot even be moved aside, the
    // store keeps working in memory but never writes over that file.
    static bool Open(const std::filesystem::path& folder);
    static const std::filesystem::path& FilePath();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // Setters write through. Keys and strings must be UTF-8 and floats finite; anything else is refused
    // with a logged error and the store stays as it was.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store now; false (logged) when it could not be written.
    static bool Save();
};

} // namespace engine
