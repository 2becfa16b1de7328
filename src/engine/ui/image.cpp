/*
 * Builds an image's mesh as one quad, or as nine when corners are set, from the brush that
 * CanvasAtlases gives for its sprite. Each quad passes through AddFilled, which cuts it at the
 * fill limit and drops what has no area.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/ui/canvas_atlases.h"

namespace Engine {
namespace {

/// Adds the part of a quad that lies left of `limit`.
void AddFilled(Quad quad, float limit, GraphicMesh& mesh) {
    const float shown = std::min(quad.box.max.x, limit) - quad.box.min.x;
    if (shown <= 0 || quad.box.Size().y <= 0) return;
    // The texture is cut in the same proportion as the box: a quad from 0 to 100 with a limit of
    // 25 keeps the first quarter of both. A mirrored quad works too, its uv simply running
    // backwards.
    quad.uv.max.x = glm::mix(quad.uv.min.x, quad.uv.max.x, shown / quad.box.Size().x);
    quad.box.max.x = quad.box.min.x + shown;
    mesh.quads.push_back(quad);
}

}  // namespace

void Image::Build(const Rect& rect, GraphicMesh& mesh) {
    const Brush brush = sprite ? Use<CanvasAtlases>().BrushOf(sprite) : Brush{};
    mesh.paint = brush.paint;
    mesh.texture = brush.texture;
    // Each axis that is mirrored swaps its two ends.
    const Rect uv{glm::mix(brush.uv.min, brush.uv.max, mirror),
                  glm::mix(brush.uv.max, brush.uv.min, mirror)};
    const Rect box = Fitted(rect);
    const float limit = glm::mix(box.min.x, box.max.x, fillAmount);
    if (!sprite || cornerSize <= 0) return AddFilled({box, uv}, limit, mesh);

    // Corners never take more than half a side. In a box of 40 by 10 a size of 8 becomes 5, and
    // the middle row, now without height, is dropped.
    const float corner = std::min({cornerSize, box.Size().x / 2, box.Size().y / 2});
    const std::array cuts{box.min, box.min + corner, box.max - corner, box.max};
    // The centre stands twice, so the middle cells stretch a single line of the texture.
    const std::array uvCuts{uv.min, uv.Center(), uv.Center(), uv.max};
    const auto cell = [](const auto& lines, int x, int y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) AddFilled({cell(cuts, x, y), cell(uvCuts, x, y)}, limit, mesh);
    }
}

Rect Image::Fitted(const Rect& rect) const {
    if (!sprite || !preserveAspect) return rect;
    // In a rectangle of 200 by 100, an aspect of 1.5 gives a width of 150 and a height of 100.
    const float width = std::min(rect.Size().x, rect.Size().y * sprite->Aspect());
    const Vec2 half = Vec2{width, width / sprite->Aspect()} / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

}  // namespace Engine
