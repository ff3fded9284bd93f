#pragma once

#include <optional>
#include <string>
#include <string_view>

// The native side's answer to a native image ad: entries "key,value" joined by ";". Keys absent from the
// answer read as empty.
struct NativeAdAnswer {
    std::string clickBnText;
    std::string logo;
    std::string img;
    std::string icon;

    // The answer comes from outside: entries without a comma or with an empty key are skipped, and a
    // value ending in ".short.webp" loses that ending. None when no entry is left.
    static std::optional<NativeAdAnswer> Parse(std::string_view text);
    // The picture to frame the ad with: img, or icon when img is empty.
    const std::string& Picture() const { return img.empty() ? icon : img; }
};
