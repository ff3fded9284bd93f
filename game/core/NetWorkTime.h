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
// The server is the setting --time-server; without one the clock is the device's own, read once a
// second, and no request is made (the game plays offline).
class NetWorkTime : public engine::Behaviour {
public:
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

    // True when the clock comes from a web server (and a missing network matters).
    bool UsesServer() const { return !server.empty(); }
    // Asks the server again at once (the no-network notice's retry); nothing without a server.
    void Retry();

    void Awake() override;
    void Update() override;

private:
    void Request();
    void SetClock(LocalTime::DateTime time);
    void OnResponse(const engine::HttpResponse& response);

    engine::HttpClient client;
    std::string server;
    LocalTime::DateTime _webNowTime = LocalTime::Now();
    float nextRequestTime = 0;
    bool inFlight = false;
};
