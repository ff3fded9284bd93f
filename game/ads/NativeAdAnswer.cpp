/*
 * Splits a text of key,value entries separated by semicolons into named fields;
 * "logo,a.png.short.webp;img,b" gives logo "a.png" and img "b".
 */
#include "game/ads/NativeAdAnswer.h"

std::optional<NativeAdAnswer> NativeAdAnswer::Parse(std::string_view text) {
    constexpr std::string_view shortWebp = ".short.webp";
    NativeAdAnswer answer;
    bool anyEntry = false;
    while (!text.empty()) {
        const auto end = text.find(';');
        const std::string_view entry = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const auto comma = entry.find(',');
        // Entries without a comma or with an empty key are skipped. Only the first comma splits,
        // so a value may contain more.
        if (comma == std::string_view::npos || comma == 0) continue;
        const std::string_view key = entry.substr(0, comma);
        std::string_view value = entry.substr(comma + 1);
        if (value.ends_with(shortWebp)) value.remove_suffix(shortWebp.size());
        // Unknown keys count too, so "x,1" yields an answer with its fields untouched.
        anyEntry = true;
        if (key == "clickBnText")
            answer.clickBnText = value;
        else if (key == "logo")
            answer.logo = value;
        else if (key == "img")
            answer.img = value;
        else if (key == "icon")
            answer.icon = value;
    }
    if (!anyEntry) return std::nullopt;
    return answer;
}
