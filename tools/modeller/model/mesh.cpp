/*
 * Measures, joins, compacts and re-shades an indexed triangle mesh. Triangles reach their vertices
 * only through `indices`, so an edit that drops or splits vertices must rewrite the indices in the
 * same pass. Smooth leans on the rest: FirstAtSamePosition finds the faces that meet at a point,
 * AreaVector weighs them, and CornerKey decides which corners may go on sharing a vertex.
 */
#include "modeller/model/mesh.h"

#include <bit>
#include <unordered_map>

namespace Modeller {
namespace {

/// The bits of a position, with -0 read as 0 so that the two meet.
struct PositionKey {
    std::uint32_t x, y, z;

    // Adding positive zero turns -0 into +0 and leaves other numbers as they are. After that only
    // equal bits match, so positions one rounding step apart are different places.
    explicit PositionKey(Vec3 p)
        : x(std::bit_cast<std::uint32_t>(p.x + 0.0f)),
          y(std::bit_cast<std::uint32_t>(p.y + 0.0f)),
          z(std::bit_cast<std::uint32_t>(p.z + 0.0f)) {}
    bool operator==(const PositionKey&) const = default;
};

struct PositionHash {
    // The multiplications between the steps make order count, so swapped coordinates hash apart.
    // The shift drops the low bits of the product, which vary little because round floats end in
    // zero bits.
    std::size_t operator()(const PositionKey& key) const {
        constexpr std::uint64_t Mix = 0x9e3779b97f4a7c15;
        std::uint64_t hash = key.x;
        hash = (hash * Mix) ^ key.y;
        hash = (hash * Mix) ^ key.z;
        return static_cast<std::size_t>(hash * Mix >> 16);
    }
};

/// A corner of a smoothed mesh: the vertex it came from and the normal it now has.
struct CornerKey {
    // An index into the vertices as they were before smoothing.
    std::uint32_t vertex;
    PositionKey normal;
    bool operator==(const CornerKey&) const = default;
};

struct CornerHash {
    std::size_t operator()(const CornerKey& key) const {
        return PositionHash{}(key.normal) ^ (std::size_t{key.vertex} * 0x2545f491);
    }
};

}  // namespace

Bounds Mesh::Extent() const {
    Bounds bounds;
    // Goes through the indices, so a vertex that no triangle uses does not widen the box.
    for (const std::uint32_t index : indices) bounds.Include(vertices[index].position);
    return bounds;
}

Vec3 Mesh::AreaVector(std::size_t first) const {
    const Vec3 a = vertices[indices[first]].position;
    const Vec3 b = vertices[indices[first + 1]].position;
    const Vec3 c = vertices[indices[first + 2]].position;
    // Corners (0,0,0), (2,0,0) and (0,3,0) give (0,0,6) for an area of 3. A triangle without area
    // gives zero.
    return glm::cross(b - a, c - a);
}

void Mesh::Append(const Mesh& other) {
    // Taken before the insert: with 4 vertices here, the other mesh's index 2 becomes 6. The node,
    // roles and solidColor of this mesh stay as they are.
    const auto offset = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    indices.reserve(indices.size() + other.indices.size());
    for (const std::uint32_t index : other.indices) indices.push_back(index + offset);
}

void Mesh::TurnInsideOut() {
    // Writing the bound as i + 2 keeps the unsigned arithmetic from wrapping on an empty mesh.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        std::swap(indices[i + 1], indices[i + 2]);
    // Goes by vertex and not by corner, since a shared vertex turned twice would end where it
    // began.
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
}

void Mesh::DropUnusedVertices() {
    // Marks a vertex not met yet. Vertices are kept in order of first use, so the indices 5, 2, 5
    // become 0, 1, 0.
    constexpr auto Unused = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> moved(vertices.size(), Unused);
    std::vector<Vertex> kept;
    kept.reserve(vertices.size());
    for (std::uint32_t& index : indices) {
        if (moved[index] == Unused) {
            moved[index] = static_cast<std::uint32_t>(kept.size());
            kept.push_back(vertices[index]);
        }
        index = moved[index];
    }
    vertices = std::move(kept);
}

void Mesh::Smooth(float crease) {
    // Neighbours are found by position and not by index, so faces also blend across a seam where
    // vertices are doubled.
    const std::vector<std::uint32_t> first = FirstAtSamePosition(vertices);
    const std::size_t triangles = TriangleCount();

    // The triangles that touch each position, through its first vertex.
    std::vector<Vec3> areas(triangles);
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> around;
    for (std::size_t t = 0; t < triangles; ++t) {
        areas[t] = AreaVector(3 * t);
        for (std::size_t k = 0; k < 3; ++k)
            around[first[indices[3 * t + k]]].push_back(static_cast<std::uint32_t>(t));
    }

    std::vector<Vertex> smoothed;
    std::vector<std::uint32_t> corners(indices.size());
    std::unordered_map<CornerKey, std::uint32_t, CornerHash> made;
    for (std::size_t t = 0; t < triangles; ++t) {
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t source = indices[3 * t + k];
            Vec3 sum{0};
            for (const std::uint32_t neighbour : around[first[source]]) {
                // Each neighbour is measured against this triangle and not against the others. The
                // triangle itself counts whatever the crease, so a crease of 0 leaves just its own
                // direction. The area vectors are added at full length, which gives large faces
                // more say.
                if (neighbour == t || Engine::Angle(areas[t], areas[neighbour]) < crease)
                    sum += areas[neighbour];
            }
            Vertex vertex = vertices[source];
            const Vec3 normal = Engine::Normalized(sum);
            // Faces that cancel out, or have no area, leave the old normal in place.
            if (normal != Vec3{0}) vertex.normal = normal;
            // Corners share a new vertex only if both the source and the new normal agree. A cube
            // with 8 shared vertices and a crease of 30 comes out with 24, one for each face at
            // each corner.
            const auto [found, added] =
                made.try_emplace(CornerKey{source, PositionKey{vertex.normal}},
                                 static_cast<std::uint32_t>(smoothed.size()));
            if (added) smoothed.push_back(vertex);
            corners[3 * t + k] = found->second;
        }
    }
    // Replaced only now, because the loop reads the old arrays to its end.
    vertices = std::move(smoothed);
    indices = std::move(corners);
}

// try_emplace keeps the entry that is already there, so positions A, B, A give 0, 1, 0.
std::vector<std::uint32_t> FirstAtSamePosition(const std::vector<Vertex>& vertices) {
    std::vector<std::uint32_t> first(vertices.size());
    std::unordered_map<PositionKey, std::uint32_t, PositionHash> seen;
    seen.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        first[i] = seen.try_emplace(PositionKey{vertices[i].position}, i).first->second;
    return first;
}

}  // namespace Modeller
