/*
 * Answers casts, closest points and overlaps against a triangle mesh that a matrix places in the
 * world. A query is carried into mesh space, where Bullet's tree picks candidate triangles;
 * InWorld puts their corners back into the world and hands them to a visitor, which makes the
 * exact test and keeps the result. The constructor checks the corners before it builds the tree. A
 * mesh without triangles has no tree and a flattened one has no inverse matrix; queries on either
 * find nothing.
 */
#include "engine/physics/collision_mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <numeric>
#include <stdexcept>

#include "engine/physics/bullet_math.h"
#include "engine/physics/overlap.h"
#include "engine/physics/triangle.h"

namespace Engine {
namespace {

/// Bullet's packed tree numbers its triangles with 21 bits.
constexpr std::size_t MostPackedTriangles = 1 << 21;

/// The tree only picks candidates, in its own space. They are judged in the world, where a sphere
/// stays round however the mesh is stretched.
template <typename Visit>
class InWorld final : public btTriangleCallback {
public:
    InWorld(const Mat4& toWorld, Visit visit) : toWorld(toWorld), visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
        const auto place = [&](const btVector3& corner) {
            return MultiplyPoint(toWorld, {corner.x(), corner.y(), corner.z()});
        };
        visit(CollisionMesh::Triangle{place(corners[0]), place(corners[1]), place(corners[2])});
    }

private:
    // Only a reference, so the matrix must outlive the callback. The visitor is copied, and
    // reaches its caller's results through what it captured by reference.
    const Mat4& toWorld;
    Visit visit;
};

/// None for a mesh that is scaled down to nothing.
std::optional<Mat4> Invert(const Mat4& toWorld) {
    // A uniform scale of 1e-9 gives a determinant of about 1e-27 and counts as nothing. So does a
    // mesh flattened along just one axis, whose determinant is 0.
    constexpr float SmallestVolume = 1e-24f;
    if (std::abs(glm::determinant(toWorld)) > SmallestVolume) return glm::inverse(toWorld);
    return std::nullopt;
}

// Triangles do not share corners here, so the index list is simply 0, 1, 2 and so on.
std::vector<int> CountTo(std::size_t count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

}  // namespace

// Bullet keeps pointers instead of copies: the shape points to the source, and the source to the
// indices and to the mesh's own triangles. The fields must stay in this order, and the triangle
// list must not change while the tree lives.
struct CollisionMesh::Tree {
    // Needs at least one triangle, as it takes the address of the first corner.
    explicit Tree(std::vector<Triangle>& triangles)
        : indices(CountTo(triangles.size() * 3)),
          source(static_cast<int>(triangles.size()), indices.data(), 3 * sizeof(int),
                 static_cast<int>(indices.size()), &triangles[0][0].x, sizeof(Vec3)),
          shape(&source, triangles.size() < MostPackedTriangles) {}

    template <typename Visit>
    void VisitWithin(const Mat4& toWorld, const Bounds& region, Visit visit) const {
        const auto toLocal = Invert(toWorld);
        if (!toLocal) return;
        // The box around the transformed region is at least as large as the region. It may let in
        // extra triangles, which the visitor must reject, but misses none.
        const Bounds local = region.Transformed(*toLocal);
        InWorld callback{toWorld, visit};
        shape.processAllTriangles(&callback, ToBullet(local.min), ToBullet(local.max));
    }

    std::vector<int> indices;
    btTriangleIndexVertexArray source;
    btBvhTriangleMeshShape shape;
};

CollisionMesh::CollisionMesh(std::vector<Triangle> source) : triangles(std::move(source)) {
    for (const Triangle& triangle : triangles) {
        for (const Vec3 corner : triangle) {
            // The length is not finite if a coordinate is not. It also overflows for huge ones:
            // 1e20 squared is beyond a float.
            if (!std::isfinite(glm::length(corner))) {
                throw std::runtime_error("a corner of the collision mesh is not finite");
            }
            bounds.Include(corner);
        }
    }
    // Built from the member, not the parameter, because the tree points into that storage.
    if (!triangles.empty()) tree = std::make_unique<Tree>(triangles);
}

CollisionMesh::~CollisionMesh() = default;

std::optional<Contact> CollisionMesh::Cast(const Mat4& toWorld, const Sweep& sweep) const {
    const auto toLocal = Invert(toWorld);
    if (!tree || !toLocal) return std::nullopt;

    // The tree is walked along a segment, which an endless ray would leave without an end.
    const Bounds world = bounds.Transformed(toWorld);
    // No part of the mesh can be touched beyond this distance. With the origin 10 from the centre,
    // a diagonal of 4 and a radius of 1 it is 15, which replaces an endless maximum.
    const float beyondAll =
        glm::distance(sweep.ray.origin, world.Center()) + glm::length(world.Size()) + sweep.radius;
    Sweep rest{sweep.ray, sweep.radius, std::min(sweep.maxDistance, beyondAll)};
    const Vec3 from = MultiplyPoint(*toLocal, sweep.ray.origin);
    const Vec3 to = MultiplyPoint(*toLocal, sweep.ray.PointAt(rest.maxDistance));
    // In mesh space the ball may be stretched, so the tree is swept with the box around it. Half
    // that box's size is its reach to either side.
    const Bounds ball = Bounds{Vec3{-sweep.radius}, Vec3{sweep.radius}}.Transformed(*toLocal);
    const Vec3 reach = ball.Size() / 2.0f;

    std::optional<Contact> first;
    InWorld callback{toWorld, [&](const Triangle& triangle) {
                         // Bullet hands over triangles in no order of distance. Each hit shortens
                         // the sweep for the next test, so the last one kept is the nearest. This
                         // relies on SweepTriangle reporting nothing beyond maxDistance, as no
                         // distances are compared here.
                         const auto contact = SweepTriangle(triangle, rest);
                         if (!contact) return;
                         first = contact;
                         rest.maxDistance = contact->distance;
                     }};
    tree->shape.performConvexcast(&callback, ToBullet(from), ToBullet(to), ToBullet(-reach),
                                  ToBullet(reach));
    return first;
}

std::optional<Vec3> CollisionMesh::ClosestPoint(const Mat4& toWorld, Vec3 point,
                                                float within) const {
    std::optional<Vec3> closest;
    if (!tree) return closest;
    // The region is fixed before the visits begin. The visitor then lowers the limit with each
    // find, so only a candidate at least as near can replace the last.
    tree->VisitWithin(toWorld, {point - within, point + within}, [&](const Triangle& triangle) {
        const Vec3 candidate = ClosestPointOnTriangle(triangle, point);
        if (glm::distance(point, candidate) > within) return;
        within = glm::distance(point, candidate);
        closest = candidate;
    });
    return closest;
}

bool CollisionMesh::Overlaps(const Mat4& toWorld, const RoundedBox& shape) const {
    bool touches = false;
    if (!tree) return touches;
    tree->VisitWithin(toWorld, shape.WorldBounds(), [&](const Triangle& triangle) {
        // Bullet's walk cannot be stopped from here, so after the first touch the remaining
        // triangles skip the costly test.
        touches = touches || Overlap(shape, triangle);
    });
    return touches;
}

}  // namespace Engine
