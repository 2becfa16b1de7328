/*
 * Packs pictures into one texture from left to right and starts a new row below the tallest
 * picture when the width runs out.
 */
#include "engine/ui/atlas.h"

namespace Engine {

std::optional<Rect> Atlas::Add(PixelSize size, std::span<const std::uint8_t> pixels) {
    const PixelSize whole = texture.Size();
    const bool startsRow = next.x + size.x > whole.x;
    // With a gap of 16, a row at y 0 whose tallest picture is 100 high puts the next one at y 116.
    const PixelSize at = startsRow ? PixelSize{0, next.y + rowHeight + gap} : next;
    // A refusal comes before any field changes, so a smaller picture may still fit later.
    if (at.x + size.x > whole.x || at.y + size.y > whole.y) return std::nullopt;
    rowHeight = startsRow ? size.y : std::max(rowHeight, size.y);
    next = {at.x + size.x + gap, at.y};

    const int depth = texture.Format() == PixelFormat::Rgba ? sizeof(Color32) : 1;
    const std::span<std::uint8_t> target = texture.EditPixels();
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(&pixels[y * size.x * depth], size.x * depth,
                    &target[((at.y + y) * whole.x + at.x) * depth]);
    }
    return Rect{Vec2{at} / Vec2{whole}, Vec2{at + size} / Vec2{whole}};
}

}  // namespace Engine
