/*
 * Bakes one tile with Recast and packs it for Detour. `FindFloor` turns triangles into a grid of
 * walkable heights, `Outline` turns that into polygons with a finer height mesh, `KeepOpenFloor`
 * flags the polygons outside solids, and `Pack` corrects the heights and serialises the result.
 * Each stage reads what the earlier ones left in `Work`, so their order is fixed. `Work` belongs
 * to a single `Bake` call.
 */
#include "engine/navigation/tile_baker.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <memory>
#include <stdexcept>

#include "engine/navigation/inside_solid.h"

namespace Engine {
namespace {

constexpr float FinestHeightStep = 0.02f;
// At the default cell size, 12 cells are 0.1875 square metres; isolated floor smaller than this is
// dropped.
constexpr int SmallestIslandCells = 12;
constexpr float OutlineErrorCells = 1.1f;
constexpr float HeightSampleSpacing = 0.5f;
constexpr float HeightSampleError = 0.04f;
constexpr unsigned short OpenFloorFlag = 1;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("a tile of the navigation mesh could not be baked");
}

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Ramps are an area of their own, so that no polygon cuts across the crease at either end.
unsigned char AreaOf(const NavTriangle& triangle) {
    constexpr float RampDegrees = 8;
    if (!triangle.walkable) return RC_NULL_AREA;
    const bool ramp = Angle(triangle.Normal(), Axis::Up) > RampDegrees;
    return ramp ? RC_WALKABLE_AREA - 1 : RC_WALKABLE_AREA;
}

Vec3 PolygonCenter(const rcPolyMesh& mesh, int polygon) {
    // Each polygon takes `2 * nvp` entries, its corners and then its neighbours, so with 6 corners
    // at most polygon 3 starts at entry 36. Unused corners hold `RC_MESH_NULL_IDX`.
    const unsigned short* corners = &mesh.polys[polygon * 2 * mesh.nvp];
    Vec3 sum{0};
    int count = 0;
    for (; count < mesh.nvp && corners[count] != RC_MESH_NULL_IDX; ++count) {
        const unsigned short* cell = &mesh.verts[corners[count] * 3];
        sum += Vec3{cell[0], cell[1], cell[2]};
    }
    // Corners are counted in cells from `bmin`: with cells of 0.125 and height steps of 0.02, cell
    // 8, 10, 4 lies 1, 0.2 and 0.5 m from it.
    return Vec3{mesh.bmin[0], mesh.bmin[1], mesh.bmin[2]} +
           sum / static_cast<float>(count) * Vec3{mesh.cs, mesh.ch, mesh.cs};
}

}  // namespace

// The deleters release Recast's buffers also when `Require` throws between stages.
struct TileBaker::Work {
    rcContext context{false};
    Owned<rcCompactHeightfield> floor{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

int TileBaker::RadiusCells() const {
    // Rounded up so that the agent keeps at least its radius from walls: 0.3 m over cells of 0.125
    // m gives 3.
    return static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
}

NavMeshFile::Bytes TileBaker::Bake(const Tile& tile) const {
    Work work;
    FindFloor(tile, work);
    Outline(work);
    return KeepOpenFloor(tile, work) ? Pack(tile, work) : NavMeshFile::Bytes{};
}

void TileBaker::FindFloor(const Tile& tile, Work& work) const {
    const Vec3 corner = Vec3{tile.x, 0, tile.z} * TileSize();
    // The margin lets the tile see walls and floor just past its edge, which erosion and the
    // regions depend on.
    const Vec3 low{corner.x - Margin(), std::floor(tile.floor.min.y) - 1, corner.z - Margin()};
    // Two agent heights above the highest floor leave room to judge the headroom there.
    const Vec3 high{corner.x + TileSize() + Margin(), tile.floor.max.y + 2 * settings.agentHeight,
                    corner.z + TileSize() + Margin()};
    // Heights have 13 bits, so a tile with floors far apart takes coarser steps.
    const float step = std::max(FinestHeightStep, (high.y - low.y) / (RC_SPAN_MAX_HEIGHT - 1));
    // Height rounds up and climb rounds down, so coarse steps never allow more than the settings
    // do: at 0.035 m, 1.6 m becomes 46 steps and 0.3 m becomes 8.
    const int height = static_cast<int>(std::ceil(settings.agentHeight / step));
    const int climb = static_cast<int>(settings.maxStep / step);
    const int side = Cells + 2 * BorderCells();

    rcContext* context = &work.context;
    rcHeightfield solid;
    Require(
        rcCreateHeightfield(context, solid, side, side, &low.x, &high.x, settings.cellSize, step));
    for (const NavTriangle& triangle : tile.triangles) {
        Require(rcRasterizeTriangle(context, &triangle.a.x, &triangle.b.x, &triangle.c.x,
                                    AreaOf(triangle), solid, climb));
    }
    // Runs before the headroom filter, because it can mark low obstacles such as kerbs as
    // walkable, and those need their headroom checked too.
    rcFilterLowHangingWalkableObstacles(context, climb, solid);
    rcFilterWalkableLowHeightSpans(context, height, solid);
    Require(rcBuildCompactHeightfield(context, height, climb, solid, *work.floor));
    // Shrinks the floor by the agent's radius, so that its centre may go right up to the edge of
    // the mesh.
    Require(rcErodeWalkableArea(context, RadiusCells(), *work.floor));
}

void TileBaker::Outline(Work& work) const {
    rcContext* context = &work.context;
    const Owned<rcContourSet> contours{rcAllocContourSet(), rcFreeContourSet};
    Require(rcBuildDistanceField(context, *work.floor));
    // Needs the distance field built above. Border cells get no polygons, so the mesh stops at the
    // tile's edge; regions under 512 cells are merged into neighbours where possible.
    Require(rcBuildRegions(context, *work.floor, BorderCells(), SmallestIslandCells, Cells * 4));
    Require(rcBuildContours(context, *work.floor, OutlineErrorCells, 0, *contours));
    // Without polygons, `KeepOpenFloor` has nothing to keep and `Bake` returns no bytes.
    if (contours->nconts == 0) return;
    Require(rcBuildPolyMesh(context, *contours, DT_VERTS_PER_POLYGON, *work.polygons));
    Require(rcBuildPolyMeshDetail(context, *work.polygons, *work.floor, HeightSampleSpacing,
                                  HeightSampleError, *work.heights));
}

/// Recast sees surfaces only, so it finds floor inside every hollow solid that is tall enough.
/// Queries skip polygons without a flag.
bool TileBaker::KeepOpenFloor(const Tile& tile, Work& work) const {
    rcPolyMesh& mesh = *work.polygons;
    bool any = false;
    for (int polygon = 0; polygon < mesh.npolys; ++polygon) {
        // Probing at half the agent's height keeps the point clear of the floor's own surface.
        // Only the centre is tested, so a polygon is kept or dropped whole.
        const Vec3 waist = PolygonCenter(mesh, polygon) + Axis::Up * (settings.agentHeight / 2);
        // The tile's own triangles serve for looking up, but the sideways directions leave the
        // tile and need the whole level.
        const bool open = !IsInsideSolid(waist, tile.triangles, level);
        mesh.flags[polygon] = open ? OpenFloorFlag : 0;
        any |= open;
    }
    return any;
}

NavMeshFile::Bytes TileBaker::Pack(const Tile& tile, Work& work) const {
    const rcPolyMesh& mesh = *work.polygons;
    rcPolyMeshDetail& heights = *work.heights;
    // Recast rounds heights up, and lifts the detail by one step more; feet belong on the floor.
    const float roundedUp = mesh.ch / 2;
    // Changes the heights in place, so it must run once, before the data is created. With steps of
    // 0.02 m the detail drops by 0.03 m; the polygons drop by 0.01 m through `bmin` below.
    for (int i = 0; i < heights.nverts; ++i) heights.verts[i * 3 + 1] -= mesh.ch + roundedUp;

    dtNavMeshCreateParams params{
        .verts = mesh.verts,
        .vertCount = mesh.nverts,
        .polys = mesh.polys,
        .polyFlags = mesh.flags,
        .polyAreas = mesh.areas,
        .polyCount = mesh.npolys,
        .nvp = mesh.nvp,
        .detailMeshes = heights.meshes,
        .detailVerts = heights.verts,
        .detailVertsCount = heights.nverts,
        .detailTris = heights.tris,
        .detailTriCount = heights.ntris,
        .tileX = tile.x,
        .tileY = tile.z,
        .bmin = {mesh.bmin[0], mesh.bmin[1] - roundedUp, mesh.bmin[2]},
        .bmax = {mesh.bmax[0], mesh.bmax[1], mesh.bmax[2]},
        .walkableHeight = settings.agentHeight,
        .walkableRadius = settings.agentRadius,
        .walkableClimb = settings.maxStep,
        .cs = mesh.cs,
        .ch = mesh.ch,
        .buildBvTree = false,  // Tiles are small, and the tree's spare node names polygon 0.
    };
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // Detour allocated the data, so `dtFree` must release it, after the copy below or if that copy
    // throws.
    const std::unique_ptr<void, void (*)(void*)> owner{data, dtFree};
    return {data, data + size};
}

}  // namespace Engine
