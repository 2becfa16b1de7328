#pragma once

#include <functional>
#include <string_view>

#include "modeller/model/mesh.h"

namespace Modeller {

/// A named place in a model: an anchor, or the pivot of a part that moves.
struct Node {
    std::string name;     ///< Unique in its model.
    std::string parent;   ///< Empty for the model's root.
    Pose pose;            ///< In the model's space, whatever the parent.
    bool moving = false;  ///< Keeps its own meshes when the rest is merged.
};

/// A convex piece of space: what lies in front of all these planes. See kit/regions.h.
using Region = std::vector<Engine::Plane>;

/// Anything from one bolt to a whole plant, as a value. The const methods return a changed copy,
/// anchors and pivots included, so they chain: `Cylinder(1, 4, Steel).AlongX().At(0, 2, 0)`.
/// Angles are degrees, and turning and scaling are about the origin.
class Model {
public:
    std::vector<Mesh> meshes;
    std::vector<Node> nodes;

    // Out of line, which keeps the files that build models quick to compile.
    Model();
    explicit Model(Mesh mesh);
    Model(const Model&);
    Model(Model&&) noexcept;
    Model& operator=(const Model&);
    Model& operator=(Model&&) noexcept;
    ~Model();

    /// A node whose name is taken becomes `name_2`, `name_3` and so on.
    Model& operator+=(Model other);
    Model& Anchor(std::string_view name, Vec3 position, float yaw = 0);

    [[nodiscard]] Model At(Vec3 offset) const;
    [[nodiscard]] Model At(float x, float y, float z) const;
    [[nodiscard]] Model TurnX(float degrees) const;   ///< Positive takes +y toward +z.
    [[nodiscard]] Model TurnY(float degrees) const;   ///< Positive takes +z toward +x.
    [[nodiscard]] Model TurnZ(float degrees) const;   ///< Positive takes +x toward +y.
    [[nodiscard]] Model Along(Vec3 direction) const;  ///< Lays +y along a direction.
    [[nodiscard]] Model AlongX() const;
    [[nodiscard]] Model AlongZ() const;
    [[nodiscard]] Model Scaled(float factor) const;
    [[nodiscard]] Model Scaled(Vec3 factors) const;  ///< A negative factor mirrors.
    [[nodiscard]] Model Placed(const Pose& pose) const;
    [[nodiscard]] Model Transformed(const Mat4& matrix) const;
    /// Moves every vertex, and adds none. The function must not mirror.
    [[nodiscard]] Model Warped(const std::function<Vec3(Vec3)>& warp) const;

    [[nodiscard]] Model Painted(Material material) const;
    /// Colours each vertex by its position. Keep to one shading class.
    [[nodiscard]] Model Painted(const std::function<Material(Vec3)>& materialAt) const;
    [[nodiscard]] Model Smoothed(float crease) const;  ///< See Mesh::Smooth; 0 gives facets.
    [[nodiscard]] Model As(Roles roles) const;         ///< Adds the roles to every mesh.
    [[nodiscard]] Model Without(Roles any) const;      ///< Drops the meshes that have one of them.

    /// Makes all of this one part that moves about `pivot`. The part's own axes are the present
    /// ones and turn with it from here on. Parts and anchors within become its children.
    [[nodiscard]] Model Moving(std::string_view name, Vec3 pivot = Vec3{0}) const;
    [[nodiscard]] Model Prefixed(std::string_view prefix) const;  ///< Renames every node.
    [[nodiscard]] Model Frozen() const;                           ///< Drops every node.

    /// Takes away what lies in the region, and closes each solid with a face in the signal colour
    /// (or its own: see Material::solidColor).
    [[nodiscard]] Model Cut(const Region& region) const;
    [[nodiscard]] Model Cut(const Region& region, Material face) const;
    /// The opposite: keeps what lies in the region, closed in its own colours.
    [[nodiscard]] Model Within(const Region& region) const;

    const Node* Find(std::string_view name) const;
    Node* Find(std::string_view name);
    Bounds Extent() const;
    /// The extent of the exhibit itself, without its surroundings.
    Bounds CoreExtent() const;
    std::size_t TriangleCount() const;
};

Model operator+(Model left, Model right);

}  // namespace Modeller
