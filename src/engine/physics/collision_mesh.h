#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/physics/rounded_box.h"
#include "engine/physics/sweep.h"

namespace Engine {

class Model;

/// Triangles with a search tree over them, for `MeshCollider`. They block from both sides.
/// Making one builds the tree, so large ones are loaded as assets, off the main thread.
class CollisionMesh final : public Asset {
public:
    using Triangle = std::array<Vec3, 3>;

    /// Throws `std::runtime_error` when a corner is not finite.
    explicit CollisionMesh(std::vector<Triangle> triangles);
    ~CollisionMesh() override;

    /// Every triangle of a model, placed as its nodes place them.
    static std::shared_ptr<CollisionMesh> From(const Model& model);
    static std::shared_ptr<CollisionMesh> Decode(const std::filesystem::path& file);

    const Bounds& LocalBounds() const { return bounds; }
    /// In the mesh's own space, as made.
    std::span<const Triangle> Triangles() const { return triangles; }

    /// Queries and answers are in the world, where `toWorld` puts the mesh.
    std::optional<Contact> Cast(const Mat4& toWorld, const Sweep& sweep) const;
    std::optional<Vec3> ClosestPoint(const Mat4& toWorld, Vec3 point, float within) const;
    bool Overlaps(const Mat4& toWorld, const RoundedBox& shape) const;

private:
    struct Tree;

    std::vector<Triangle> triangles;
    Bounds bounds;
    std::unique_ptr<Tree> tree;  ///< None without triangles.
};

}  // namespace Engine
