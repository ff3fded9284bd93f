#pragma once

#include "engine/platform/HttpResponse.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpOptions {
    bool headersOnly = false;   // a HEAD request
    double timeoutSeconds = 10; // for the whole request; values that are not positive use the default
};

using HttpRequestId = std::uint64_t;

// Asynchronous HTTP(S) GET on libcurl's multi interface, without threads of its own. Get() only queues;
// Poll(), called once a frame on the main thread, moves transfers forward and runs the completion callbacks
// there, each exactly once (never from inside Get, never for a cancelled request).
// Safety: only http and https URLs (also for redirects, at most 5); certificate and host checks always on;
// responses (headers and decoded body) above kMaxResponseBytes fail. Outcomes feed Network reachability.
class HttpClient {
public:
    static constexpr std::size_t kMaxResponseBytes = 8u << 20;
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient(); // drops requests in flight without calling back
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpRequestId Get(const std::string& url, const HttpOptions& options, Callback callback);
    // False when the request had already completed or never existed.
    bool Cancel(HttpRequestId id);
    std::size_t InFlight() const;
    void Poll();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace engine
