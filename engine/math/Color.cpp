/*
 * Converts colours to 8-bit channels and parses hex text, rejecting malformed input with an empty
 * optional rather than a partial colour.
 */
#include "engine/math/Color.h"

namespace engine {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::uint8_t ToByte(float channel) {
    // Clamping first keeps the rounded value in 0..255, so the narrowing cast cannot wrap. 0.5
    // gives 127.5, which rounds to the even 128.
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

} // namespace

Color32 Color::ToColor32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    std::string_view digits = text.substr(1);
    std::size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
    // Three or four digits use one per channel, six or eight use two, so the loop fills 3 or 4
    // channels.
    int perChannel = count <= 4 ? 1 : 2;
    // Alpha keeps this 255 when the text gives no alpha, making the colour opaque.
    int channels[4] = {255, 255, 255, 255};
    for (std::size_t i = 0; i < count / perChannel; ++i) {
        int value = 0;
        for (int k = 0; k < perChannel; ++k) {
            std::optional<int> digit = HexDigit(digits[i * perChannel + k]);
            if (!digit) return std::nullopt;
            // "a5" becomes 10 * 16 + 5 = 165.
            value = value * 16 + *digit;
        }
        // A single digit stands for itself repeated: "f" is "ff".
        channels[i] = perChannel == 1 ? value * 17 : value;
    }
    return Color(Color32{static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                         static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3])});
}

} // namespace engine
