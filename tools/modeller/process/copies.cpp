#include "modeller/process/copies.h"

#include <algorithm>
#include <limits>

#include "modeller/process/merging.h"
#include "modeller/process/occlusion.h"
#include "modeller/process/simplification.h"
#include "modeller/process/subdivision.h"

namespace Modeller {
namespace {

/// How a copy is baked: occlusion reaches `reach` metres but at most `reachShare` of the model's
/// size, and faces are split until their edges are `edgeShare` of the reach.
struct Baking {
    float reach;
    float reachShare;
    float edgeShare;
    std::size_t budget;
};

// A visitor stands among full-size machines: the shade of a hand's breadth to a stride reads.
constexpr Baking FullSize{1.5f, 0.1f, 0.5f, FullSizeTriangles};
constexpr Baking Room{1.5f, 0.1f, 0.5f, RoomTriangles};
constexpr Baking Prop{0.5f, 0.15f, 1.5f, 25'000};
// On the table the whole model is an arm's length, so the shade scales with it.
constexpr Baking Table{std::numeric_limits<float>::max(), 0.05f, 0.5f, TableTriangles};

constexpr std::string_view WalkableNode = "walkable";

Model Baked(Model model, const Baking& baking) {
    const Bounds core = model.CoreExtent();
    if (core.Empty()) return MergedByShading(model);
    const float reach = std::min(baking.reach, baking.reachShare * glm::length(core.Size()));
    Subdivide(model, reach * baking.edgeShare, std::max(baking.budget, model.TriangleCount()));
    BakeOcclusion(model, reach);
    return MergedByShading(model);
}

float Size(const Model& model, const std::string& carrier) {
    Bounds bounds;
    for (const Mesh& mesh : model.meshes) {
        if (mesh.node == carrier) bounds.Include(mesh.Extent());
    }
    return bounds.Empty() ? 0 : glm::length(bounds.Size());
}

/// Stops the smallest moving parts until the copy fits its draws, or nothing moves.
void KeepToDraws(Model& model) {
    while (model.meshes.size() > TableDraws) {
        Node* smallest = nullptr;
        float smallestSize = 0;
        for (Node& node : model.nodes) {
            const bool carries =
                std::any_of(model.meshes.begin(), model.meshes.end(),
                            [&](const Mesh& mesh) { return mesh.node == node.name; });
            if (!node.moving || !carries) continue;
            const float size = Size(model, node.name);
            if (!smallest || size < smallestSize) {
                smallest = &node;
                smallestSize = size;
            }
        }
        if (!smallest) return;
        smallest->moving = false;
        model = MergedByShading(model);
    }
}

}  // namespace

Model Bake(const Model& model) { return Baked(model.Without(TableOnly | Unseen), FullSize); }

Model BakeRoom(const Model& model) { return Baked(model.Without(TableOnly | Unseen), Room); }

Model BakeProp(const Model& model) { return Baked(model.Without(TableOnly | Unseen), Prop); }

Model MakeTableCopy(const Model& model) {
    Model copy =
        Baked(Simplified(model.Without(Surroundings | Detail | Unseen), TableTriangles), Table);
    KeepToDraws(copy);
    return copy;
}

Model MakeCollisionCopy(const Model& model) {
    Mesh walkable;
    Mesh rest;
    for (const Mesh& mesh : model.Without(NoCollision | Detail | TableOnly).meshes)
        (mesh.Has(Walkable) ? walkable : rest).Append(mesh);
    walkable.node = WalkableNode;
    walkable.roles = Walkable;

    Model copy;
    for (Mesh* mesh : {&walkable, &rest}) {
        Weld(*mesh);
        if (mesh->TriangleCount() > 0) copy.meshes.push_back(std::move(*mesh));
    }
    copy = Simplified(std::move(copy), CollisionTriangles);
    if (std::any_of(copy.meshes.begin(), copy.meshes.end(),
                    [](const Mesh& mesh) { return mesh.node == WalkableNode; }))
        copy.nodes.push_back(Node{std::string{WalkableNode}, {}, {}, false});
    return copy;
}

}  // namespace Modeller
