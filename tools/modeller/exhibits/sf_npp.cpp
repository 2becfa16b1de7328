#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/air_cooler.h"
#include "modeller/machines/gable_hall.h"
#include "modeller/machines/grid_connection.h"
#include "modeller/machines/intermediate_heat_exchanger.h"
#include "modeller/machines/roadside_trees.h"
#include "modeller/machines/site_ground.h"
#include "modeller/machines/sodium_pump.h"
#include "modeller/machines/standing_figure.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A sodium-cooled fast reactor of one unit. The round reactor building stands at the origin, its
// front right quarter opened to show the pool of sodium with its pumps and heat exchangers; three
// intermediate loops of sodium run from it to the steam-generator buildings in a row at its
// right, each with its air coolers in front; the turbine hall stands beyond. Visitors come up
// the road from the front (-z).
constexpr float BuildingRadius = 24, BuildingHeight = 30, BuildingWall = 1.2f;
constexpr float DomeRise = 7;
constexpr float BuildingFloor = 0.3f;  ///< The top of the slab inside the building.
constexpr float VesselRadius = 10.5f, VesselBottom = 2, RoofTop = 17.5f, SodiumLevel = 15.5f;
constexpr float RoofThickness = 1.6f;
constexpr int Loops = 3;
constexpr float LoopYaws[Loops] = {30, 225, 315};  ///< Of the heat exchangers; 0 is +z.
constexpr float PumpYaws[] = {0, 270};
constexpr float ExchangerCircle = 7, PumpCircle = 7.2f;
constexpr float GeneratorsStart = 44, GeneratorPitch = 22;  ///< The x of the first building.
constexpr Vec3 GeneratorBay{14, 30, 18};                    ///< A steam-generator building's size.
constexpr float PipeRack = 24;                              ///< The height the loops cross over at.
constexpr float HallStart = 125, HallLength = 90, HallHalfDepth = 20;
constexpr float MainRoadZ = -75, RoadWidth = 9;

/// Just off the axes, on which the parts stand, so that the cut meets no edge end-on.
constexpr Vec3 CutAxis{0.005f, 0, -0.005f};

float GeneratorX(int loop) { return GeneratorsStart + GeneratorPitch * static_cast<float>(loop); }

Vec3 AtYaw(float yaw, float radius, float height) {
    return {radius * std::sin(Radians(yaw)), height, radius * std::cos(Radians(yaw))};
}

/// The reactor building: a round wall under a shallow dome, and the floor at the roof's level.
Model ReactorBuilding() {
    const float r = BuildingRadius;
    std::vector<Vec2> profile{{0, 0}, {r, 0}, {r, BuildingHeight}};
    constexpr int DomeSteps = 10;
    for (int step = 1; step <= DomeSteps; ++step) {
        const float t = static_cast<float>(step) / DomeSteps;
        profile.push_back(
            {r * std::cos(t * Pi / 2), BuildingHeight + DomeRise * std::sin(t * Pi / 2)});
    }
    profile.back().x = 0;
    const float in = r - BuildingWall;
    std::vector<Vec2> inside{{0, BuildingHeight + DomeRise - BuildingWall}};
    for (int step = DomeSteps - 1; step >= 1; --step) {
        const float t = static_cast<float>(step) / DomeSteps;
        inside.push_back({in * std::cos(t * Pi / 2),
                          BuildingHeight + (DomeRise - BuildingWall) * std::sin(t * Pi / 2)});
    }
    inside.push_back({in, BuildingHeight});
    inside.push_back({in, BuildingFloor});
    inside.push_back({0, BuildingFloor});
    profile.insert(profile.end(), inside.begin(), inside.end());
    Model building = Lathe(profile, Plaster, 32);
    // The operating floor round the reactor's roof.
    building += Tube(in + 0.01f, VesselRadius + 0.8f, 1.0f, Concrete, 0, 32).At(0, RoofTop - 1, 0);
    return building;
}

/// The pool: the main vessel full of sodium to a little below the roof, the core at its foot, the
/// roof with its rotating plugs, and the argon gas above the sodium.
Model ReactorPool() {
    // The slab under the vessel, the vessel, and the sodium in it, which leaves room for the core
    // at its foot and the column above the core; the surfaces that meet match face for face, so
    // that the cut shows no gap and no two faces in one place.
    constexpr int Round = 40;
    constexpr float Plate = 0.06f, CoreTop = VesselBottom + 3.7f, Column = 1.4f, Core = 2.9f;
    Model pool = Cylinder(VesselRadius + 0.3f, VesselBottom - Plate - BuildingFloor,
                          Concrete.Shade(0.9f), 0, Round)
                     .At(0, BuildingFloor, 0);
    pool +=
        Cylinder(VesselRadius + Plate, Plate, Stainless, 0, Round).At(0, VesselBottom - Plate, 0);
    pool += Tube(VesselRadius + Plate, VesselRadius, RoofTop - RoofThickness - VesselBottom,
                 Stainless, 0, Round)
                .At(0, VesselBottom, 0);
    pool += Lathe({{Core, VesselBottom},
                   {VesselRadius, VesselBottom},
                   {VesselRadius, SodiumLevel},
                   {Column, SodiumLevel},
                   {Column, CoreTop},
                   {Core, CoreTop}},
                  Sodium, Round);
    // The core: fuel in the middle, in its ring of reflector, on the diagrid.
    pool +=
        Cylinder(Core, CoreTop - VesselBottom - 1.2f, DarkSteel, 0, Round).At(0, VesselBottom, 0);
    pool += Cylinder(2.2f, 1.2f, Fuel, 0, Round).At(0, CoreTop - 1.2f, 0);
    pool += Tube(Core, 2.2f, 1.2f, DarkSteel.Shade(1.2f), 0, Round).At(0, CoreTop - 1.2f, 0);
    pool +=
        Cylinder(Column, RoofTop - RoofThickness - CoreTop, DarkSteel, 0, Round).At(0, CoreTop, 0);
    // The roof, with the large and the small rotating plug.
    Model roof = Tube(VesselRadius + 0.8f, 4.6f, RoofThickness, DarkSteel, 0, Round)
                     .At(0, RoofTop - RoofThickness, 0);
    roof += Cylinder(4.6f, RoofThickness + 0.2f, Paint(0xb9c0c7), 0, Round)
                .At(0, RoofTop - RoofThickness, 0);
    roof += Cylinder(2.2f, 0.35f, Paint(0xd3d8dc), 0, Round / 2).At(1.6f, RoofTop + 0.2f, 0.8f);
    pool += roof;
    return pool;
}

/// The pumps and heat exchangers that hang from the roof into the sodium.
Model PoolMachines() {
    Model machines;
    const SodiumPumpShape pump{.depth = RoofTop - VesselBottom - 3.5f};
    for (const float yaw : PumpYaws) {
        const Vec3 at = AtYaw(yaw, PumpCircle, RoofTop);
        machines += (SodiumPumpBody(pump) + SodiumPumpShaft(pump)).Frozen().At(at);
    }
    const HeatExchangerShape exchanger{.depth = RoofTop - VesselBottom - 4.5f};
    for (const float yaw : LoopYaws)
        machines += IntermediateHeatExchanger(exchanger).TurnY(yaw + 90).At(
            AtYaw(yaw, ExchangerCircle, RoofTop));
    return machines;
}

/// A steam-generator building: the evaporator and the superheater in their open bay, the
/// secondary pump, and the air coolers in front.
Model GeneratorBuilding(int loop) {
    const float x = GeneratorX(loop);
    const Vec3 b = GeneratorBay;
    Model building;
    // Back, sides and roof; the front is open above the ground floor so that the vessels show.
    building += Box({b.x, b.y, 0.5f}, Plaster).At(x, 0, b.z / 2 - 0.25f);
    for (const float side : {-1.0f, 1.0f})
        building += Box({0.5f, b.y, b.z - 1}, Plaster).At(x + side * (b.x / 2 - 0.25f), 0, 0);
    building += Box({b.x + 0.4f, 0.6f, b.z + 0.4f}, Plaster.Shade(0.9f)).At(x, b.y, 0);
    building += Box({b.x, 4, 0.5f}, Plaster).At(x, 0, -b.z / 2 + 0.25f);
    building += Box({b.x - 1, 0.4f, b.z - 1}, Concrete).At(x, 3.6f, 0);
    // The two vessels: sodium comes down through the shell past the tubes, in which the water
    // boils in the evaporator and the steam is dried and heated further in the superheater.
    for (const float dx : {-3.0f, 3.0f}) {
        const float height = dx < 0 ? 20.0f : 16.0f;  // The evaporator, then the superheater.
        Model vessel = Lathe(
            {{0, 0}, {1.0f, 0}, {1.2f, 0.8f}, {1.2f, height - 1.2f}, {0.8f, height}, {0, height}},
            Stainless, 20);
        building += vessel.At(x + dx, 4, 1);
    }
    // The loop's pump, too small for the table.
    building += Lathe({{0, 0}, {0.9f, 0}, {0.9f, 3.2f}, {0.5f, 4.4f}, {0, 4.4f}}, BluePaint, 16)
                    .At(x - 3, 4, -5.5f)
                    .As(Detail);
    return building;
}

Model AirCoolers(Model& fans) {
    Model coolers;
    const AirCoolerShape shape;
    for (int loop = 0; loop < Loops; ++loop) {
        const Vec3 at{GeneratorX(loop), 0, -GeneratorBay.z / 2 - 9};
        coolers += AirCooler(shape).At(at);
        fans += AirCoolerFan(shape)
                    .Moving("air_cooler_fan", {0, 0, 0})
                    .At(at + Vec3{0, AirCoolerFanHeight(shape), 0});
        // Its sodium comes from the loop's line in the building and goes back.
        const Vec3 inlet = at + Vec3{-shape.casing.x / 2 - 0.2f, shape.casing.y * 0.8f + 0.2f, 0};
        coolers += Pipe(
            Rounded(
                {inlet, inlet + Vec3{-1.2f, 0, 0}, {at.x - 4.2f, inlet.y, -GeneratorBay.z / 2 + 1}},
                0.6f),
            0.2f, Sodium, 12);
    }
    return coolers;
}

/// The intermediate loops: from each heat exchanger's head up out of the reactor building, over
/// the rack and into its steam-generator building, and back.
Model IntermediateLoops() {
    Model loops;
    const HeatExchangerShape exchanger{.depth = RoofTop - VesselBottom - 4.5f};
    const Model reference = IntermediateHeatExchanger(exchanger);
    for (int loop = 0; loop < Loops; ++loop) {
        const float yaw = LoopYaws[loop];
        const Model placed = reference.TurnY(yaw + 90).At(AtYaw(yaw, ExchangerCircle, RoofTop));
        const float x = GeneratorX(loop);
        const float z = -2.0f + 2.0f * static_cast<float>(loop);
        for (const char* end : {"secondary_outlet", "secondary_inlet"}) {
            const bool hot = std::string_view{end} == "secondary_outlet";
            const Vec3 from = placed.Find(end)->pose.position;
            const float height = PipeRack + (hot ? 1.2f : 0.0f);
            const float lane = z + (hot ? 0.6f : -0.6f);
            const Vec3 into{x + (hot ? -3.0f : 2.0f), hot ? 22.0f : 6.0f, 1};
            loops += Pipe(Rounded({from,
                                   {from.x, height, from.z},
                                   {from.x, height, lane},
                                   {into.x, height, lane},
                                   into},
                                  1.2f, 4),
                          0.3f, Sodium, 8);
        }
    }
    // The rack's frames between the buildings.
    for (float xr = BuildingRadius + 4; xr < GeneratorsStart - GeneratorBay.x / 2; xr += 8) {
        for (const float zr : {-4.0f, 4.0f})
            loops += Box({0.5f, PipeRack - 0.3f, 0.5f}, DarkSteel).At(xr, 0, zr);
        loops += Box({0.6f, 0.5f, 9}, DarkSteel).At(xr, PipeRack - 0.8f, 0);
    }
    return loops;
}

/// The steam from the superheaters to the turbine hall, and the feedwater back.
Model SteamLines() {
    Model lines;
    const float last = GeneratorX(Loops - 1) + GeneratorBay.x / 2;
    for (int loop = 0; loop < Loops; ++loop) {
        const float x = GeneratorX(loop) + 3;
        lines += Pipe(Rounded({{x, 20.4f, 1},
                               {x, 27, 1},
                               {x, 27, GeneratorBay.z / 2 + 2},
                               {last + 2, 27, GeneratorBay.z / 2 + 2}},
                              1.0f, 4),
                      0.25f, Steam, 8);
    }
    lines += Pipe(Rounded({{last + 2, 27, GeneratorBay.z / 2 + 2},
                           {HallStart + 0.5f, 27, GeneratorBay.z / 2 + 2}},
                          1),
                  0.4f, Steam, 16);
    lines += Pipe({{last - 1, 8, 3}, {HallStart + 0.5f, 8, 3}}, 0.3f, ColdWater, 12);
    return lines;
}

Model People() {
    Model people = StandingFigure(BluePaint, DarkPaint).At(-30, 0, MainRoadZ - 2);
    people += StandingFigure(GreenPaint, DarkPaint).At(-28.6f, 0, MainRoadZ - 2.3f);
    people += StandingFigure(SafetyYellow, GreyPaint).At(GeneratorX(1) + 6, 0, -24);
    return people.As(Detail);
}

Model Trees() {
    Model trees;
    for (int i = 0; i < 12; ++i) {
        const float x = -150 + 30 * static_cast<float>(i);
        trees += (i % 3 == 0 ? ConiferTree(13) : BroadleafTree(10)).At(x, 0, MainRoadZ - 15);
    }
    return trees.As(Surroundings);
}

}  // namespace

// A sodium-cooled fast reactor's plant: the reactor building opened to show its pool, the
// intermediate loops to the steam generators, the air coolers and the turbine hall.
ORVANTA_MODEL(sf_npp) {
    const Region cut = FrontQuarter(CutAxis);
    Model site = (ReactorBuilding() + ReactorPool() + PoolMachines().As(Detail)).Cut(cut);
    Model fans;
    for (int loop = 0; loop < Loops; ++loop) site += GeneratorBuilding(loop);
    site += AirCoolers(fans);
    site += fans;
    site += IntermediateLoops() + SteamLines();
    site += GableHall({.start = HallStart,
                       .length = HallLength,
                       .halfDepth = HallHalfDepth,
                       .eaves = 30,
                       .ridge = 34,
                       .frontBay = 8,
                       .frontBayHeight = 14});
    site += GridConnection({.firstTransformer = HallStart + HallLength - 22,
                            .hallFront = -HallHalfDepth - 8,
                            .transformerZ = -HallHalfDepth - 20,
                            .switchyard = {280, 0, -30}});
    site += People() + Trees();
    site += SiteGround(
        {.middle = {80, 30},
         .flat = 420,
         .standing = {480, 380},
         .roads = {{{80, 0, MainRoadZ}, {440, RoadWidth}},
                   {{-50, 0, MainRoadZ - 80}, {RoadWidth, 160}},
                   {{GeneratorX(1), 0, (MainRoadZ - 28) / 2}, {RoadWidth, -MainRoadZ - 28}},
                   {{10, 0, (MainRoadZ - 26) / 2}, {RoadWidth, -MainRoadZ - 26}}}});
    site.Anchor("reactor_building", AtYaw(225, BuildingRadius + 0.05f, 20), 225);
    site.Anchor("reactor_pool", {0.3f, SodiumLevel - 3, -VesselRadius + 1.5f}, 90);
    site.Anchor("intermediate_loop", {BuildingRadius + 8, PipeRack + 0.3f, -2.6f});
    site.Anchor("steam_generator", {GeneratorX(0) - 3, 16, -0.3f});
    site.Anchor("generator", {HallStart + HallLength - 10, 20, -HallHalfDepth - 0.1f});
    return site;
}

}  // namespace Modeller
