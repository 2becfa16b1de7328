/*
 * Loads baked tiles into a Detour mesh and answers nearest-point, path and short-step queries on
 * it. Construction parses the bytes, sizes the mesh from the tile headers, adds the tiles and
 * readies the query object. Each query first snaps its points to polygons through
 * `Detour::Nearest`, because Detour searches from polygon references and not from bare positions.
 * `CalculatePath` and `Slide` write to one shared corridor buffer although they are const, so two
 * threads must not query the same mesh at once.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <stdexcept>

#include "engine/navigation/nav_mesh_file.h"
#include "engine/system/files.h"

namespace Engine {
namespace {

constexpr int SearchNodes = 8192;
constexpr int LongestCorridor = 2048;
constexpr int MostCorners = 256;

struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point{0};
};

/// Detour's own search prefers a polygon overhead or underfoot to a nearer one at the side.
class NearestSpot final : public dtPolyQuery {
public:
    NearestSpot(const dtNavMeshQuery& query, Vec3 point, float radius)
        : query(query), point(point), distance(radius) {}

    // Detour hands over candidates in batches, so `distance` and `found` carry over from call to
    // call. `distance` starts as the search radius and shrinks to the best hit: with a radius of
    // 2, polygons 1.5, 1.8 and 0.4 away leave it at 1.5, 1.5 and 0.4.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        for (const dtPolyRef polygon : std::span(polygons, count)) {
            Vec3 closest{0};
            query.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
            if (glm::distance(point, closest) > distance) continue;
            distance = glm::distance(point, closest);
            found = Spot{polygon, closest};
        }
    }

    std::optional<Spot> found;

private:
    const dtNavMeshQuery& query;
    Vec3 point;
    float distance;
};

void Require(dtStatus status) {
    if (dtStatusFailed(status)) throw std::runtime_error("the navigation mesh cannot be used");
}

}  // namespace

struct NavMesh::Detour {
    // Declared before `mesh` so that it is destroyed after it.
    NavMeshFile file;  ///< Owns the tiles that `mesh` points into.
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::array<dtPolyRef, LongestCorridor> corridor{};

    std::optional<Spot> Nearest(Vec3 point, float radius) const {
        // A polygon is found by its corners, and the floor between them may bulge.
        constexpr float Bulge = 1;
        const Vec3 reach{radius, radius + Bulge, radius};
        NearestSpot nearest{query, point, radius};
        // The box only gathers candidates, and `NearestSpot` decides by true distance. A radius of
        // 2 looks 3 metres up and down, yet a floor 2.5 below is still refused.
        query.queryPolygons(&point.x, &reach.x, &filter, &nearest);
        return nearest.found;
    }
};

float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += glm::distance(corners[i - 1], corners[i]);
    }
    return length;
}

NavMesh::NavMesh(std::span<const std::uint8_t> baked) : detour(std::make_unique<Detour>()) {
    NavMeshFile& file = detour->file = NavMeshFile::Read(baked);
    // The origin stays zero, which matches the baker's grid, where tile 0, 0 has its corner at the
    // world's origin.
    dtNavMeshParams params{.tileWidth = file.tileSize,
                           .tileHeight = file.tileSize,
                           .maxTiles = static_cast<int>(file.tiles.size()),
                           .maxPolys = 1};
    for (const auto& tile : file.tiles) {
        // The header is read here before Detour has looked at the tile, so a shorter tile would be
        // read past its end.
        if (tile.size() < sizeof(dtMeshHeader)) Require(DT_FAILURE);
        const auto* header = reinterpret_cast<const dtMeshHeader*>(tile.data());
        // One limit serves all tiles, so the fullest decides: 40, 900 and 300 polygons give 900.
        params.maxPolys = std::max(params.maxPolys, header->polyCount);
    }
    Require(detour->mesh.init(&params));
    for (auto& tile : file.tiles) {
        // Flags of 0 leave the bytes in the ownership of `file`. Detour uses them in place, so
        // these vectors must not be resized while the mesh lives.
        Require(detour->mesh.addTile(tile.data(), static_cast<int>(tile.size()), 0, 0, nullptr));
    }
    Require(detour->query.init(&detour->mesh, SearchNodes));
}

// Defined where `Detour` is complete, since `unique_ptr` cannot delete an incomplete type.
NavMesh::~NavMesh() = default;

std::shared_ptr<NavMesh> NavMesh::Decode(const std::filesystem::path& file) {
    const auto bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error("the file cannot be read");
    return std::make_shared<NavMesh>(std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float radius) const {
    const auto spot = detour->Nearest(point, radius);
    return spot ? std::optional{spot->point} : std::nullopt;
}

NavPathStatus NavMesh::CalculatePath(Vec3 from, Vec3 to, NavPath& path) const {
    // Reset first, so that each early return leaves an empty, invalid path and no corners of an
    // older one.
    path.corners.clear();
    path.status = NavPathStatus::Invalid;
    const auto start = detour->Nearest(from, PathReach);
    const auto goal = detour->Nearest(to, PathReach);
    if (!start || !goal) return path.status;

    auto& corridor = detour->corridor;
    int polygons = 0, corners = 0;
    // If the goal cannot be reached, the corridor leads to the polygon nearest to it that the
    // search found.
    detour->query.findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x,
                           &detour->filter, corridor.data(), &polygons, LongestCorridor);
    if (polygons == 0) return path.status;

    Vec3 end{0};
    // A partial corridor ends short of the goal, so the end is pulled onto its last polygon.
    detour->query.closestPointOnPoly(corridor[polygons - 1], &goal->point.x, &end.x, nullptr);
    path.corners.resize(MostCorners);
    // Corners are written as a plain run of floats, so `Vec3` must be three floats with no
    // padding.
    detour->query.findStraightPath(&start->point.x, &end.x, corridor.data(), polygons,
                                   &path.corners[0].x, nullptr, nullptr, &corners, MostCorners);
    path.corners.resize(corners);
    // A full buffer may have cut the path short, so exactly 256 corners count as partial even in
    // the goal's polygon.
    const bool arrives = corridor[polygons - 1] == goal->polygon && corners < MostCorners;
    return path.status = arrives ? NavPathStatus::Complete : NavPathStatus::Partial;
}

Vec3 NavMesh::Slide(Vec3 from, Vec3 to) const {
    constexpr int MostCrossed = 16;
    const auto start = detour->Nearest(from, PathReach);
    if (!start) return from;
    Vec3 moved = start->point, landed = moved;
    int crossed = 0;
    detour->query.moveAlongSurface(start->polygon, &start->point.x, &to.x, &detour->filter,
                                   &moved.x, detour->corridor.data(), &crossed, MostCrossed);
    if (crossed == 0) return landed;
    // `moveAlongSurface` does not fit the height to the floor, so the result is put onto the last
    // polygon crossed.
    detour->query.closestPointOnPoly(detour->corridor[crossed - 1], &moved.x, &landed.x, nullptr);
    return landed;
}

}  // namespace Engine
