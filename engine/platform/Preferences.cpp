/*
 * Keeps the preferences as one JSON object in memory and writes the whole object to disk after
 * each change. All access goes through Opened, which loads the current data folder on first use.
 * Getters look up with Find and check the stored type; setters go through Put, which validates,
 * skips unchanged values and calls Save. The state is one shared Store without a lock, so callers
 * must not use it from several threads at once.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SafeFile.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

struct Store {
    bool opened = false;
    // False after an unreadable file could not be moved aside; Save then refuses, so that file is
    // not overwritten.
    bool writable = true;
    std::filesystem::path path;
    json values = json::object();
};

Store& State() {
    static Store store;
    return store;
}

Store& Opened() {
    Store& store = State();
    if (!store.opened) Preferences::Open(DataFolder::Current());
    return store;
}

// Null when the key is absent. The pointer is into the store, so use it before the next change.
const json* Find(std::string_view key) {
    const json& values = Opened().values;
    const auto it = values.find(std::string(key));
    return it == values.end() ? nullptr : &*it;
}

// Dumping a one-entry object is a trial run: dump throws on text that is not UTF-8, and this
// happens before the store is touched.
void Put(std::string_view key, json value) {
    Store& store = Opened();
    const std::string name(key);
    try {
        (void)json{{name, value}}.dump();
    } catch (const json::exception&) {
        Log::Error("Preference " + json(name).dump(-1, ' ', false, json::error_handler_t::replace) +
                   " refused: keys and texts must be UTF-8");
        return;
    }
    const auto it = store.values.find(name);
    // The type is compared as well because JSON 1 equals 1.0, yet GetInt accepts only the integer.
    // A 5 loaded from disk is unsigned and one from SetInt is signed, so setting it again writes
    // once more.
    if (it != store.values.end() && *it == value && it->type() == value.type()) return;
    store.values[name] = std::move(value);
    Preferences::Save();
}

} // namespace

bool Preferences::Open(const std::filesystem::path& folder) {
    Store& store = State();
    // Marks the store opened first and drops the values of any earlier folder.
    store = Store{true, true, folder / kFileName, json::object()};
    // Read gives nothing both for an absent and for an unreadable file; this check tells them
    // apart.
    const bool present = std::filesystem::exists(store.path);
    const std::optional<std::string> text = SafeFile::Read(store.path);
    if (text) {
        // With exceptions off, bad JSON gives a discarded value, which fails is_object just as an
        // array or an empty file does.
        json parsed = json::parse(*text, nullptr, false);
        if (parsed.is_object()) {
            store.values = std::move(parsed);
            return true;
        }
    } else if (!present) {
        return true;
    }
    const auto aside = SafeFile::SetAside(store.path);
    if (aside) {
        Log::Error("Preferences file " + store.path.string() + " was unreadable; kept as " + aside->string() +
                   ", starting with empty preferences");
    } else {
        store.writable = false;
        Log::Error("Preferences file " + store.path.string() +
                   " is unreadable and could not be moved aside; preferences will not be saved");
    }
    return false;
}

const std::filesystem::path& Preferences::FilePath() {
    return Opened().path;
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const json* value = Find(key);
    if (!value || !value->is_number_integer()) return defaultValue;
    // Unsigned numbers are checked on their own: 18446744073709551615 read as signed 64-bit would
    // become -1 and seem to fit. 3000000000 is above 2147483647 and gives the default.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? static_cast<int>(number)
                   : defaultValue;
    }
    const auto number = value->get<std::int64_t>();
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(number) : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const json* value = Find(key);
    return value && value->is_number() ? value->get<float>() : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Error("Preference \"" + std::string(key) + "\" refused: not a finite number");
        return;
    }
    // Stored as the shortest decimal that reads back as the same float: 0.1f is written "0.1".
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    // Widening 0.1f directly to double would be written as 0.10000000149011612. Parsing the short
    // text gives the double 0.1, which GetFloat rounds back to the same float.
    double shortest = 0;
    std::from_chars(text, end, shortest);
    Put(key, shortest);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
    // Deleting an absent key writes nothing.
    if (Opened().values.erase(std::string(key)) > 0) Save();
}

void Preferences::DeleteAll() {
    Store& store = Opened();
    if (store.values.empty()) return;
    store.values = json::object();
    Save();
}

// The setters ignore the result, so after a failed write the new value still holds in memory and
// goes out with the next successful Save.
bool Preferences::Save() {
    Store& store = Opened();
    if (!store.writable) {
        Log::Error("Preferences not saved: " + store.path.string() + " is kept for inspection");
        return false;
    }
    return SafeFile::WriteAtomic(store.path, store.values.dump(2));
}

} // namespace engine
