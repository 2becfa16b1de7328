#pragma once

#include "engine/ui/canvas_walk.h"

namespace Engine {

/// Joins the cached meshes of a canvas's graphics into as few batches as their textures allow.
class CanvasBatcher final : private GraphicVisitor {
public:
    /// In the canvas's space. They hold until the next call, which reuses their memory.
    std::span<const FlatBatch> Collect(const Object& canvas);

private:
    struct Run {
        std::size_t firstVertex = 0;
        const Texture* sprite = nullptr;
        const Texture* distanceField = nullptr;
    };

    void Visit(Graphic& graphic, const Rect& rect, const CanvasContext& context) override;
    void UseTextureOf(const GraphicMesh& mesh);
    void GrowIndices();

    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Of consecutive quads, so every batch can share them.
    std::vector<Run> runs;
    std::vector<FlatBatch> batches;
};

}  // namespace Engine
