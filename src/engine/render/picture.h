#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

/// A width and a height in pixels.
using PixelSize = glm::ivec2;

/// An sRGB colour with straight alpha, a byte a part.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr Color32 From(Color color) {
        const auto byte = [](float part) {
            return static_cast<std::uint8_t>((static_cast<int>(Clamp01(part) * 510) + 1) / 2);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    constexpr bool operator==(const Color32&) const = default;
};

/// Pixels in memory, row by row from the bottom left.
struct Picture {
    PixelSize size{0};
    std::vector<Color32> pixels;

    Color32 At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * size.x + x)); }
};

/// Reads PNG or JPEG data. Throws when it is damaged, cut short, or larger than 8192 by 4096
/// pixels in all.
Picture DecodePicture(std::span<const std::uint8_t> bytes);
Picture ReadPicture(const std::filesystem::path& file);

/// Both replace the file, leave alpha out, and throw, naming the file, when they cannot write it.
void WritePng(const Picture& picture, const std::filesystem::path& file);
void WriteJpeg(const Picture& picture, const std::filesystem::path& file, int quality);

}  // namespace Engine
