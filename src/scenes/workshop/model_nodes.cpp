/*
 * Turns a model's flat node list into object trees, whole branches or all but some, and measures a
 * branch. The list must hold parents before their children: the loops look for descendants only at
 * higher indices and expect a parent's object to exist already. Names resolve to the first match,
 * so a piece that is built by itself and left out of the base is the same node both times.
 */
#include "scenes/workshop/model_nodes.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Scenes {
namespace {

using namespace Engine;

using Node = Model::Node;

void Show(const Node& node, Object& object) {
    // A node without a mesh still has its object, which carries its pose and scale to the nodes
    // below.
    if (!node.mesh) return;
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = node.mesh;
    renderer.materials = node.materials;
}

/// Places the nodes below `node` under its object, as `Model::Place` would.
void PlaceBelow(const Model& model, std::size_t node, Object& object) {
    for (std::size_t child = node + 1; child < model.nodes.size(); ++child) {
        const Node& below = model.nodes[child];
        if (below.parent != static_cast<int>(node)) continue;
        Object& placed = object.AddChild(below.name);
        placed.SetLocalPose({below.position, below.rotation});
        placed.SetLocalScale(below.scale);
        Show(below, placed);
        PlaceBelow(model, child, placed);
    }
}

/// Whether the node is one of these, or lies below one of them.
bool Within(const Model& model, std::size_t node, const std::vector<std::size_t>& tops) {
    for (int at = static_cast<int>(node); at != Model::NoParent; at = model.nodes[at].parent) {
        if (std::ranges::find(tops, static_cast<std::size_t>(at)) != tops.end()) return true;
    }
    return false;
}

}  // namespace

std::optional<std::size_t> FindNode(const Model& model, std::string_view name) {
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        if (model.nodes[i].name == name) return i;
    }
    return std::nullopt;
}

Object& PlaceNode(const Model& model, std::size_t node, Object& parent) {
    // The node's own pose and scale are left off, so the caller decides where it stands; its
    // descendants keep theirs.
    Object& object = parent.AddChild(model.nodes.at(node).name);
    Show(model.nodes[node], object);
    PlaceBelow(model, node, object);
    return object;
}

void PlaceAllBut(const Model& model, const std::vector<std::string_view>& left, Object& parent) {
    std::vector<std::size_t> tops;
    for (const std::string_view name : left) {
        if (const auto found = FindNode(model, name)) tops.push_back(*found);
    }
    std::vector<Object*> placed(model.nodes.size(), nullptr);
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const Node& node = model.nodes[i];
        // Leaving out whole branches means that a node which gets this far has a placed parent, so
        // the lookup below finds no null. If node 1 is left out and node 2 lies under it, the walk
        // up from 2 meets 1 and both are skipped.
        if (Within(model, i, tops)) continue;
        Object& above = node.parent == Model::NoParent ? parent : *placed.at(node.parent);
        Object& object = above.AddChild(node.name);
        object.SetLocalPose({node.position, node.rotation});
        object.SetLocalScale(node.scale);
        Show(node, object);
        placed[i] = &object;
    }
}

Bounds NodeBounds(const Model& model, std::size_t node) {
    const std::vector<Mat4> matrices = model.NodeMatrices();
    // Undoing the node's own matrix leaves each mesh relative to it: with the node at x = 2 and a
    // child at x = 5, both unturned and unscaled, the child lands at 3.
    const Mat4 toNode = glm::inverse(matrices.at(node));
    Bounds bounds;
    for (std::size_t i = node; i < model.nodes.size(); ++i) {
        if (!model.nodes[i].mesh || !Within(model, i, {node})) continue;
        bounds.Include(model.nodes[i].mesh->LocalBounds().Transformed(toNode * matrices[i]));
    }
    return bounds;
}

}  // namespace Scenes
