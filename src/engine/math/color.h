/*
 * Stores a colour as four sRGB floats, builds it from bytes or packed hex, and decodes it to
 * linear light. The operators work part by part on the encoded values, alpha included, and do not
 * clamp, so a sum can leave 0..1.
 */
#pragma once

#include "engine/math/vector.h"

namespace Engine {

/// An sRGB colour with straight alpha, each part 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {static_cast<float>(red) / 255, static_cast<float>(green) / 255,
                static_cast<float>(blue) / 255, static_cast<float>(alpha) / 255};
    }
    /// From 0xRRGGBB.
    static constexpr Color FromHex(int rgb) {
        // Shifts bind tighter than the mask: 0xFFEB04 gives 255, 235 and 4. Bits above the low 24
        // are dropped.
        return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255);
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// The same colour in linear light.
    Vec4 Linear() const {
        // The sRGB curve is a straight line near black and a power above it, so 0.5 decodes to
        // about 0.214. Alpha is not light and passes through as it is.
        const auto decode = [](float c) {
            return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        };
        return {decode(r), decode(g), decode(b), a};
    }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float t) const { return {r * t, g * t, b * t, a * t}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{1, 1, 1};
inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};
inline constexpr Color Cyan{0, 1, 1};
inline constexpr Color Magenta{1, 0, 1};
inline constexpr Color Yellow = Color::FromBytes(255, 235, 4);
}  // namespace Colors

}  // namespace Engine
