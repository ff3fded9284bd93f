/*
 * Reads the channel settings from JSON text, where the defaults in the struct stand in for
 * whatever the text lacks.
 */
#include "game/ads/ChannelSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <nlohmann/json.hpp>

namespace {
// A missing key leaves the field's default, while a value of the wrong type throws and reaches the
// catch in Parse.
template <class T> void Read(const nlohmann::json& settings, const char* key, T& field) {
    if (settings.contains(key)) field = settings.at(key).get<T>();
}
} // namespace

ChannelSettings ChannelSettings::Parse(std::string_view text) {
    ChannelSettings channel;
    try {
        const auto settings = nlohmann::json::parse(text);
        // Filled apart from channel, so a bad Locale_area also discards the calssl already read
        // and the defaults stay whole.
        ChannelSettings read;
        Read(settings, "calssl", read.calssl);
        Read(settings, "Locale_area", read.Locale_area);
        Read(settings, "isOPPO", read.isOPPO);
        Read(settings, "isMi", read.isMi);
        Read(settings, "is233", read.is233);
        Read(settings, "isApplication", read.isApplication);
        Read(settings, "isDebug", read.isDebug);
        Read(settings, "hasMore", read.hasMore);
        channel = read;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Ad channel settings unreadable, using the defaults: ") +
                           error.what());
    }
    return channel;
}

ChannelSettings ChannelSettings::Load() {
    const auto text = engine::Resources::LoadText("ads/channel");
    return text ? Parse(*text) : ChannelSettings{};
}
