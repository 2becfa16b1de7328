#pragma once

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

namespace Engine {

/// What multiplies a vertex's colour. All three corners of a triangle must agree.
enum class Paint : std::uint8_t {
    Solid,
    Sprite,   ///< The batch's `sprite` at `uv`.
    Distance  ///< Coverage from the batch's `distanceField` at `uv`: above one half is inside.
};

inline constexpr Rect NoClip{Vec2{-1e6f}, Vec2{1e6f}};

struct FlatVertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color32 color;
    Paint paint = Paint::Solid;
    Rect clip = NoClip;  ///< In the space of `position`; what lies outside is not drawn.
};

/// Unlit, blended, two-sided triangles, drawn in the order given: canvases, text and the like.
/// Batches that follow each other become one draw call unless they name different textures, so
/// leave a texture null when no vertex needs it.
struct FlatBatch {
    std::span<const FlatVertex> vertices;
    std::span<const std::uint32_t> indices;
    const Texture* sprite = nullptr;
    const Texture* distanceField = nullptr;  ///< Of `PixelFormat::Single`.
};

/// Where a group of batches comes among the transparent things of the world.
struct FlatOrder {
    int sortingOrder = 0;   ///< Higher is drawn later; among equals, the nearer is.
    bool depthTest = true;  ///< False shows it through walls.
};

}  // namespace Engine
