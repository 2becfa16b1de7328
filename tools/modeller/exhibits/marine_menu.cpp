#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/kit/terrain.h"
#include "modeller/machines/hinged_float_converter.h"
#include "modeller/machines/power_transformer.h"
#include "modeller/machines/rotor.h"
#include "modeller/machines/wave_buoy.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A stretch of coast at half tide, the sea toward -z: a beach between the tide marks under a low
// cliff, a pier with a tide gauge, wave machines and a tidal-stream turbine offshore, their
// cable coming ashore to the shore station, and on the right an estuary closed by a barrage.
constexpr float Waterline = 5;  ///< Where the beach meets the sea at half tide.
constexpr float TideRange = 3;  ///< From low to high water.
constexpr float CliffTop = 8;
constexpr float PromenadeZ = 66;

constexpr float EstuaryLeft = 125, EstuaryRight = 195, BarrageZ = 22;
constexpr float BasinLevel = 1.2f;  ///< Held above the falling sea.

constexpr float PierX = 40, PierDeck = 4.5f, PierFront = -45, PierBack = 32;
constexpr Vec3 TurbineAt{-70, 0, -210};
constexpr float TurbineHub = -16;
constexpr Vec3 BuoyAt{-5, 0, -125};
constexpr Vec3 FloatsAt{55, 0, -190};
constexpr Vec3 StationAt{-25, CliffTop, 82};
constexpr Vec3 LandingAt{-25, 0, 34};

constexpr Material Sea = ClearWater.Clear(0.5f);
constexpr Material DrySand = Sand;
constexpr Material WetSand = Matte(0xa99a72).Solid();
constexpr Material Turf = Matte(0x74a04e).Solid();
constexpr Material Foam = Paint(0xf4f7f8);

float Beach(float z) {
    if (z < -10) return std::max(-1.5f - 0.15f * (-10 - z), -32.0f);
    if (z < 30) return 0.1f * (z - Waterline);
    const float t = std::clamp((z - 30) / 30, 0.0f, 1.0f);
    return 2.5f + (CliffTop - 2.5f) * t * t * (3 - 2 * t);
}

float GroundHeight(Vec2 p) {
    // Hummocks on the slope below the cliff top, which stays level for the promenade.
    const float hummocks =
        std::clamp((p.y - 30) / 10, 0.0f, 1.0f) * std::clamp((58 - p.y) / 8, 0.0f, 1.0f);
    float h = Beach(p.y) + 0.3f * std::sin(p.x / 17) * hummocks;
    // The estuary: a channel cut through the land, its banks sloping down to its bed.
    const float fromBank = std::min(p.x - EstuaryLeft, EstuaryRight - p.x);
    if (fromBank > -20 && p.y > -30) {
        const float bed = -7 + std::clamp(-fromBank, 0.0f, 20.0f) * 0.5f;
        h = std::min(h, bed);
    }
    return h;
}

/// Wet below the high-water mark, dry above it, turf on the cliff.
Material GroundAt(Vec3 p) {
    if (p.y < TideRange / 2) return WetSand;
    if (p.y < CliffTop - 1.5f) return DrySand;
    return Turf;
}

float WaveHeight(Vec2 p) {
    return 0.3f * std::sin(p.y / 7 + 0.4f * std::sin(p.x / 19)) +
           0.1f * std::sin((p.x - p.y) / 3.7f);
}

Model Ground() {
    constexpr float Size = 760;
    Model ground = Terrain({Size, Size}, 150, GroundHeight, -40, DrySand).Painted(GroundAt);
    // The promenade along the cliff top, where visitors walk, and the path down to the pier.
    Model walks = Box({130, 0.1f, 5}, Gravel, 0).At(0, CliffTop - 0.02f, PromenadeZ);
    // The table shows the coast round the machines, coarser, with the sea's surface over it.
    const Region shown = BoxRegion({{-110, -40, -240}, {240, 20, 110}});
    Model table =
        Terrain({Size, Size}, 60, GroundHeight, -36, DrySand).Painted(GroundAt).Within(shown);
    table += Box({350, 0.3f, 258}, ClearWater, 0).At(65, -0.3f, -240 + 129);
    return ground.As(Surroundings) + walks.As(Walkable | Surroundings) + table.As(TableOnly);
}

/// The sea at half tide, and lines of surf where the waves break on the beach.
Model SeaSurface() {
    constexpr float Size = 760;
    Model sea = Terrain({Size, Size}, 120, WaveHeight, -1.0f, Sea)
                    .Cut(HalfSpace({0, 0, BarrageZ - 4}, {0, 0, 1}), Sea);
    for (const float z : {Waterline - 2.5f, Waterline - 7.0f}) {
        sea += Box({EstuaryLeft - 20 + 300, 0.12f, 0.8f}, Foam, 0)
                   .At((EstuaryLeft - 20 - 300) / 2, 0.25f, z)
                   .As(Detail);
    }
    // The basin behind the barrage.
    sea += Box({EstuaryRight - EstuaryLeft + 40, 9, 300}, Sea, 0)
               .At((EstuaryLeft + EstuaryRight) / 2, BasinLevel - 9, BarrageZ + 4 + 150);
    sea.Anchor("waves", {-40, 0.5f, Waterline - 7.0f});
    return sea.As(Surroundings | NoCollision);
}

/// The pier on piles, with the tide gauge at its end: a staff marked in metres that shows how
/// far the sea has risen or fallen.
Model Pier() {
    Model pier;
    const float length = PierBack - PierFront;
    pier += Box({4, 0.3f, length}, Wood).At(PierX, PierDeck - 0.3f, (PierFront + PierBack) / 2);
    pier += Box({3.8f, 0.05f, length - 0.2f}, Wood.Shade(0.9f), 0)
                .At(PierX, PierDeck, (PierFront + PierBack) / 2)
                .As(Walkable);
    for (float z = PierFront + 1; z < PierBack; z += 6) {
        for (const float side : {-1.6f, 1.6f}) {
            const float foot = GroundHeight({PierX + side, z}) - 1;
            pier += Cylinder(0.2f, PierDeck - 0.3f - foot, DarkConcrete, -1, 12)
                        .At(PierX + side, foot, z);
        }
        for (const float side : {-1.85f, 1.85f})
            pier += Cylinder(0.04f, 1.0f, Steel, -1, 8).At(PierX + side, PierDeck, z).As(Detail);
    }
    for (const float side : {-1.85f, 1.85f}) {
        pier += Cylinder(0.05f, length - 2, Steel, -1, 8)
                    .AlongZ()
                    .At(PierX + side, PierDeck + 1.0f, PierFront + 1);
    }
    // The gauge: a staff on the end pile, banded every half metre, from below low water to above
    // high water.
    const Vec3 staff{PierX - 2.1f, 0, PierFront + 1};
    constexpr float Bottom = -2.5f, Top = 3.0f, Band = 0.5f;
    for (float y = Bottom; y < Top - 0.01f; y += Band) {
        const bool dark = static_cast<int>(std::lround((y - Bottom) / Band)) % 2 == 0;
        pier += Box({0.35f, Band, 0.06f}, dark ? DarkPaint : WhitePaint, 0.005f)
                    .At(staff.x, y, staff.z - 0.17f);
    }
    for (const float y : {-1.0f, 2.6f})
        pier += Box({0.5f, 0.1f, 0.1f}, DarkSteel).At(staff.x + 0.25f, y, staff.z - 0.09f);
    pier += Box({0.12f, Top - Bottom + 0.4f, 0.12f}, DarkSteel)
                .At(staff.x, Bottom - 0.2f, staff.z - 0.09f);
    pier.Anchor("tides", {staff.x - 0.2f, 1.5f, staff.z - 0.25f});
    return pier;
}

/// A tidal-stream turbine on its tripod down in the channel, with a marker buoy above it.
Model CurrentTurbine() {
    const float bed = GroundHeight({TurbineAt.x, TurbineAt.z});
    const Vec3 hub = TurbineAt + Vec3{0, TurbineHub, 0};
    Model turbine = HorizontalAxisRotor(TidalStreamRotor()).At(hub).Moving("rotor", hub);
    turbine +=
        Lathe({{0, 0}, {1.4f, 0.4f}, {1.6f, 2}, {1.6f, 7}, {1.0f, 9}, {0, 9.5f}}, SafetyYellow, 24)
            .AlongZ()
            .At(hub + Vec3{0, 0, 0.4f});
    turbine += Cylinder(1.0f, TurbineHub - 1.2f - bed + 1, Paint(0x4b5560), -1, 20)
                   .At(TurbineAt.x, bed - 1, TurbineAt.z + 4.4f);
    for (int leg = 0; leg < 3; ++leg) {
        const float yaw = Radians(180 + 120.0f * static_cast<float>(leg));
        const Vec3 foot =
            Vec3{TurbineAt.x, 0, TurbineAt.z + 4.4f} + Vec3{std::sin(yaw), 0, std::cos(yaw)} * 9.0f;
        const float ground = GroundHeight({foot.x, foot.z});
        turbine +=
            Pipe({{TurbineAt.x, bed + 4, TurbineAt.z + 4.4f}, {foot.x, ground + 1.2f, foot.z}},
                 0.45f, Paint(0x4b5560));
        turbine += Box({3.2f, 1.4f, 3.2f}, Concrete).At(foot.x, ground - 0.3f, foot.z);
    }
    // The marker buoy at the surface warns boats of the turbine below.
    turbine +=
        Lathe({{0, -1.2f}, {0.9f, -0.6f}, {0.9f, 0.5f}, {0.3f, 1.4f}, {0, 3}}, SafetyYellow, 16)
            .At(TurbineAt + Vec3{6, 0, -4});
    turbine.Anchor("currents", TurbineAt + Vec3{6, 1.6f, -4.35f});
    return turbine;
}

Model WaveMachines() {
    Model machines = HingedFloatConverter({.sections = 3}).At(FloatsAt);
    machines += WaveBuoy({.sparDepth = 12}).At(BuoyAt);
    machines.Anchor("wave_energy", BuoyAt + Vec3{0, 4.0f, -1.45f});
    return machines;
}

/// The sea cable from the machines along the sea bed to the landing pit on the beach's top, and
/// from there in a duct up to the shore station.
Model SeaCable() {
    constexpr float Radius = 0.12f;
    std::vector<Vec3> path;
    const Vec3 from = TurbineAt + Vec3{0, 0, 4.4f};
    const Vec3 to = LandingAt;
    constexpr int Steps = 30;
    for (int i = 0; i <= Steps; ++i) {
        const float t = static_cast<float>(i) / Steps;
        Vec3 p = from + (to - from) * t;
        p.x += std::sin(t * Pi) * 25;
        p.y = GroundHeight({p.x, p.z}) + Radius;
        path.push_back(p);
    }
    path.back().y = Beach(LandingAt.z) - 0.3f;
    Model cable = Pipe(Rounded(path, 3, 1), Radius, Rubber, 8);
    // A branch from the buoy's mooring joins it.
    const Vec3 buoyFoot{BuoyAt.x, GroundHeight({BuoyAt.x, BuoyAt.z}) + Radius, BuoyAt.z};
    const Vec3 join = path[Steps / 2];
    constexpr int BranchSteps = Steps / 4;
    std::vector<Vec3> branch;
    for (int i = 0; i <= BranchSteps; ++i) {
        Vec3 p = buoyFoot + (join - buoyFoot) * (static_cast<float>(i) / BranchSteps);
        p.y = GroundHeight({p.x, p.z}) + Radius;
        branch.push_back(p);
    }
    cable += Pipe(branch, Radius * 0.8f, Rubber, 10);
    // The buoy's riser, down from its heave plate to the sea bed.
    const float plate = -WaveBuoyShape{.sparDepth = 12}.sparDepth;
    cable += Pipe({{BuoyAt.x + 2, plate, BuoyAt.z}, {BuoyAt.x + 2, buoyFoot.y, BuoyAt.z}, buoyFoot},
                  Radius * 0.8f, Rubber, 10);
    // The landing pit; from it the cable runs on under the ground to the station.
    const float pit = Beach(LandingAt.z);
    cable += Box({2.4f, 1.2f, 2.4f}, Concrete).At(LandingAt.x, pit - 0.9f, LandingAt.z);
    cable.Anchor("sea_cable", {LandingAt.x - 1.25f, pit + 0.1f, LandingAt.z - 1.25f});
    return cable;
}

/// The shore station: where the sea cable's power is switched, metered and stepped up for the
/// grid, in a building with its transformer in the yard.
Model ShoreStation() {
    Model station = Box({26, 0.2f, 18}, Concrete).At(StationAt + Vec3{4, -0.15f, 2}).As(Walkable);
    station += Box({14, 6, 9}, Plaster).At(StationAt + Vec3{-2, 0, 4});
    station += Box({14.6f, 0.4f, 9.6f}, GreyPaint).At(StationAt + Vec3{-2, 6, 4});
    station += Box({1.6f, 2.4f, 0.1f}, DarkPaint).At(StationAt + Vec3{-4, 0.05f, -0.53f});
    for (const float x : {-7.0f, 1.5f})
        station += Box({2.0f, 1.2f, 0.1f}, WindowPane).At(StationAt + Vec3{x, 2.8f, -0.53f});
    station += PowerTransformer(
                   {.tank = {3, 2.6f, 2}, .bushings = 3, .bushingHeight = 2.2f, .radiators = 2})
                   .At(StationAt + Vec3{11, 0.05f, 1});
    station.Anchor("shore_station", StationAt + Vec3{2, 3.5f, -0.6f});
    return station;
}

/// The barrage across the estuary's mouth, with its sluice gantries and the road over it.
Model Barrage() {
    const float width = EstuaryRight - EstuaryLeft + 44, middle = (EstuaryLeft + EstuaryRight) / 2;
    Model barrage = Box({width, 16, 8}, Concrete).At(middle, -10, BarrageZ);
    for (int gate = 0; gate < 3; ++gate) {
        const float x = EstuaryLeft + 14 + static_cast<float>(gate) * 12;
        for (const float side : {-4.5f, 4.5f})
            barrage += Box({0.8f, 6, 1.2f}, GreyPaint).At(x + side, 6, BarrageZ - 2.5f);
        barrage += Box({10, 1, 1.6f}, GreyPaint).At(x, 12, BarrageZ - 2.5f);
        barrage += Box({8.6f, 5.5f, 0.6f}, DarkSteel).At(x, 0.5f, BarrageZ - 4.2f);
    }
    barrage += Box({30, 4, 7}, Plaster).At(EstuaryRight - 10, 6, BarrageZ);
    barrage.Anchor("barrage", {EstuaryRight - 14, 8, BarrageZ - 3.55f});
    return barrage;
}

}  // namespace

// The sea's energy along one coast: tides, waves and currents, the machines that use each, the
// sea cable and the shore station.
ORVANTA_MODEL(marine_menu) {
    Model coast =
        Pier() + CurrentTurbine() + WaveMachines() + SeaCable() + ShoreStation() + Barrage();
    coast += SeaSurface() + Ground();
    coast.Anchor("promenade", {10, CliffTop + 0.08f, PromenadeZ});
    return coast;
}

}  // namespace Modeller
