#pragma once

#include "engine/render/flat_batch.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

/// A point of a line that is drawn as a band facing the viewer.
struct LinePoint {
    Vec3 position{0};
    float width = 0;  ///< Metres. A band is never drawn thinner than a pixel.
    Color32 color;
};

/// Everything that one picture may show. Vertices are copied; meshes, materials and textures must
/// live until the frame ends.
class DrawList {
public:
    struct MeshItem {
        const Mesh* mesh;
        MeshPart part;
        const Material* material;
        Mat4 localToWorld;
        Bounds bounds;
        bool castsShadow;
        bool mirrored;  ///< Its matrix turns its triangles inside out.
    };

    /// A flat vertex as the shader reads it.
    struct Vertex {
        Vec3 position;
        Vec3 uvAndPaint;
        Color32 color;
        Vec4 clipDistances;
    };

    struct FlatRun {
        MeshPart indices;
        const Texture* sprite = nullptr;
        const Texture* distanceField = nullptr;
    };

    /// Consecutive entries of `runs` that are culled and sorted as one.
    struct FlatGroup {
        std::size_t firstRun = 0;
        std::size_t runCount = 0;
        Bounds bounds;
        FlatOrder order;
    };

    void AddMesh(const Mesh& mesh, MeshPart part, const Material& material,
                 const Mat4& localToWorld, bool castsShadow);

    /// Batches in the world, such as those of one canvas. They keep their order among themselves.
    void AddFlat(std::span<const FlatBatch> batches, const Mat4& localToWorld,
                 FlatOrder order = {});

    /// Batches over the finished picture. `localToScreen` gives pixels of `ScreenSize()` from the
    /// bottom left. A headset's eyes have no screen and do not show them.
    void AddOverlay(std::span<const FlatBatch> batches, const Mat4& localToScreen,
                    int sortingOrder);

    void AddLine(std::span<const LinePoint> points, FlatOrder order = {});

    /// A colour over everything else, overlays included, in every view and both eyes.
    void AddCover(Color color);

    /// Empties the list, keeping its memory. `pixelAngle` is in radians.
    void Begin(Vec3 viewer, float pixelAngle);
    Vec3 Viewer() const { return viewer; }

    std::vector<MeshItem> meshes;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<FlatRun> runs;
    std::vector<FlatGroup> worldGroups;
    std::vector<FlatGroup> overlayGroups;
    std::vector<FlatGroup> coverGroups;  ///< In clip space.

private:
    FlatGroup Append(std::span<const FlatBatch> batches, const Mat4& matrix, FlatOrder order);

    Vec3 viewer{0};
    float pixelAngle = 0;
    std::vector<FlatVertex> bandVertices;
    std::vector<std::uint32_t> bandIndices;
};

}  // namespace Engine
