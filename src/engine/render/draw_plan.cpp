/*
 * Turns a draw list into draw calls. Each `Plan` method clears the last plan, gathers the entries
 * that pass its culling, and hands them to `EmitOpaque` or `EmitBlended`, which sort them and
 * merge neighbours into calls. Opaque calls may be reordered freely to gain larger merges; blended
 * ones must keep their order, so only entries that end up side by side share a call. Calls point
 * into the list, which therefore has to stay unchanged while the plan is in use.
 */
#include "engine/render/draw_plan.h"

#include <tuple>

namespace Engine {
namespace {

/// Items with equal keys can be copies in one draw call.
auto InstanceKey(const DrawList::MeshItem& item) {
    // Pointers are compared as integers, which gives them a dependable order for sorting. Mirrored
    // items stay apart because their triangles wind the other way.
    return std::tuple{reinterpret_cast<std::uintptr_t>(item.mesh), item.part.firstIndex,
                      reinterpret_cast<std::uintptr_t>(item.material), item.mirrored};
}

// By its far side, a room or a sheet of glass comes behind the small things that it surrounds.
float FarSide(const Bounds& bounds, Vec3 eye) {
    // Seen from the middle of a room with a diagonal of 12 m, the room counts as 6 m away and
    // sorts behind a glass at 2 m.
    return glm::distance(bounds.Center(), eye) + glm::length(bounds.Size()) / 2;
}

// A null texture means that no vertex needs one, so it goes with any other.
bool CanShare(const Texture* a, const Texture* b) { return !a || !b || a == b; }

}  // namespace

void DrawPlan::PlanView(const DrawList& list, const View& view, float farClip) {
    Clear();
    const Frustum frustum{view, farClip};
    const Vec3 eye = view.pose.position;
    for (const DrawList::MeshItem& item : list.meshes) {
        if (!frustum.Touches(item.bounds)) continue;
        auto& entries = item.material->alphaMode == AlphaMode::Blend ? translucents : solids;
        // The last field numbers the entries as they come. It settles ties, because
        // `std::ranges::sort` does not keep equal entries in order.
        entries.push_back({&item, nullptr, 0, FarSide(item.bounds, eye), entries.size()});
    }
    for (const DrawList::FlatGroup& group : list.worldGroups) {
        if (!frustum.Touches(group.bounds)) continue;
        translucents.push_back({nullptr, &group, group.order.sortingOrder,
                                glm::distance(group.bounds.Center(), eye), translucents.size()});
    }
    EmitOpaque();
    EmitBlended(list);
}

void DrawPlan::PlanShadow(const DrawList& list, const Frustum& column) {
    Clear();
    for (const DrawList::MeshItem& item : list.meshes) {
        // Distance stays 0, as a shadow has no eye to be near to; copies then keep their order of
        // arrival.
        if (item.castsShadow && column.Touches(item.bounds))
            solids.push_back({.item = &item, .arrival = solids.size()});
    }
    EmitOpaque();
}

void DrawPlan::PlanScreen(const DrawList& list, std::span<const DrawList::FlatGroup> groups) {
    Clear();
    // All distances are 0, so the sorting order decides and then the arrival. Nothing is culled.
    for (const DrawList::FlatGroup& group : groups)
        translucents.push_back({nullptr, &group, group.order.sortingOrder, 0, translucents.size()});
    EmitBlended(list);
}

RenderStats DrawPlan::Stats() const {
    RenderStats stats{.triangles = static_cast<int>(flatIndices.size() / 3)};
    for (const std::vector<Call>* calls : {&opaque, &blended}) {
        stats.drawCalls += static_cast<int>(calls->size());
        for (const Call& call : *calls) {
            if (call.item)
                stats.triangles +=
                    static_cast<int>(call.item->part.indexCount / 3 * call.instanceCount);
        }
    }
    return stats;
}

void DrawPlan::Clear() {
    opaque.clear();
    blended.clear();
    instances.clear();
    flatIndices.clear();
    solids.clear();
    translucents.clear();
}

void DrawPlan::EmitOpaque() {
    // Sorting by key first puts copies side by side for `AppendInstance` to merge. Within a key
    // the nearest comes first, and its distance becomes that of the whole call.
    std::ranges::sort(solids, {}, [](const Entry& entry) {
        return std::tuple{InstanceKey(*entry.item), entry.distance, entry.arrival};
    });
    for (const Entry& entry : solids) AppendInstance(opaque, entry);
    // Near things first spare the shading of what they hide.
    std::ranges::sort(opaque, {}, [](const Call& call) {
        return std::pair{call.distance, call.item};
    });
}

void DrawPlan::EmitBlended(const DrawList& list) {
    // The sorting order outranks distance, and the negated distance puts far things first so that
    // nearer ones blend over them. Mesh items have order 0.
    std::ranges::sort(translucents, {}, [](const Entry& entry) {
        return std::tuple{entry.sortingOrder, -entry.distance, entry.arrival};
    });
    for (const Entry& entry : translucents) {
        if (entry.item) {
            AppendInstance(blended, entry);
            continue;
        }
        for (const auto& run :
             std::span{list.runs}.subspan(entry.group->firstRun, entry.group->runCount))
            AppendFlat(list, run, entry.group->order.depthTest);
    }
}

void DrawPlan::AppendInstance(std::vector<Call>& calls, const Entry& entry) {
    // Only the last call can grow, since its instances must be consecutive in `instances`. A flat
    // call in between has no item and ends the merging.
    if (calls.empty() || !calls.back().item ||
        InstanceKey(*calls.back().item) != InstanceKey(*entry.item)) {
        calls.push_back({.item = entry.item,
                         .firstInstance = static_cast<std::uint32_t>(instances.size()),
                         .distance = entry.distance});
    }
    // A new call starts with a count of 0, so this counts the first copy as well as later ones.
    ++calls.back().instanceCount;
    // Transposing turns rows into columns, and the conversion to three columns then drops the last
    // row, which is 0, 0, 0, 1 for an affine matrix.
    instances.emplace_back(glm::transpose(entry.item->localToWorld));
}

void DrawPlan::AppendFlat(const DrawList& list, const DrawList::FlatRun& run, bool depthTest) {
    // An empty run must not open a call or bring in a texture that would part later runs.
    if (run.indices.indexCount == 0) return;
    const auto continues = [&](const Call& last) {
        return !last.item && last.depthTest == depthTest &&
               CanShare(last.flat.sprite, run.sprite) &&
               CanShare(last.flat.distanceField, run.distanceField);
    };
    if (blended.empty() || !continues(blended.back())) {
        // Starts empty at the current end of `flatIndices`; the steps below fill it, just as they
        // extend an older call.
        const MeshPart start{static_cast<std::uint32_t>(flatIndices.size()), 0};
        blended.push_back({.flat = {start}, .depthTest = depthTest});
    }
    DrawList::FlatRun& merged = blended.back().flat;
    merged.indices.indexCount += run.indices.indexCount;
    // A call takes on the first texture that a run brings. Plain shapes, then text, then plain
    // shapes make one call; text from a second distance field starts another.
    if (run.sprite) merged.sprite = run.sprite;
    if (run.distanceField) merged.distanceField = run.distanceField;
    const auto first = list.indices.begin() + run.indices.firstIndex;
    // Copied in drawing order, because sorting and culling scatter the ranges that a call needs in
    // one piece.
    flatIndices.insert(flatIndices.end(), first, first + run.indices.indexCount);
}

}  // namespace Engine
