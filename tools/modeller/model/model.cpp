/*
 * Changes models by value: the const operations copy the model, alter the copy and return it.
 * Turns and offsets go through Placed to Transformed, and Transformed and Warped share Moved,
 * which carries vertices and node poses together. Both are held in model space, so no parent's
 * pose is ever multiplied in. Meshes and nodes refer to each other by name alone, so operator+=,
 * Anchor and Moving look for a free name before they add a node.
 */
#include "modeller/model/model.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>
#include <utility>

namespace Modeller {
namespace {

/// `name`, or the first of `name_2`, `name_3`... that no node of the model has.
std::string UniqueName(const Model& model, std::string_view name) {
    std::string candidate{name};
    for (int n = 2; model.Find(candidate); ++n) candidate = fmt::format("{}_{}", name, n);
    return candidate;
}

/// Renames a node everywhere that it is named.
void Rename(Model& model, const std::string& from, const std::string& to) {
    // `from` must not refer to a name inside this model, since the loop would overwrite it and
    // then miss the remaining matches.
    for (Node& node : model.nodes) {
        if (node.name == from) node.name = to;
        if (node.parent == from) node.parent = to;
    }
    for (Mesh& mesh : model.meshes) {
        if (mesh.node == from) mesh.node = to;
    }
}

/// The turn of a linear map's axes once their lengths are taken out. A mirror flips x.
Quat RotationOf(const glm::mat3& linear) {
    glm::mat3 axes = linear;
    // A quaternion cannot hold a mirror, so one axis is flipped to make the frame right-handed
    // again. The steps below keep the direction of y and rebuild z and x square to it, which also
    // takes out any shear.
    if (glm::determinant(axes) < 0) axes[0] = -axes[0];
    axes[1] = Engine::Normalized(axes[1]);
    axes[2] = Engine::Normalized(glm::cross(axes[0], axes[1]));
    axes[0] = glm::cross(axes[1], axes[2]);
    return glm::normalize(glm::quat_cast(axes));
}

/// Moves positions and normals through a linear map that may differ at each point.
template <typename LinearAt>
Model Moved(const Model& source, const std::function<Vec3(Vec3)>& move, LinearAt linearAt) {
    Model moved = source;
    for (Mesh& mesh : moved.meshes) {
        for (Vertex& vertex : mesh.vertices) {
            // Read before the position is overwritten, because the map belongs to the old place.
            const glm::mat3 linear = linearAt(vertex.position);
            vertex.position = move(vertex.position);
            // The inverse transpose keeps normals square to the surface under uneven scaling.
            // Stretching x by 2 takes the slope (1,-1,0) to (2,-1,0) and its normal (1,1,0) to
            // (0.5,1,0), still perpendicular.
            const Vec3 normal = Engine::Normalized(glm::inverseTranspose(linear) * vertex.normal);
            if (normal != Vec3{0}) vertex.normal = normal;
        }
    }
    for (Node& node : moved.nodes) {
        const glm::mat3 linear = linearAt(node.pose.position);
        node.pose.position = move(node.pose.position);
        // Only the turn is kept; a scale reaches the node's position but not its pose.
        node.pose.rotation = RotationOf(linear * glm::mat3_cast(node.pose.rotation));
    }
    return moved;
}

}  // namespace

Model::Model() = default;
Model::Model(Mesh mesh) { meshes.push_back(std::move(mesh)); }
Model::Model(const Model&) = default;
Model::Model(Model&&) noexcept = default;
Model& Model::operator=(const Model&) = default;
Model& Model::operator=(Model&&) noexcept = default;
Model::~Model() = default;

// `other` is a copy, so renaming and emptying it does not touch the caller's model, and a model
// can be added to itself.
Model& Model::operator+=(Model other) {
    for (std::size_t i = 0; i < other.nodes.size(); ++i) {
        // A copy, because Rename goes on comparing with it after the node's own string has
        // changed.
        const std::string name = other.nodes[i].name;
        if (!Find(name)) continue;
        // The new name must be free in both models.
        std::string fresh;
        // If both models have `door` and the other also has `door_2`, its `door` becomes `door_3`.
        // The test for empty lets the first round run.
        for (int n = 2; fresh.empty() || Find(fresh) || other.Find(fresh); ++n)
            fresh = fmt::format("{}_{}", name, n);
        Rename(other, name, fresh);
    }
    meshes.insert(meshes.end(), std::make_move_iterator(other.meshes.begin()),
                  std::make_move_iterator(other.meshes.end()));
    nodes.insert(nodes.end(), std::make_move_iterator(other.nodes.begin()),
                 std::make_move_iterator(other.nodes.end()));
    return *this;
}

// On a clash the left model's names stay and the right one's change.
Model operator+(Model left, Model right) {
    left += std::move(right);
    return left;
}

Model& Model::Anchor(std::string_view name, Vec3 position, float yaw) {
    // The anchor starts at the root, and Moving may later give it a parent. If the name was taken,
    // Find with that name still returns the older node.
    nodes.push_back({UniqueName(*this, name), "", {position, Engine::Yaw(yaw)}});
    return *this;
}

Model Model::At(Vec3 offset) const { return Placed({offset}); }
Model Model::At(float x, float y, float z) const { return At(Vec3{x, y, z}); }
Model Model::TurnX(float degrees) const {
    return Placed({{}, Engine::AngleAxis(degrees, Engine::Axis::Right)});
}
Model Model::TurnY(float degrees) const {
    return Placed({{}, Engine::AngleAxis(degrees, Engine::Axis::Up)});
}
Model Model::TurnZ(float degrees) const {
    return Placed({{}, Engine::AngleAxis(degrees, Engine::Axis::Forward)});
}
Model Model::Along(Vec3 direction) const {
    const Vec3 to = Engine::Normalized(direction);
    // A direction too short to tell leaves the model as it stands.
    if (to == Vec3{0}) return *this;
    return Placed({{}, Engine::FromToRotation(Engine::Axis::Up, to)});
}
// TurnZ takes +x toward +y, so the negative quarter turn lays +y along +x.
Model Model::AlongX() const { return TurnZ(-90); }
Model Model::AlongZ() const { return TurnX(90); }
Model Model::Scaled(float factor) const { return Scaled(Vec3{factor}); }
Model Model::Scaled(Vec3 factors) const {
    return Transformed(Engine::ComposeMatrix(Vec3{0}, Engine::NoRotation, factors));
}

Model Model::Placed(const Pose& pose) const {
    // Transformed keeps the nodes' number and order, so the loop below can pair them by index.
    Model placed = Transformed(Engine::ComposeMatrix(pose.position, pose.rotation, Vec3{1}));
    // Exact for the nodes, which would otherwise pick up rounding from the matrix.
    for (std::size_t i = 0; i < nodes.size(); ++i) placed.nodes[i].pose = pose * nodes[i].pose;
    return placed;
}

Model Model::Transformed(const Mat4& matrix) const {
    // Leaves out the translation, which must not affect normals or turns.
    const glm::mat3 linear{matrix};
    Model moved = Moved(
        *this, [&](Vec3 p) { return Engine::MultiplyPoint(matrix, p); },
        [&](Vec3) { return linear; });
    // Factors (-1,1,1) give -1, a mirror. Factors (-1,-1,1) give 1, a half turn that leaves the
    // winding right.
    if (glm::determinant(linear) < 0) {
        // A mirror turns the winding round; the normals were already carried correctly.
        for (Mesh& mesh : moved.meshes) {
            // TurnInsideOut would not do here, since it negates the normals as well.
            for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
                std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
        }
    }
    return moved;
}

Model Model::Warped(const std::function<Vec3(Vec3)>& warp) const {
    // The warp's local stretch, by central differences over a step that suits the model's size.
    const Bounds extent = Extent();
    // A diagonal of 10 gives a step of 0.001. A model with nodes but no triangles gets the same
    // step, as its nodes still need one.
    const float step = extent.Empty() ? 1e-3f : std::max(glm::length(extent.Size()), 1e-3f) * 1e-4f;
    // Samples the warp on both sides of the point, so it must also be defined slightly outside the
    // model and give the same answer each time.
    const auto stretch = [&](Vec3 p) {
        glm::mat3 linear;
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 offset{0};
            offset[axis] = step;
            // Each column tells how the result moves along one axis: a warp that doubles x gives 2
            // in the first column.
            linear[axis] = (warp(p + offset) - warp(p - offset)) / (2 * step);
        }
        return linear;
    };
    // Unlike Transformed, nothing here corrects the winding, which is why the warp must not
    // mirror.
    return Moved(*this, warp, stretch);
}

Model Model::Painted(Material material) const {
    return Painted([&](Vec3) { return material; });
}

Model Model::Painted(const std::function<Material(Vec3)>& materialAt) const {
    Model painted = *this;
    for (Mesh& mesh : painted.meshes) {
        // The flag belongs to the mesh but materials come by vertex, so a single solid vertex
        // marks the whole mesh. The earlier flag is replaced, not kept.
        bool solid = false;
        for (Vertex& vertex : mesh.vertices) {
            const Material material = materialAt(vertex.position);
            vertex.color = material.Linear();
            vertex.shading = material.shading;
            solid = solid || material.solidColor;
        }
        mesh.solidColor = solid;
    }
    return painted;
}

Model Model::Smoothed(float crease) const {
    Model smoothed = *this;
    // Each mesh is smoothed alone, so faces of two meshes that touch do not blend.
    for (Mesh& mesh : smoothed.meshes) mesh.Smooth(crease);
    return smoothed;
}

Model Model::As(Roles roles) const {
    Model marked = *this;
    for (Mesh& mesh : marked.meshes) mesh.roles |= roles;
    return marked;
}

Model Model::Without(Roles any) const {
    Model kept = *this;
    // Nodes stay, even those left without a mesh.
    std::erase_if(kept.meshes, [&](const Mesh& mesh) { return mesh.Has(any); });
    return kept;
}

Model Model::Moving(std::string_view name, Vec3 pivot) const {
    Model part = *this;
    const std::string unique = UniqueName(part, name);
    for (Node& node : part.nodes) {
        // Only what hung from the root is taken over. With `blade` under `hub`, `hub` moves under
        // the new node and `blade` stays where it was.
        if (node.parent.empty()) node.parent = unique;
    }
    for (Mesh& mesh : part.meshes) {
        if (mesh.node.empty()) mesh.node = unique;
    }
    // Added after the loop, or the new node would become its own parent.
    part.nodes.insert(part.nodes.begin(), Node{unique, "", {pivot}, true});
    return part;
}

Model Model::Prefixed(std::string_view prefix) const {
    Model renamed = *this;
    const auto rename = [&](std::string& name) {
        // An empty name stands for the root, and a prefix would turn it into the name of a node
        // that does not exist.
        if (!name.empty()) name.insert(0, prefix);
    };
    for (Node& node : renamed.nodes) {
        rename(node.name);
        rename(node.parent);
    }
    for (Mesh& mesh : renamed.meshes) rename(mesh.node);
    return renamed;
}

Model Model::Frozen() const {
    Model frozen = *this;
    frozen.nodes.clear();
    // Vertices are in model space, so losing the nodes moves nothing.
    for (Mesh& mesh : frozen.meshes) mesh.node.clear();
    return frozen;
}

// Null if there is no such node. The pointer lasts until `nodes` is next changed in size.
const Node* Model::Find(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &Node::name);
    return found == nodes.end() ? nullptr : &*found;
}

Node* Model::Find(std::string_view name) {
    // The model is not const here, so taking off the const that the shared search added is
    // allowed.
    return const_cast<Node*>(std::as_const(*this).Find(name));
}

Bounds Model::Extent() const {
    Bounds bounds;
    // Only triangles count; an anchor outside them does not widen the box.
    for (const Mesh& mesh : meshes) bounds.Include(mesh.Extent());
    return bounds;
}

Bounds Model::CoreExtent() const {
    Bounds bounds;
    for (const Mesh& mesh : meshes) {
        if (!mesh.Has(Surroundings)) bounds.Include(mesh.Extent());
    }
    return bounds;
}

std::size_t Model::TriangleCount() const {
    std::size_t count = 0;
    // Meshes with the Unseen role count too, although they are never drawn.
    for (const Mesh& mesh : meshes) count += mesh.TriangleCount();
    return count;
}

}  // namespace Modeller
