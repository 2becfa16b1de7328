#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/kit/twisted_tube.h"
#include "modeller/machines/boiling_water_vessel.h"
#include "modeller/machines/gable_hall.h"
#include "modeller/machines/grid_connection.h"
#include "modeller/machines/roadside_trees.h"
#include "modeller/machines/site_ground.h"
#include "modeller/machines/standing_figure.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// One boiling-water unit by a river. The reactor building stands at the origin, its front right
// quarter opened to show the drywell, shaped like a light bulb, with the reactor inside, and the
// ring of the suppression pool round its foot; the turbine hall stands to the right, the steam
// lines running straight across to it; the stack behind at the left. Visitors come up the road
// from the front (-z).
constexpr float BuildingHalf = 23, BuildingHeight = 58, BuildingWall = 1.0f;
constexpr float RefuellingFloor = 44;
constexpr float DrywellCentre = 17, DrywellRadius = 10, NeckRadius = 5, NeckTop = 38;
constexpr float DrywellShield = 1.2f, DrywellLiner = 0.08f;
constexpr float TorusRadius = 17, TorusTube = 4.3f, TorusCentre = 6.5f;
constexpr float VesselBase = 11;
constexpr float HallStart = 45, HallLength = 100, HallHalfDepth = 22;
constexpr float SteamHeight = VesselBase + 16.4f, FeedwaterHeight = VesselBase + 13.4f;
constexpr Vec3 StackAt{-45, 0, 40};
constexpr float StackHeight = 110;
constexpr float MainRoadZ = -80, RoadWidth = 9;
constexpr float PoolWaterLevel = -0.4f;  ///< Below the ring's middle.
constexpr int TorusBays = 16;
constexpr int Segments = 40;  ///< Round the drywell and the pool.  ///< The ring is welded from
                              ///< straight lengths of tube.

/// Just off the axes, on which the parts stand, so that the cut meets no edge end-on.
constexpr Vec3 CutAxis{0.005f, 0, -0.005f};

/// The drywell's outside (or, `inset` in, its inside): a sphere below, a neck above, a head.
std::vector<Vec2> DrywellLine(float inset) {
    const float r = DrywellRadius - inset, neck = NeckRadius - inset;
    std::vector<Vec2> line;
    constexpr int SphereSteps = 12;
    const float neckAngle = std::asin(neck / r);
    // From the bottom pole up the sphere to where it meets the neck.
    for (int step = 0; step <= SphereSteps; ++step) {
        const float angle = (Pi - neckAngle) * static_cast<float>(step) / SphereSteps;
        line.push_back({r * std::sin(angle), DrywellCentre - r * std::cos(angle)});
    }
    const float headRise = 2.5f - inset * 0.5f;
    constexpr int HeadSteps = 6;
    for (int step = 0; step <= HeadSteps; ++step) {
        const float angle = Pi / 2 * static_cast<float>(step) / HeadSteps;
        line.push_back({neck * std::cos(angle), NeckTop + headRise * std::sin(angle)});
    }
    line.back().x = 0;
    return line;
}

/// The drywell: a steel shell inside a concrete shield, as one hollow solid each.
Model Drywell() {
    const auto shell = [](float outside, float inside, Material material) {
        std::vector<Vec2> profile = DrywellLine(outside);
        std::vector<Vec2> inner = DrywellLine(inside);
        profile.insert(profile.end(), inner.rbegin(), inner.rend());
        return Lathe(profile, material, Segments);
    };
    // The drywell's foot is set into the foundation, below its floor inside.
    constexpr float Foundation = 8, FoundationRadius = 6;
    Model drywell = Cylinder(FoundationRadius, Foundation, Concrete.Shade(0.9f), -1, Segments);
    drywell += shell(0, DrywellShield, Concrete.Shade(0.95f));
    // The liner is too thin to show on the table.
    drywell += shell(DrywellShield - 0.01f, DrywellShield + DrywellLiner, Steel).As(Detail);
    // The pedestal that carries the vessel, standing on the drywell's floor.
    const float floor = DrywellCentre - DrywellRadius + DrywellShield + DrywellLiner;
    drywell += Tube(5.2f, 3.0f, VesselBase - floor + 0.3f, Concrete).At(0, floor - 0.3f, 0);
    return drywell;
}

/// The suppression pool: a ring of tube round the drywell's foot, half full of water, joined to
/// the drywell by vent pipes, and standing on columns.
Model SuppressionPool() {
    const auto ring = [](float tube) {
        return [tube](float along, float round) {
            const float yaw = 2 * Pi * along, angle = 2 * Pi * round;
            const float r = TorusRadius + tube * std::cos(angle);
            return Vec3{r * std::sin(yaw), TorusCentre + tube * std::sin(angle), r * std::cos(yaw)};
        };
    };
    Model pool = TwistedShell(ring(TorusTube), ring(TorusTube - 0.06f), TorusBays, 24, Steel);
    // The water fills the ring to a little below its middle: the circle under the water's line,
    // closed along that line.
    std::vector<Vec2> water;
    constexpr int Steps = 20;
    const float inner = TorusTube - 0.08f, line = std::asin(PoolWaterLevel / inner);
    for (int step = 0; step <= Steps; ++step) {
        const float angle = Pi - line + (Pi + 2 * line) * static_cast<float>(step) / Steps;
        water.push_back(
            {TorusRadius + inner * std::cos(angle), TorusCentre + inner * std::sin(angle)});
    }
    water.push_back(water.front());
    pool += Lathe(water, ColdWater, Segments);
    // The vents: from the drywell's sphere down and out into the ring, over the water.
    for (int vent = 0; vent < 8; ++vent) {
        const float yaw = Radians(22.5f + 45.0f * static_cast<float>(vent));
        const Vec3 out{std::sin(yaw), 0, std::cos(yaw)};
        pool += Pipe(
            {out * 9.0f + Vec3{0, 12.5f, 0}, out * TorusRadius + Vec3{0, TorusCentre + 2.5f, 0}},
            0.9f, Steel, 12);
    }
    for (int column = 0; column < TorusBays; ++column) {
        const float yaw = Radians(360.0f * static_cast<float>(column) / TorusBays);
        for (const float r : {TorusRadius - 2.5f, TorusRadius + 2.5f}) {
            pool += Cylinder(0.3f, TorusCentre - 2.8f, DarkSteel, 0, 6)
                        .At(r * std::sin(yaw), 0, r * std::cos(yaw));
        }
    }
    return pool;
}

/// The reactor building's walls, its roof, and the refuelling floor over the drywell.
Model ReactorBuilding() {
    const float h = BuildingHalf, w = BuildingWall;
    Model building;
    for (const float z : {-h + w / 2, h - w / 2})
        building += Box({2 * h, BuildingHeight, w}, Plaster).At(0, 0, z);
    for (const float x : {-h + w / 2, h - w / 2})
        building += Box({w, BuildingHeight, 2 * h - 2 * w}, Plaster).At(x, 0, 0);
    building +=
        Box({2 * h + 0.6f, 0.8f, 2 * h + 0.6f}, Plaster.Shade(0.9f)).At(0, BuildingHeight, 0);
    building += Box({2 * h - 2 * w, 1.0f, 2 * h - 2 * w}, Concrete).At(0, RefuellingFloor - 1, 0);
    // A band of windows high up, where the refuelling floor's crane works.
    for (const float z : {-h - 0.05f})
        building += Box({2 * h - 8, 2.5f, 0.12f}, WindowPane, 0.02f).At(0, RefuellingFloor + 6, z);
    return building;
}

/// The main steam lines from the vessel's nozzles straight across to the turbine hall, and the
/// feedwater lines back, on two portal frames between the buildings.
Model Lines() {
    Model lines;
    const float ro = BoilingWaterVesselShape{}.innerRadius + BoilingWaterVesselShape{}.wall;
    for (const float yaw : {60.0f, 80.0f, 100.0f, 120.0f}) {
        const Vec3 nozzle = AroundAxis(yaw, ro + 0.4f, SteamHeight);
        lines += Pipe({nozzle, {HallStart + 0.5f, nozzle.y, nozzle.z}}, 0.35f, Steam, 20);
    }
    for (const float z : {-3.5f, 3.5f}) {
        lines += Pipe({{6.5f, FeedwaterHeight, z}, {HallStart + 0.5f, FeedwaterHeight, z}}, 0.25f,
                      ColdWater, 16);
    }
    for (const float x : {30.0f, 38.0f}) {
        for (const float z : {-4.5f, 4.5f})
            lines += Box({0.6f, SteamHeight - 0.35f, 0.6f}, DarkSteel).At(x, 0, z);
        lines += Box({0.8f, 0.6f, 10}, DarkSteel).At(x, SteamHeight - 0.35f - 0.6f, 0);
        lines += Box({0.8f, 0.5f, 10}, DarkSteel).At(x, FeedwaterHeight - 0.25f - 0.5f, 0);
    }
    return lines;
}

/// The stack: a tall concrete chimney with red and white bands at the top for aircraft.
Model Stack() {
    Model stack =
        Lathe({{0, 0}, {4.5f, 0}, {2.6f, StackHeight}, {0, StackHeight}}, Concrete, 24).At(StackAt);
    for (int band = 0; band < 4; ++band) {
        const float y = StackHeight - 4 - 3 * static_cast<float>(band);
        const float r = 4.5f - 1.9f * y / StackHeight + 0.05f;
        stack += Tube(r, r - 0.4f, 3, band % 2 == 0 ? RedPaint : WhitePaint, 0, 24)
                     .At(StackAt + Vec3{0, y - 3, 0});
    }
    // The duct that brings the filtered air from the reactor building.
    stack += Box({3, 3, StackAt.z - BuildingHalf + 1}, GreyPaint)
                 .At(StackAt.x + 0.0f, 0, (StackAt.z + BuildingHalf) / 2);
    stack.Anchor("stack", StackAt + Vec3{0, 60, -3.6f});
    return stack;
}

Model People() {
    Model people = StandingFigure(BluePaint, DarkPaint).At(-40, 0, MainRoadZ - 2);
    people += StandingFigure(RedPaint, DarkPaint).At(-38.5f, 0, MainRoadZ - 2.4f);
    people += StandingFigure(SafetyYellow, GreyPaint).At(26, 0, -BuildingHalf - 8);
    return people.As(Detail);
}

Model Trees() {
    Model trees;
    for (int i = 0; i < 14; ++i) {
        const float x = -180 + 28 * static_cast<float>(i);
        trees += (i % 2 == 0 ? ConiferTree(14) : BroadleafTree(11)).At(x, 0, MainRoadZ - 16);
    }
    return trees.As(Surroundings);
}

}  // namespace

// A boiling-water power station of one unit: the reactor building opened to show the drywell
// and the suppression pool, the steam lines to the turbine hall, the stack and the switchyard.
ORVANTA_MODEL(bwr_npp) {
    const Region cut = FrontQuarter(CutAxis);
    const BoilingWaterVesselShape vesselShape;
    Model vessel = BoilingWaterVessel(vesselShape).Frozen().TurnY(180).At(0, VesselBase, 0);
    Model site = vessel.Cut(cut).As(Detail);
    // The table shows the vessel as its outline.
    site += Lathe({{0, 0},
                   {vesselShape.innerRadius + vesselShape.wall, 0.8f},
                   {vesselShape.innerRadius + vesselShape.wall, vesselShape.height - 2.5f},
                   {0, vesselShape.height}},
                  DarkSteel, 24)
                .At(0, VesselBase, 0)
                .Cut(cut)
                .As(TableOnly);
    site += (Drywell() + SuppressionPool() + ReactorBuilding()).Cut(cut);
    site += Lines();
    site += GableHall({.start = HallStart,
                       .length = HallLength,
                       .halfDepth = HallHalfDepth,
                       .eaves = 34,
                       .ridge = 38,
                       .frontBay = 10,
                       .frontBayHeight = 16});
    site += Stack();
    site += GridConnection({.firstTransformer = HallStart + HallLength - 22,
                            .hallFront = -HallHalfDepth - 10,
                            .transformerZ = -HallHalfDepth - 22,
                            .switchyard = {215, 0, -40}});
    site += People() + Trees();
    site += SiteGround(
        {.middle = {40, 40},
         .flat = 420,
         .standing = {460, 420},
         .roads = {{{60, 0, MainRoadZ}, {400, RoadWidth}},
                   {{-60, 0, MainRoadZ - 90}, {RoadWidth, 180}},
                   {{8, 0, -BuildingHalf - 9}, {RoadWidth, 2 * (-MainRoadZ - BuildingHalf - 9)}}},
         .riverBank = 170,
         .riverWidth = 160});

    site.Anchor("reactor_building", {-BuildingHalf * 0.5f, 30, -BuildingHalf - 0.05f});
    site.Anchor("drywell",
                {0, DrywellCentre + 3, -(std::sqrt(DrywellRadius * DrywellRadius - 9) - 0.3f)}, 90);
    site.Anchor("suppression_pool", {TorusRadius, TorusCentre + PoolWaterLevel, -0.3f});
    site.Anchor("generator", {HallStart + HallLength - 10, 24, -HallHalfDepth - 0.1f});
    site.Anchor("steam_lines", {34, SteamHeight + 0.35f, -1.9f});
    return site;
}

}  // namespace Modeller
