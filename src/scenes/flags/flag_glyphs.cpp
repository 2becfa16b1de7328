#include "scenes/flags/flag_glyphs.h"

#include <algorithm>

namespace Scenes {
namespace {

using Engine::Vec2;

constexpr float Stroke = 0.055f;  ///< Half the width of a glyph's lines, in glyph units.

/// The distance from `p` to the segment from `a` to `b`.
float Segment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float along = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + along * ab));
}

/// A stroked arrow from `tail` to `tip`, with a head of two barbs.
float Arrow(Vec2 p, Vec2 tail, Vec2 tip) {
    constexpr float Barb = 0.2f;
    const Vec2 back = glm::normalize(tail - tip) * Barb;
    const Vec2 side{-back.y, back.x};
    return std::min({Segment(p, tail, tip), Segment(p, tip, tip + back + side),
                     Segment(p, tip, tip + back - side)});
}

float Enter(Vec2 p) {
    // A door frame open on its left, and an arrow through the opening.
    const float frame = std::min({Segment(p, {0.55f, 0.12f}, {0.88f, 0.12f}),
                                  Segment(p, {0.88f, 0.12f}, {0.88f, 0.88f}),
                                  Segment(p, {0.88f, 0.88f}, {0.55f, 0.88f})});
    return std::min(frame, Arrow(p, {0.1f, 0.5f}, {0.68f, 0.5f})) - Stroke;
}

float Swap(Vec2 p) {
    return std::min(Arrow(p, {0.12f, 0.66f}, {0.88f, 0.66f}),
                    Arrow(p, {0.88f, 0.34f}, {0.12f, 0.34f})) -
           Stroke;
}

}  // namespace

Engine::SpritePtr EnterGlyph() {
    static const Engine::SpritePtr glyph = Engine::Sprite::FromShape("flag enter", Enter);
    return glyph;
}

Engine::SpritePtr SwapGlyph() {
    static const Engine::SpritePtr glyph = Engine::Sprite::FromShape("flag swap", Swap);
    return glyph;
}

}  // namespace Scenes
