#pragma once

#include <string>
#include <string_view>

// The per-build settings of the ad service: the store channel, the region and the native activity class.
// Shipped as the text resource "ads/channel"; a missing or unreadable file leaves the defaults (a
// domestic build on no particular channel) and logs why.
struct ChannelSettings {
    std::string calssl = "org.game.example.MainActivity";
    int Locale_area = 1;
    bool isOPPO = false;
    bool isMi = false;
    bool is233 = false;
    bool isApplication = false;
    bool isDebug = false;
    bool hasMore = true;

    static ChannelSettings Parse(std::string_view text);
    static ChannelSettings Load();
};
