/*
 * Provides colour arithmetic on four float channels, with conversion to and from Color32. The
 * operators treat alpha like the other channels and do not clamp, so sums and products may leave
 * [0, 1]; ToColor32 clamps when bytes are needed.
 */
#pragma once

#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"

#include <optional>
#include <string_view>

namespace engine {

// Linear RGBA colour with float channels, normally in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Gives transparent black, whereas the constructor below makes a colour opaque unless alpha is
    // passed.
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    // Dividing by 255 maps 255 to exactly 1, and ToColor32 restores the original bytes. It is
    // explicit, so bytes never turn into floats unnoticed.
    explicit constexpr Color(Color32 c)
        : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    // Channels clamped to [0, 1] and rounded to the nearest step.
    Color32 ToColor32() const;

    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits in either case); nothing for anything else.
    static std::optional<Color> FromHex(std::string_view text);

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // A slightly warm yellow: the channels are 255, 235 and 4 out of 255.
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Multiplies channel by channel, as for a tint: white leaves the other colour unchanged, and
    // clear() zeroes it, alpha included.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    friend constexpr Color operator*(float s, Color c) { return c * s; }
    // Approximate: channels within about 1e-5.
    constexpr bool operator==(Color o) const {
        // Sums the squared differences of all four channels, so a single 8-bit step (about 0.0039,
        // squared 1.5e-5) already compares unequal.
        Color d = *this - o;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
    }

    static constexpr Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t outside [0, 1] extrapolates: from 0.2 to 0.4 at t = 1.5 a channel reaches 0.5.
    static constexpr Color LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }
    // Perceived brightness.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

} // namespace engine
