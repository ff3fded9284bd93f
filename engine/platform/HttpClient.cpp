/*
 * Runs GET and HEAD transfers on one curl multi handle and keeps a Request for each id from Get
 * until its callback has run or it is cancelled. Get configures an easy handle and queues it; Poll
 * drives the transfers, during which OnHeader and OnBody fill the response. A finished transfer,
 * or one that could not be started, goes through Complete, which sets the outcome with Finish,
 * frees the handle and notes the id in finished. The last part of Poll then hands those responses
 * to their callbacks, so a failure inside Get is also reported later.
 */
#include "engine/platform/HttpClient.h"

#include "engine/platform/Network.h"

#include <cmath>
#include <curl/curl.h>
#include <map>
#include <mutex>
#include <vector>

namespace engine {

namespace {

constexpr double kDefaultTimeoutSeconds = 10;
constexpr long kMaxRedirects = 5;

// While easy is set, curl holds raw pointers to this object and to errorText, so it must not move
// in memory until Release has run.
struct Request {
    CURL* easy = nullptr;
    HttpClient::Callback callback;
    HttpResponse response;
    std::size_t received = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // Header and body bytes share one count, which runs on through redirects. A total of exactly
    // 8388608 passes and one byte more fails; tooLarge then stays set, so Finish can name the
    // cause.
    bool Accept(std::size_t bytes) {
        received += bytes;
        tooLarge = tooLarge || received > HttpClient::kMaxResponseBytes;
        return !tooLarge;
    }
};

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& request = *static_cast<Request*>(user);
    const size_t bytes = size * count;
    // Returning a count other than the one received makes curl abort the transfer with a write
    // error.
    if (!request.Accept(bytes)) return 0;
    const std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        request.response.headers.clear(); // a new response: redirect or interim status
        return bytes;
    }
    // Only the first colon splits, so a value such as a URL keeps its own. The blank line that
    // ends the headers has no colon and is skipped.
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return bytes;
    const std::string name(Trim(line.substr(0, colon)));
    const std::string_view value = Trim(line.substr(colon + 1));
    // The map ignores case: "Vary: a" followed by "vary: b" gives one entry "a, b" under the first
    // spelling.
    auto [it, added] = request.response.headers.try_emplace(name, value);
    if (!added) it->second.append(", ").append(value);
    return bytes;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& request = *static_cast<Request*>(user);
    const size_t bytes = size * count;
    if (!request.Accept(bytes)) return 0;
    request.response.body.append(data, bytes);
    return bytes;
}

// Finish asks this only when no status arrived; a timeout in the middle of a body therefore still
// counts as a reachable network.
bool IsConnectionFailure(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_GOT_NOTHING:
        return true;
    default:
        return false;
    }
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Zero, negative, NaN and infinite timeouts become 10 seconds. Milliseconds are rounded up, so
// 0.0002 s gives 1 and not 0, which curl takes as no limit. After the first option that fails, set
// skips the rest and the result is false.
bool Configure(CURL* easy, const std::string& url, const HttpOptions& options, Request& request) {
    const double seconds = options.timeoutSeconds > 0 && std::isfinite(options.timeoutSeconds)
                               ? options.timeoutSeconds
                               : kDefaultTimeoutSeconds;
    bool ok = true;
    auto set = [&](CURLoption option, auto value) {
        ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK;
    };
    set(CURLOPT_ERRORBUFFER, request.errorText);
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_NOBODY, options.headersOnly ? 1L : 0L);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(seconds * 1000)));
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HttpClient::kMaxResponseBytes));
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_USERAGENT, "Castaway");
    set(CURLOPT_HEADERFUNCTION, OnHeader);
    set(CURLOPT_HEADERDATA, &request);
    set(CURLOPT_WRITEFUNCTION, OnBody);
    set(CURLOPT_WRITEDATA, &request);
    return ok;
}

void Finish(Request& request, CURLcode code) {
    HttpResponse& response = request.response;
    // Without an easy handle the status stays 0, as for a request that never started.
    if (request.easy) curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (response.status > 0)
        Network::ReportResponse();
    else if (IsConnectionFailure(code))
        Network::ReportConnectionFailure();

    // Size comes first because the abort from OnHeader or OnBody reaches here as a plain write
    // error. A transport error outranks the status, so a 404 whose body was cut off reports the
    // transport error.
    if (request.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        response.error = "response larger than " + std::to_string(HttpClient::kMaxResponseBytes) + " bytes";
    else if (code != CURLE_OK)
        response.error = request.errorText[0] ? request.errorText : curl_easy_strerror(code);
    else if (response.status < 200 || response.status > 299)
        response.error = "HTTP " + std::to_string(response.status);
    response.ok = response.error.empty();
}

} // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    HttpRequestId nextId = 1;
    std::map<HttpRequestId, Request> requests; // until the callback has run
    std::vector<HttpRequestId> finished;       // completed, callback not yet run

    // The handle must leave the multi handle before it is cleaned up. Clearing easy makes a second
    // call harmless.
    void Release(Request& request) {
        if (!request.easy) return;
        curl_multi_remove_handle(multi, request.easy);
        curl_easy_cleanup(request.easy);
        request.easy = nullptr;
    }

    // Finish reads the status from the easy handle, so it has to run before Release.
    void Complete(HttpRequestId id, CURLcode code) {
        Request& request = requests.at(id);
        Finish(request, code);
        Release(request);
        finished.push_back(id);
    }
};

HttpClient::HttpClient() : impl(std::make_unique<Impl>()) {
    InitCurlOnce();
    impl->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Easy handles go before the multi handle they are attached to. If multi is null there are
    // none, since Get creates them only with a multi handle.
    for (auto& [id, request] : impl->requests)
        impl->Release(request);
    if (impl->multi) curl_multi_cleanup(impl->multi);
}

HttpRequestId HttpClient::Get(const std::string& url, const HttpOptions& options, Callback callback) {
    const HttpRequestId id = impl->nextId++;
    // A map node keeps its address while others are added or erased, which the pointers given to
    // curl in Configure rely on.
    Request& request = impl->requests[id];
    request.callback = std::move(callback);
    request.easy = impl->multi ? curl_easy_init() : nullptr;
    if (!request.easy) {
        impl->Complete(id, CURLE_FAILED_INIT);
        return id;
    }
    // Poll gets only the easy handle back from curl and finds the request through this id.
    curl_easy_setopt(request.easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    if (!Configure(request.easy, url, options, request)) {
        impl->Complete(id, CURLE_FAILED_INIT);
        return id;
    }
    if (curl_multi_add_handle(impl->multi, request.easy) != CURLM_OK) {
        // The multi handle did not take it, so it is freed here; with easy null, Complete neither
        // queries nor removes it.
        curl_easy_cleanup(request.easy);
        request.easy = nullptr;
        impl->Complete(id, CURLE_FAILED_INIT);
    }
    return id;
}

// A request that has finished but still awaits its callback is in the map too: cancelling it gives
// true, and Poll skips the id left in finished.
bool HttpClient::Cancel(HttpRequestId id) {
    const auto it = impl->requests.find(id);
    if (it == impl->requests.end()) return false;
    impl->Release(it->second);
    impl->requests.erase(it);
    return true;
}

std::size_t HttpClient::InFlight() const {
    return impl->requests.size();
}

void HttpClient::Poll() {
    if (impl->multi) {
        int running = 0;
        curl_multi_perform(impl->multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(impl->multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            void* id = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &id);
            // The result is passed by value because the message is no longer valid once Complete
            // removes the handle.
            impl->Complete(static_cast<HttpRequestId>(reinterpret_cast<std::uintptr_t>(id)),
                           message->data.result);
        }
    }
    // Callbacks may start or cancel requests; those started now are delivered by a later Poll.
    std::vector<HttpRequestId> ready;
    ready.swap(impl->finished);
    for (HttpRequestId id : ready) {
        const auto it = impl->requests.find(id);
        if (it == impl->requests.end()) continue; // cancelled by an earlier callback
        // Taken out of the map before the call, so the callback may add or cancel requests freely,
        // and cancelling its own id gives false. Moving is allowed here because Complete has
        // already released the curl handle.
        Request request = std::move(it->second);
        impl->requests.erase(it);
        if (request.callback) request.callback(request.response);
    }
}

} // namespace engine
