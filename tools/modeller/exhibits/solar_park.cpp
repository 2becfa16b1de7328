#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/regions.h"
#include "modeller/kit/terrain.h"
#include "modeller/machines/fixed_pv_table.h"
#include "modeller/machines/inverter_station.h"
#include "modeller/machines/solar_tracker.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A solar park of about 200 m: fixed-tilt rows facing the midday sun (-z) on the left, rows of
// single-axis trackers on the right, the inverter station at the front, all inside a fence. A
// low hill outside the fence, to the south, looks over it.
constexpr float FenceLeft = -100, FenceRight = 100, FenceFront = -60, FenceBack = 72;
constexpr float RoadZ = -66, RoadWidth = 4;
constexpr float LaneX = 4, LaneWidth = 4;  ///< The track into the park between its two parts.

constexpr float FixedLeft = -95, FixedFront = -32, FixedRowPitch = 7.5f;
constexpr int FixedRowCount = 13, FixedColumns = 76;

constexpr float TrackerLeft = 13, TrackerPitch = 6.5f, TrackerFront = -50;
constexpr int TrackerCount = 12;

constexpr Vec3 StationAt{-16, 0, -49};
constexpr Vec2 HillAt{-14, -92};
constexpr float HillRadius = 26, HillHeight = 6;

constexpr Material TrackGravel = Matte(0x99948a);
constexpr Material FenceWire = Metal(0x8d949a);

/// A coarse stand-in for a row on the table, in place of its thousands of small faces.
Model RowSlab(Vec3 size, float tilt, Material material) {
    return Box(size, material, 0).TurnX(-tilt);
}

Model FixedRows() {
    FixedPvTableShape shape{.columns = FixedColumns};
    Model rows;
    const float length = static_cast<float>(FixedColumns) * (shape.module.width + 0.02f);
    const float slope = FixedPvTableDepth(shape) / std::cos(Radians(shape.tilt));
    for (int row = 0; row < FixedRowCount; ++row) {
        const float z = FixedFront + static_cast<float>(row) * FixedRowPitch;
        Model table = FixedPvTable(shape).At(FixedLeft, 0, z);
        if (row == 0) {
            table.Anchor("panel_rows", {FixedLeft + length - 6, shape.lowEdge + 0.5f, z + 0.6f});
            table.Anchor("mount", {FixedLeft + length - 3.6f, 0.5f, z + 0.4f});
            table.Anchor("module", {FixedLeft + length - 1.5f, shape.lowEdge + 0.25f, z + 0.2f});
        }
        rows += table.As(Detail);
        rows += RowSlab({length, 0.1f, slope}, shape.tilt, PvCellBlue)
                    .At(FixedLeft + length / 2, shape.lowEdge, z + FixedPvTableDepth(shape) / 2)
                    .As(TableOnly);
    }
    return rows;
}

Model Trackers() {
    const SolarTrackerShape shape{.bays = 10, .modulesPerBay = 8};
    const float length = SolarTrackerLength(shape);
    Model rows;
    for (int row = 0; row < TrackerCount; ++row) {
        const float x = TrackerLeft + static_cast<float>(row) * TrackerPitch;
        // The modules are detail; the table keeps the row as a slab on its posts.
        rows += SolarTracker(shape).At(x, 0, TrackerFront).As(Detail);
        rows += Box({shape.module.length, 0.1f, length}, PvCellBlue, 0)
                    .At(x, shape.axisHeight + 0.05f, TrackerFront + length / 2)
                    .As(TableOnly);
    }
    return rows;
}

/// A chain-link fence on posts round the park, with a gate where the lane comes in.
Model Fence() {
    constexpr float Height = 2.2f, Spacing = 3;
    Model fence;
    const auto side = [&](Vec2 a, Vec2 b) {
        const Vec2 d = b - a;
        const float length = glm::length(d);
        const int posts = static_cast<int>(length / Spacing);
        for (int i = 0; i <= posts; ++i) {
            const Vec2 p = a + d * (static_cast<float>(i) / static_cast<float>(posts));
            if (std::abs(p.y - FenceFront) < 0.1f && std::abs(p.x - LaneX) < LaneWidth) continue;
            fence += Box({0.08f, Height + 0.3f, 0.08f}, FenceWire, 0).At(p.x, -0.3f, p.y);
        }
        // The mesh as a thin see-through sheet between the posts.
        const float yaw = std::atan2(d.x, d.y) * 180 / Pi;
        fence += Box({0.02f, Height - 0.1f, length}, Glass.Clear(0.12f), 0)
                     .TurnY(yaw)
                     .At((a.x + b.x) / 2, 0.05f, (a.y + b.y) / 2);
    };
    const float gateLeft = LaneX - LaneWidth, gateRight = LaneX + LaneWidth;
    side({FenceLeft, FenceFront}, {gateLeft, FenceFront});
    side({gateRight, FenceFront}, {FenceRight, FenceFront});
    side({FenceRight, FenceFront}, {FenceRight, FenceBack});
    side({FenceRight, FenceBack}, {FenceLeft, FenceBack});
    side({FenceLeft, FenceBack}, {FenceLeft, FenceFront});
    return fence.As(Surroundings | NoCollision);
}

/// The service van, for scale.
Model Van() {
    Model van = Box({5.2f, 1.9f, 2.0f}, WhitePaint).At(0, 0.4f, 0);
    van += Box({0.05f, 0.7f, 1.8f}, WindowPane, 0.01f).At(-2.6f, 1.4f, 0);
    for (const float side : {-1.0f, 1.0f})
        van += Box({1.2f, 0.6f, 0.05f}, WindowPane, 0.01f).At(-1.8f, 1.45f, side * 1.0f);
    for (const float x : {-1.7f, 1.7f}) {
        for (const float z : {-0.9f, 0.9f})
            van += Cylinder(0.36f, 0.24f, Rubber, -1, 16).AlongZ().At(x, 0.36f, z - 0.12f);
    }
    return van;
}

float GroundHeight(Vec2 p) {
    const float hill = std::max(0.0f, 1 - glm::length(p - HillAt) / HillRadius);
    const float far = std::clamp((std::hypot(p.x, p.y - 10) - 200) / 200, 0.0f, 1.0f);
    return HillHeight * hill * hill * (3 - 2 * hill) +
           far * (4 + 3 * std::sin(p.x / 80) * std::cos(p.y / 110)) - 0.05f;
}

Model Ground() {
    constexpr float Near = 320, Far = 1600;
    const Region near = BoxRegion({{-Near / 2, -10, -Near / 2}, {Near / 2, 20, Near / 2}});
    Model ground = Terrain({Near, Near}, 96, GroundHeight, -3, Grass);
    // Visitors walk the hill and the ground along the road below it.
    const Region walked = BoxRegion({{-50, -10, -122}, {30, 20, RoadZ - RoadWidth / 2}});
    Model result = ground.Within(walked).As(Surroundings | Walkable);
    result += ground.Cut(walked, Grass).As(Surroundings);
    result += Terrain({Far, Far}, 48, GroundHeight, -3, Grass).Cut(near, Grass).As(Surroundings);
    // The road along the fence, the lane in, and the station's yard.
    result +=
        Box({240, 0.08f, RoadWidth}, Asphalt, 0).At(0, -0.06f, RoadZ).As(Walkable | Surroundings);
    result += Box({LaneWidth, 0.08f, FenceBack - RoadZ - 4}, TrackGravel, 0)
                  .At(LaneX, -0.05f, (FenceBack + RoadZ) / 2 - 2)
                  .As(Walkable | Surroundings);
    result += Box({26, 0.06f, 12}, TrackGravel, 0)
                  .At(StationAt.x + 3, -0.04f, StationAt.z - 1)
                  .As(Walkable | Surroundings);
    return result;
}

/// A board on the hill that tells the visitor what they overlook.
Model ViewpointBoard() {
    Model board;
    for (const float x : {-0.7f, 0.7f}) board += Box({0.1f, 1.3f, 0.1f}, Wood).At(x, -0.3f, 0);
    board += Box({1.7f, 0.9f, 0.06f}, Wood).TurnX(20).At(0, 0.9f, -0.05f);
    board += Box({1.5f, 0.7f, 0.02f}, WhitePaint, 0.005f).TurnX(20).At(0, 1.0f, -0.12f);
    board.Anchor("viewpoint", {0, 1.4f, -0.3f});
    return board;
}

}  // namespace

// A solar park: fixed rows and trackers, the inverter station and its transformer, in a fence.
ORVANTA_MODEL(solar_park) {
    Model park = FixedRows() + Trackers();
    park += InverterStation({}).At(StationAt);
    park += Van().TurnY(-90).At(LaneX, 0, -56).As(Detail);
    park += Fence() + Ground();
    park += ViewpointBoard().At(HillAt.x - 5, GroundHeight(HillAt + Vec2{-5, 1}), HillAt.y + 1);
    park.Anchor("hill_top", {HillAt.x, HillHeight - 0.05f, HillAt.y});
    return park;
}

}  // namespace Modeller
