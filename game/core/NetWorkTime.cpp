/*
 * Keeps a clock fed by the date in a web server's reply, or by the device clock when no server is
 * set. Update polls the client and, once the next request time is reached, reads the device clock
 * or starts a request. A reply passes through OnResponse and FormattingGMT to SetClock, which
 * writes the date-time and its seconds together. A failed, missing or unreadable reply leaves both
 * as they were.
 */
#include "game/core/NetWorkTime.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "game/core/DateText.h"

#include <algorithm>
#include <cctype>

using namespace std::chrono;

namespace {

// Header texts come from outside: keep log lines short and printable.
std::string Printable(std::string_view text) {
    constexpr std::size_t kMaxLength = 80;
    std::string shown(text.substr(0, kMaxLength));
    // The cast matters: isprint is undefined for a negative char, which bytes above 127 can be.
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return !std::isprint(static_cast<unsigned char>(c)); }, '?');
    return shown;
}

std::string Without(std::string_view text, std::string_view word) {
    std::string result(text);
    // The search resumes where the word was cut out. The word must not be empty, or the loop would
    // not end.
    for (auto at = result.find(word); at != std::string::npos; at = result.find(word, at))
        result.erase(at, word.size());
    return result;
}

bool ContainsGmt(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    return upper.find("GMT") != std::string::npos;
}

} // namespace

LocalTime::DateTime NetWorkTime::FormattingGMT(std::string_view text) {
    std::optional<sys_seconds> instant;
    // Tested before GMT because a text can hold both: "GMT+0800" is passed on as "+0800".
    if (text.find("+0") != std::string_view::npos) {
        instant = DateText::ParseWithOffset(Without(text, "GMT"));
    } else if (ContainsGmt(text)) {
        instant = DateText::ParseGmt(text);
    } else {
        instant = DateText::ParseGeneral(text);
    }
    if (instant) return LocalTime::FromUtc(*instant);
    engine::Log::Error("Date header not recognised: \"" + Printable(text) + "\"");
    engine::Log::Error("时间转换错误...");
    return LocalTime::MinValue();
}

void NetWorkTime::Awake() {
    if (!instance) instance = this;
    server = engine::Settings::Current().GetString("time-server", "");
    nextRequestTime = engine::Time::unscaledTime;
    if (!UsesServer()) SetClock(LocalTime::Now());
}

void NetWorkTime::Update() {
    // Polled on each frame, ahead of the time check, so a reply need not wait for the next request
    // time.
    client.Poll();
    if (engine::Time::unscaledTime < nextRequestTime) return;
    nextRequestTime = engine::Time::unscaledTime + kRequestInterval;
    if (!UsesServer())
        SetClock(LocalTime::Now());
    else if (!inFlight)
        Request();
}

void NetWorkTime::Retry() {
    if (!UsesServer()) return;
    nextRequestTime = engine::Time::unscaledTime;
}

void NetWorkTime::Request() {
    // Set before the call, so a completion could not be overwritten by it.
    inFlight = true;
    client.Get(server, engine::HttpOptions{.headersOnly = true},
               [this](const engine::HttpResponse& response) { OnResponse(response); });
}

void NetWorkTime::OnResponse(const engine::HttpResponse& response) {
    // Cleared ahead of the early returns; otherwise one failed request would block all later ones.
    inFlight = false;
    if (!response.ok) return;
    const auto date = response.headers.find("DATE");
    if (date == response.headers.end() || date->second.empty()) {
        engine::Log::Error("没有获取到key为DATE对应的Value值...");
        return;
    }
    const auto webTime = FormattingGMT(date->second);
    // A date that cannot be read is no time at all: keep the clock as it was.
    if (webTime == LocalTime::MinValue()) return;
    SetClock(webTime);
}

void NetWorkTime::SetClock(LocalTime::DateTime time) {
    _webNowTime = time;
    // In a zone at UTC+8 in 1970 this is -28800, so local 1970-01-01 08:00 gives 28800 + 28800 =
    // 57600.
    const auto epoch = LocalTime::ToUtc(LocalTime::DateTime{});
    currentTimeToSeconds = _webNowTime.time_since_epoch().count() - epoch.time_since_epoch().count();
}
