/*
 * Turns a picture address into a decoded image or none. Load picks the route by scheme: a file is
 * read at once, a web address goes to the HTTP client, anything else is refused. Outcomes are
 * queued in ready, and Poll hands the queue to the callbacks.
 */
#include "game/ads/AdPictureLoader.h"

#include "engine/core/Log.h"
#include "engine/platform/SafeFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

namespace {

std::string LowerScheme(const std::string& url) {
    const auto colon = url.find(':');
    std::string scheme = url.substr(0, colon == std::string::npos ? 0 : colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The local path of "file:///a/b" or "file://localhost/a/b", percent escapes decoded; none for other
// hosts, relative paths, bad escapes and NUL bytes.
std::optional<std::filesystem::path> FilePath(const std::string& url) {
    std::string rest = url.substr(std::string("file://").size());
    // Only the host name is removed, so the slash that starts the absolute path remains.
    if (rest.starts_with("localhost/")) rest.erase(0, std::string("localhost").size());
    if (!rest.starts_with("/")) return std::nullopt;
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != '%') {
            path += rest[i];
            continue;
        }
        // An escape needs two more characters, so "%2" at the end is rejected before they are
        // read.
        if (i + 2 >= rest.size()) return std::nullopt;
        const int high = HexValue(rest[i + 1]), low = HexValue(rest[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // For "%20" the digits 2 and 0 give 2 * 16 + 0 = 32, a space.
        path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    // Tested after decoding, because "%00" becomes a NUL only then.
    if (path.find('\0') != std::string::npos) return std::nullopt;
    return std::filesystem::path(path);
}

std::optional<engine::DecodedImage> ReadPicture(const std::string& url) {
    const auto path = FilePath(url);
    if (!path) {
        engine::Log::Warning("Ad picture refused: bad file address " + url);
        return std::nullopt;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(*path, error)) {
        engine::Log::Warning("Ad picture missing: " + path->string());
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(*path, error);
    // The size is checked before reading, so a file found too large is not loaded into memory;
    // exactly kMaxBytes still passes.
    if (error || size > AdPictureLoader::kMaxBytes) {
        engine::Log::Warning("Ad picture refused: " + path->string() + " is too large");
        return std::nullopt;
    }
    const auto bytes = engine::SafeFile::Read(*path);
    if (!bytes) return std::nullopt;
    return engine::ImageDecoder::Decode(*bytes);
}

} // namespace

void AdPictureLoader::Load(const std::string& url, Callback callback) {
    const std::string scheme = LowerScheme(url);
    if (scheme == "file") {
        // The file is read here and now, but its result waits for Poll like a download's.
        ready.emplace_back(std::move(callback), ReadPicture(url));
        return;
    }
    if (scheme != "http" && scheme != "https") {
        engine::Log::Warning("Ad picture refused: only http, https and file addresses, not \"" + url + "\"");
        ready.emplace_back(std::move(callback), std::nullopt);
        return;
    }
    engine::HttpOptions options;
    options.timeoutSeconds = kTimeoutSeconds;
    http.Get(url, options, [this, url, callback = std::move(callback)](const engine::HttpResponse& response) {
        std::optional<engine::DecodedImage> picture;
        if (!response.ok)
            engine::Log::Warning("Ad picture not downloaded from " + url + ": " + response.error);
        else if (response.body.size() > kMaxBytes)
            engine::Log::Warning("Ad picture refused: too large at " + url);
        else
            picture = engine::ImageDecoder::Decode(response.body);
        ready.emplace_back(callback, std::move(picture));
    });
}

void AdPictureLoader::Poll() {
    http.Poll();
    // The queue is moved out first because a callback may call Load, which appends to ready and
    // could invalidate the loop. Such additions wait for the next Poll.
    auto batch = std::move(ready);
    ready.clear();
    for (auto& [callback, picture] : batch)
        callback(std::move(picture));
}
