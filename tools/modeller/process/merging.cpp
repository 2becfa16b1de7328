/*
 * Regroups a model's triangles so that those which move together and share a shading class end up
 * in one mesh. Carrier settles whose motion a mesh follows, Rank turns that name into a number,
 * and a map ordered by rank and class gathers the pieces. Walking that map fixes the order of the
 * merged meshes, while the nodes are carried over as they were.
 */
#include "modeller/process/merging.h"

#include <array>
#include <map>

#include "modeller/process/copies.h"

namespace Modeller {
namespace {

constexpr std::size_t Classes = 5;

struct Batch {
    Mesh mesh;
    bool started = false;
};

/// Where carriers come in the result: the root, the surroundings, then the model's own order.
std::size_t Rank(const Model& model, const std::string& carrier) {
    if (carrier.empty()) return 0;
    if (carrier == SurroundingsNode) return 1;
    for (std::size_t n = 0; n < model.nodes.size(); ++n) {
        if (model.nodes[n].name == carrier) return n + 2;
    }
    return model.nodes.size() + 2;
}

}  // namespace

std::string Carrier(const Model& model, const std::string& node) {
    std::string at = node;
    // A broken chain of parents cannot hold more links than there are nodes.
    for (std::size_t step = 0; !at.empty() && step <= model.nodes.size(); ++step) {
        const Node* found = model.Find(at);
        if (!found) return {};
        if (found->moving) return at;
        at = found->parent;
    }
    return {};
}

Model MergedByShading(const Model& model) {
    std::map<std::pair<std::size_t, std::size_t>, Batch> batches;
    for (const Mesh& mesh : model.meshes) {
        std::string carrier = Carrier(model, mesh.node);
        if (carrier.empty() && mesh.Has(Surroundings)) carrier = SurroundingsNode;
        const std::size_t rank = Rank(model, carrier);

        // Each triangle goes by the class of its first corner.
        std::array<Mesh, Classes> parts;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            // The class indexes the array directly, so its value must stay below Classes.
            const auto shading = static_cast<std::size_t>(mesh.vertices[mesh.indices[t]].shading);
            parts[shading].indices.insert(
                parts[shading].indices.end(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(t),
                mesh.indices.begin() + static_cast<std::ptrdiff_t>(t + 3));
        }
        for (std::size_t shading = 0; shading < Classes; ++shading) {
            Mesh& part = parts[shading];
            if (part.indices.empty()) continue;
            // The indices still count from the source mesh, so the part takes all its vertices
            // before the unused ones go.
            part.vertices = mesh.vertices;
            part.DropUnusedVertices();
            Batch& batch = batches[{rank, shading}];
            if (!batch.started) {
                batch.mesh.node = carrier;
                // Roles start from the first mesh, since narrowing an empty set would leave it
                // empty.
                batch.mesh.roles = mesh.roles;
                batch.started = true;
            }
            batch.mesh.roles &= mesh.roles;
            batch.mesh.solidColor = batch.mesh.solidColor || mesh.solidColor;
            batch.mesh.Append(part);
        }
    }

    Model merged;
    merged.nodes = model.nodes;
    for (auto& [key, batch] : batches) {
        if (batch.mesh.node == SurroundingsNode) batch.mesh.roles |= Surroundings;
        merged.meshes.push_back(std::move(batch.mesh));
    }
    // Keys sort by rank first, so {1, 3} falls between these bounds; with no key of rank 1 both
    // bounds meet.
    const bool surroundings = batches.lower_bound({1, 0}) != batches.upper_bound({1, Classes});
    if (surroundings && !merged.Find(SurroundingsNode))
        merged.nodes.push_back(Node{std::string{SurroundingsNode}, {}, {}, false});
    return merged;
}

}  // namespace Modeller
