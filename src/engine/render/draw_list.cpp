/*
 * Collects what a picture may show. Meshes stay where they are and are noted by pointer, with
 * their bounds in the world; flat batches are transformed and copied into shared arrays by
 * `Append`, whichever list of groups they join. `Begin` comes before the rest, since it empties
 * the arrays and sets the viewer and pixel angle that `AddLine` measures with.
 */
#include "engine/render/draw_list.h"

namespace Engine {

void DrawList::Begin(Vec3 viewerPosition, float anglePerPixel) {
    viewer = viewerPosition;
    pixelAngle = anglePerPixel;
    meshes.clear();
    vertices.clear();
    indices.clear();
    runs.clear();
    worldGroups.clear();
    overlayGroups.clear();
    coverGroups.clear();
}

void DrawList::AddMesh(const Mesh& mesh, MeshPart part, const Material& material,
                       const Mat4& localToWorld, bool castsShadow) {
    if (part.indexCount == 0) return;
    castsShadow = castsShadow && material.castsShadows && material.alphaMode == AlphaMode::Opaque;
    // A negative determinant means an odd number of flipped axes: scale (-1, 1, 1) mirrors, while
    // (-1, -1, 1) is only a half turn.
    meshes.push_back({&mesh, part, &material, localToWorld,
                      mesh.LocalBounds().Transformed(localToWorld), castsShadow,
                      glm::determinant(glm::mat3{localToWorld}) < 0});
}

void DrawList::AddFlat(std::span<const FlatBatch> batches, const Mat4& localToWorld,
                       FlatOrder order) {
    worldGroups.push_back(Append(batches, localToWorld, order));
}

void DrawList::AddOverlay(std::span<const FlatBatch> batches, const Mat4& localToScreen,
                          int sortingOrder) {
    overlayGroups.push_back(Append(batches, localToScreen, {sortingOrder, false}));
}

void DrawList::AddCover(Color color) {
    const Color32 tint = Color32::From(color);
    // One triangle covers the whole clip square of -1..1: its long edge, x + y = 2, just passes
    // through the corner (1, 1).
    const FlatVertex corners[]{{.position = {-1, -1, 0}, .color = tint},
                               {.position = {-1, 3, 0}, .color = tint},
                               {.position = {3, -1, 0}, .color = tint}};
    const std::uint32_t triangle[]{0, 1, 2};
    const FlatBatch batch{corners, triangle};
    coverGroups.push_back(Append({&batch, 1}, Mat4{1}, {.depthTest = false}));
}

void DrawList::AddLine(std::span<const LinePoint> points, FlatOrder order) {
    // A single point gives no direction to draw a band along.
    if (points.size() < 2) return;
    bandVertices.clear();
    bandIndices.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto [position, width, color] = points[i];
        // From the previous point to the next, so that both segments at a joint share one edge. At
        // either end the clamped index falls back on the point itself, which leaves the one
        // segment there.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position -
                           points[i > 0 ? i - 1 : 0].position;
        const Vec3 sight = position - viewer;
        const Vec3 side = Normalized(glm::cross(Normalized(along), Normalized(sight))) *
                          (std::max(width, glm::length(sight) * pixelAngle) / 2);
        bandVertices.push_back({.position = position - side, .color = color});
        bandVertices.push_back({.position = position + side, .color = color});
        // Point i owns vertices 2i and 2i + 1. From the second point on, two triangles join them
        // to the pair before: for i = 1 these are 0, 1, 2 and 1, 3, 2.
        if (const auto at = static_cast<std::uint32_t>(2 * i); at > 0)
            bandIndices.insert(bandIndices.end(), {at - 2, at - 1, at, at - 1, at + 1, at});
    }
    // The batch only views the band buffers. `Append` copies from them, so the next line can reuse
    // them.
    const FlatBatch batch{bandVertices, bandIndices};
    AddFlat({&batch, 1}, Mat4{1}, order);
}

DrawList::FlatGroup DrawList::Append(std::span<const FlatBatch> batches, const Mat4& matrix,
                                     FlatOrder order) {
    // `firstRun` is read before the loop adds to `runs`. Each batch adds exactly one run, even an
    // empty one, which keeps `runCount` true.
    FlatGroup group{.firstRun = runs.size(), .runCount = batches.size(), .order = order};
    for (const FlatBatch& batch : batches) {
        const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
        runs.push_back({{static_cast<std::uint32_t>(indices.size()),
                         static_cast<std::uint32_t>(batch.indices.size())},
                        batch.sprite,
                        batch.distanceField});
        // A batch counts its indices from its own first vertex. With 100 vertices already in the
        // list, its index 2 becomes 102.
        for (const std::uint32_t index : batch.indices) indices.push_back(firstVertex + index);
        for (const FlatVertex& vertex : batch.vertices) {
            // Clipping is measured before the matrix applies, in the batch's own space, so a
            // turned canvas clips along its own edges. The four distances are to the left, bottom,
            // right and top; a negative one means outside.
            const Vec2 local{vertex.position};
            const Vec3 position = MultiplyPoint(matrix, vertex.position);
            group.bounds.Include(position);
            vertices.push_back({position, Vec3{vertex.uv, static_cast<float>(vertex.paint)},
                                vertex.color,
                                Vec4{local - vertex.clip.min, vertex.clip.max - local}});
        }
    }
    return group;
}

}  // namespace Engine
