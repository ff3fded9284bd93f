#pragma once

#include "engine/platform/HttpClient.h"
#include "engine/platform/ImageDecoder.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Fetches the pictures native-ad answers name. The addresses come from outside: only http, https and
// file addresses are accepted, a download has a time-out, and anything above kMaxBytes, not a picture,
// or failing in any other way gives "no picture".
class AdPictureLoader {
public:
    static constexpr std::size_t kMaxBytes = 2u << 20;
    static constexpr double kTimeoutSeconds = 10;
    using Callback = std::function<void(std::optional<engine::DecodedImage> picture)>;

    // The callback runs from a later Poll, never from inside Load, exactly once.
    void Load(const std::string& url, Callback callback);
    // Once a frame on the main thread.
    void Poll();
    std::size_t Pending() const { return ready.size() + http.InFlight(); }

private:
    engine::HttpClient http;
    std::vector<std::pair<Callback, std::optional<engine::DecodedImage>>> ready;
};
