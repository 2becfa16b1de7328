#pragma once

#include <optional>

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

namespace Engine {

/// A texture that small pictures are packed into, row after row, so that they share a draw call.
class Atlas {
public:
    /// `gap` is the pixels left clear between neighbours.
    Atlas(PixelSize size, PixelFormat format, int gap) : texture(size, format), gap(gap) {}

    /// Copies tightly packed rows in and tells their texture coordinates; none when it is full.
    std::optional<Rect> Add(PixelSize size, std::span<const std::uint8_t> pixels);

    Texture texture;

private:
    int gap;
    PixelSize next{0};
    int rowHeight = 0;
};

}  // namespace Engine
