#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/platform/HttpClient.h"
#include "game/core/LocalTime.h"

#include <cstdint>
#include <string>
#include <string_view>

// The web clock: asks a web server for its Date header once a second, so that daily resets and reward
// timers do not rest on the device clock alone. At most one request is in flight; a second with one
// still running is skipped. Completions run on the main thread (the client is polled in Update).
// The server is the setting --time-server, else kDefaultServer.
class NetWorkTime : public engine::Behaviour {
public:
    static constexpr std::string_view kDefaultServer = "https://example.com/";
    static constexpr float kRequestInterval = 1.0f;

    // The first NetWorkTime to wake.
    static inline engine::Handle<NetWorkTime> instance;

    // The last web time obtained, as local date-time; the device time at creation before that.
    LocalTime::DateTime WebNowTime() const { return _webNowTime; }

    // Seconds of the last web time: the local date-time minus 1970-01-01 00:00 local taken as UTC (the Unix
    // time plus the device's UTC offset, twice). 0 before the first success. Only differences are meaningful.
    std::int64_t currentTimeToSeconds = 0;

    // Reads a Date header text as local date-time; MinValue (and an error log) when it cannot be read.
    static LocalTime::DateTime FormattingGMT(std::string_view text);

    void Awake() override;
    void Update() override;

private:
    void Request();
    void OnResponse(const engine::HttpResponse& response);

    engine::HttpClient client;
    std::string server;
    LocalTime::DateTime _webNowTime = LocalTime::Now();
    float nextRequestTime = 0;
    bool inFlight = false;
};
