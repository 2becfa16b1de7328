/*
 * Writes the quads of a canvas into one vertex array and cuts it into runs wherever a texture
 * changes. A run has one slot for a sprite texture and one for a distance field, so pictures and
 * text can share a batch. The walk's order is kept, which means that runs are split but never
 * reordered.
 */
#include "engine/ui/canvas_batcher.h"

namespace Engine {
namespace {

constexpr std::size_t IndexCount(std::size_t vertexCount) { return vertexCount / 4 * 6; }

}  // namespace

std::span<const FlatBatch> CanvasBatcher::Collect(const Object& canvas) {
    vertices.clear();
    runs.clear();
    batches.clear();
    WalkCanvas(canvas, *this);
    // Both arrays must have their final length before spans are taken, since growth could move
    // their memory.
    GrowIndices();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // A run ends where the next one begins, and the last at the end of the vertices.
        const std::size_t end = i + 1 < runs.size() ? runs[i + 1].firstVertex : vertices.size();
        const std::size_t count = end - runs[i].firstVertex;
        batches.push_back({std::span{vertices}.subspan(runs[i].firstVertex, count),
                           std::span{indices}.first(IndexCount(count)), runs[i].sprite,
                           runs[i].distanceField});
    }
    return batches;
}

void CanvasBatcher::Visit(Graphic& graphic, const Rect& rect, const CanvasContext& context) {
    const float alpha = graphic.GetColor().a * context.alpha;
    if (alpha <= 0) return;
    const GraphicMesh& mesh = graphic.MeshFor(rect);
    if (mesh.quads.empty()) return;
    // This has to come before the vertices are added, because a new run starts at their present
    // count.
    UseTextureOf(mesh);

    for (const Quad& quad : mesh.quads) {
        // The graphic's alpha is already in `alpha`, so its own colour enters here as opaque;
        // otherwise an alpha of 0.5 would count twice and give 0.25.
        const Color tint = quad.color.value_or(graphic.GetColor().WithAlpha(1));
        const Color32 color = Color32::From(tint.WithAlpha(tint.a * alpha));
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
            const Vec2 point = glm::mix(quad.box.min, quad.box.max, corner);
            // Only the two top corners have a y of 1, so the slant moves them and leaves the
            // bottom edge in place.
            const Vec3 slanted{point.x + quad.slant * corner.y, point.y, 0};
            vertices.push_back({MultiplyPoint(context.toCanvas, slanted),
                                glm::mix(quad.uv.min, quad.uv.max, corner), color, mesh.paint,
                                context.clip});
        }
    }
}

void CanvasBatcher::UseTextureOf(const GraphicMesh& mesh) {
    const auto slot = mesh.paint == Paint::Distance ? &Run::distanceField : &Run::sprite;
    // A mesh without a texture fits into any run, and an empty slot takes any texture.
    const auto clashes = [&](const Run& run) {
        return mesh.texture && run.*slot && run.*slot != mesh.texture;
    };
    if (runs.empty() || clashes(runs.back())) runs.push_back({vertices.size()});
    if (mesh.texture) runs.back().*slot = mesh.texture;
}

void CanvasBatcher::GrowIndices() {
    while (indices.size() < IndexCount(vertices.size())) {
        // Six indices stand for four vertices, so the second quad starts at vertex 4 and gets 4,
        // 5, 6, 4, 6, 7. Indices are kept from call to call and are only ever added.
        const auto first = static_cast<std::uint32_t>(indices.size() / 6 * 4);
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
}

}  // namespace Engine
