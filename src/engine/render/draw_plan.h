#pragma once

#include <glm/mat3x4.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/frustum.h"

namespace Engine {

/// The draw calls of one pass, in order: a draw list culled, sorted and merged. It knows no GL,
/// points into the list, and keeps its memory from one use to the next.
class DrawPlan {
public:
    /// Either copies of a mesh part or a run of flat triangles.
    struct Call {
        const DrawList::MeshItem* item = nullptr;
        std::uint32_t firstInstance = 0;
        std::uint32_t instanceCount = 0;
        DrawList::FlatRun flat;  ///< Its range is of this plan's `flatIndices`.
        bool depthTest = true;
        float distance = 0;
    };

    std::vector<Call> opaque;
    std::vector<Call> blended;
    std::vector<glm::mat3x4> instances;  ///< The first three rows of each local-to-world matrix.
    std::vector<std::uint32_t> flatIndices;

    void PlanView(const DrawList& list, const View& view, float farClip);
    void PlanShadow(const DrawList& list, const Frustum& column);
    /// Groups that lie on the screen, by their sorting order.
    void PlanScreen(const DrawList& list, std::span<const DrawList::FlatGroup> groups);

    RenderStats Stats() const;

private:
    /// A mesh item or a flat group that waits to be sorted.
    struct Entry {
        const DrawList::MeshItem* item = nullptr;
        const DrawList::FlatGroup* group = nullptr;
        int sortingOrder = 0;
        float distance = 0;
        std::size_t arrival = 0;
    };

    void Clear();
    void EmitOpaque();
    void EmitBlended(const DrawList& list);
    void AppendInstance(std::vector<Call>& calls, const Entry& entry);
    void AppendFlat(const DrawList& list, const DrawList::FlatRun& run, bool depthTest);

    std::vector<Entry> solids;
    std::vector<Entry> translucents;
};

}  // namespace Engine
