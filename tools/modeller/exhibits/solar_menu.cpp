#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/kit/terrain.h"
#include "modeller/machines/fixed_pv_table.h"
#include "modeller/machines/heliostat.h"
#include "modeller/machines/inverter_station.h"
#include "modeller/machines/pv_module.h"
#include "modeller/machines/solar_tracker.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A landscape of the sun's uses, seen from a road at its front: a village whose roofs carry
// modules and collectors on the left, a small solar park on the right, and far behind them a
// tower plant in its ring of mirrors. The sun stands where the sky's light comes from.
constexpr float RoadZ = -45, RoadWidth = 6;
constexpr Vec3 ParkAt{34, 0, -8};
constexpr Vec3 TowerAt{10, 0, 230};
constexpr float TowerHeight = 150, TowerRadius = 7;

// The sky's sun stands at this yaw and elevation, as the lighting has it.
constexpr float SunYaw = 215, SunElevation = 48, SunDistance = 2500;
constexpr Vec3 SunSeenFrom{10, 0, 60};  ///< The landscape's middle, from where its flag is put.

constexpr float HouseDepth = 8, HouseWidth = 11, WallHeight = 5.5f, RoofRise = 3.2f;
constexpr Material CollectorFrame = Paint(0x5b6168);
constexpr Material Absorber = Paint(0x1e2a3a);

Vec3 ToSun() {
    const float yaw = Radians(SunYaw), elevation = Radians(SunElevation);
    return {std::sin(yaw) * std::cos(elevation), std::sin(elevation),
            std::cos(yaw) * std::cos(elevation)};
}

/// The slope of a house's roof that faces the sun (-z), in degrees from level.
float RoofPitch() { return std::atan2(RoofRise, HouseDepth / 2 + 0.4f) * 180 / Pi; }

/// Lays something that stands face up onto the sunny slope of a roof, `up` metres up the slope
/// from the eaves and `along` from the middle of the house.
Model OnSunnySlope(const Model& part, float along, float up) {
    const float pitch = RoofPitch(), eaves = HouseDepth / 2 + 0.4f;
    const float z = -eaves + up * std::cos(Radians(pitch));
    const float y = WallHeight + up * std::sin(Radians(pitch)) + 0.07f;
    return part.TurnX(-pitch).At(along, y, z);
}

/// A house with a gabled roof whose ridge runs along x, its sunny slope toward -z.
Model House(Material walls) {
    Model house = Box({HouseWidth, WallHeight, HouseDepth}, walls);
    const float eaves = HouseDepth / 2 + 0.4f;
    house += Extrude({{-eaves, 0}, {eaves, 0}, {0, RoofRise}}, HouseWidth + 0.6f, RoofTile)
                 .TurnY(90)
                 .At(-HouseWidth / 2 - 0.3f, WallHeight, 0);
    house += Box({1.0f, 2.1f, 0.1f}, Wood).At(-2, 0, -HouseDepth / 2 - 0.03f);
    for (const float x : {1.0f, 3.5f})
        house += Box({1.2f, 1.3f, 0.1f}, WindowPane).At(x, 2.2f, -HouseDepth / 2 - 0.03f);
    return house;
}

/// Modules across the sunny slope of a house, a grid of `across` by `up`.
Model RoofModules(int across, int up) {
    const PvModuleShape module{.width = 1.13f, .length = 1.8f};
    Model modules;
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < up; ++j) {
            const float along = (static_cast<float>(i) - (static_cast<float>(across) - 1) / 2) *
                                (module.width + 0.03f);
            modules +=
                OnSunnySlope(PvModule(module), along,
                             1.4f + (static_cast<float>(j) + 0.5f) * (module.length + 0.03f));
        }
    }
    return modules;
}

/// Flat-plate collectors that heat water: a dark absorber under glass in a framed box, with the
/// hot line (red) leaving at the top and the cold return (blue) coming in at the bottom.
Model Collectors(int count) {
    constexpr float Width = 1.2f, Length = 2.0f;
    Model collectors;
    const Model box = Box({Width, 0.09f, Length}, CollectorFrame, 0.01f) +
                      Box({Width - 0.1f, 0.01f, Length - 0.1f}, Absorber, 0).At(0, 0.09f, 0) +
                      Box({Width - 0.08f, 0.01f, Length - 0.08f}, Glass, 0).At(0, 0.105f, 0);
    for (int i = 0; i < count; ++i) {
        const float along =
            (static_cast<float>(i) - (static_cast<float>(count) - 1) / 2) * (Width + 0.1f);
        collectors += OnSunnySlope(box, along, 1.6f + Length / 2);
    }
    const float half = static_cast<float>(count) * (Width + 0.1f) / 2;
    // The headers run along the collectors' top and bottom ends.
    for (const auto& [up, water] :
         {std::pair{1.5f, ColdWater}, std::pair{1.7f + Length, HotWater}}) {
        collectors += OnSunnySlope(
            Cylinder(0.03f, 2 * half + 0.4f, water, -1, 12).TurnZ(-90).At(-half - 0.2f, 0.05f, 0),
            0, up);
    }
    return collectors;
}

Model Village() {
    Model village;
    const Material walls[] = {Plaster, Plaster.Shade(0.93f), Paint(0xe9dcc4)};
    const Vec3 places[] = {{-62, 0, -18}, {-44, 0, -14}, {-26, 0, -20}, {-52, 0, 6}, {-32, 0, 8}};
    for (int i = 0; i < 5; ++i) {
        Model house = House(walls[i % 3]);
        if (i == 1) {
            house += Collectors(3);
            house.Anchor("collectors", {-0.2f, WallHeight + 1.4f, -HouseDepth / 2 - 0.1f});
        } else {
            house += RoofModules(i == 0 ? 8 : 6, 2);
        }
        if (i == 0) house.Anchor("roof_panels", {-2.5f, WallHeight + 1.2f, -HouseDepth / 2 - 0.2f});
        village += house.At(places[i]);
    }
    return village;
}

/// A few rows of a park, fixed and tracking, with the station that feeds the grid. The table
/// shows each row as a slab in place of its modules.
Model Park() {
    Model park;
    const FixedPvTableShape fixed{.columns = 30};
    const float fixedLength = static_cast<float>(fixed.columns) * (fixed.module.width + 0.02f);
    const float slope = FixedPvTableDepth(fixed) / std::cos(Radians(fixed.tilt));
    for (int row = 0; row < 4; ++row) {
        const float z = static_cast<float>(row) * 8;
        park += FixedPvTable(fixed).At(0, 0, z).As(Detail);
        park += Box({fixedLength, 0.1f, slope}, PvCellBlue, 0)
                    .TurnX(-fixed.tilt)
                    .At(fixedLength / 2, fixed.lowEdge, z + FixedPvTableDepth(fixed) / 2)
                    .As(TableOnly);
    }
    const SolarTrackerShape tracker{.bays = 4, .modulesPerBay = 8};
    const float trackerLength = SolarTrackerLength(tracker);
    for (int row = 0; row < 4; ++row) {
        const float x = 42 + static_cast<float>(row) * 6.5f;
        park += SolarTracker(tracker).At(x, 0, -2).As(Detail);
        park += Box({tracker.module.length, 0.1f, trackerLength}, PvCellBlue, 0)
                    .At(x, tracker.axisHeight + 0.05f, -2 + trackerLength / 2)
                    .As(TableOnly);
    }
    park += InverterStation({.housingLength = 6}).At(14, 0, -9);
    park.Anchor("park", {16, 1.0f, -0.2f});
    return park.At(ParkAt);
}

/// The tower plant far off: a concrete tower, its glowing receiver, rings of heliostats.
Model TowerPlant() {
    Model plant = Lathe({{0, 0},
                         {TowerRadius + 1, 0},
                         {TowerRadius + 1, 0.6f},
                         {TowerRadius, 0.6f},
                         {TowerRadius * 0.65f, TowerHeight - 28},
                         {0, TowerHeight - 28}},
                        Concrete, 32);
    plant += Cylinder(4.2f, 20, Paint(0xffe2a6).Glowing(), 0.1f, 24).At(0, TowerHeight - 28, 0);
    plant += Cylinder(5.0f, 6, GreyPaint, 0.2f, 24).At(0, TowerHeight - 8, 0);
    plant += Cylinder(0.35f, 2, RedPaint.Glowing(), 0.05f, 12).At(0, TowerHeight - 2, 0);
    const Vec3 receiver{0, TowerHeight - 18, 0};
    const HeliostatShape shape;
    for (float ring = 60; ring <= 120; ring += 15) {
        const int count = static_cast<int>(2 * Pi * ring / (shape.width + 6));
        for (int i = 0; i < count; ++i) {
            const float yaw = 360 * (static_cast<float>(i) + 0.5f * std::fmod(ring, 30.0f) / 15) /
                              static_cast<float>(count);
            const Vec3 at{ring * std::sin(Radians(yaw)), shape.post, ring * std::cos(Radians(yaw))};
            plant += Heliostat(shape, MirrorFacing(at, receiver, ToSun())).At(at.x, 0, at.z);
        }
    }
    plant.Anchor("tower", {0, 60, -TowerRadius * 0.9f});
    return plant.At(TowerAt);
}

/// The sky draws the sun where its light comes from; its flag stands far out in that direction,
/// where every location sees it over the sun's disc.
Model Sun() {
    Model sun;
    sun.Anchor("sun", SunSeenFrom + ToSun() * SunDistance);
    return sun;
}

float GroundHeight(Vec2 p) {
    const float far = std::clamp((std::hypot(p.x, p.y - 120) - 320) / 200, 0.0f, 1.0f);
    return far * (8 + 6 * std::sin(p.x / 90) * std::cos(p.y / 120)) - 0.05f;
}

Model Ground() {
    constexpr float Size = 1800;
    Model ground = Terrain({Size, Size}, 72, GroundHeight, -3, Grass).As(Surroundings);
    ground +=
        Box({220, 0.08f, RoadWidth}, Asphalt, 0).At(0, -0.06f, RoadZ).As(Walkable | Surroundings);
    // A lane up through the village to the park, and the track to the tower.
    ground +=
        Box({4, 0.06f, 60}, Gravel, 0).At(-10, -0.05f, RoadZ + 30).As(Walkable | Surroundings);
    ground +=
        Box({4, 0.05f, 115}, Gravel.Shade(0.9f), 0).At(TowerAt.x, -0.05f, 47.5f).As(Surroundings);
    // The table stands the landscape on a plain green board, as the ground is left off it.
    constexpr float BoardFront = RoadZ - 10, BoardBack = TowerAt.z + 130;
    ground += Box({240, 0.5f, BoardBack - BoardFront}, Grass, 0)
                  .At(15, -0.55f, (BoardFront + BoardBack) / 2)
                  .As(TableOnly);
    return ground;
}

}  // namespace

// The uses of sunlight in one landscape: roofs with modules and collectors, a solar park and a
// tower plant, under the sun.
ORVANTA_MODEL(solar_menu) {
    Model landscape = Village() + Park() + TowerPlant() + Sun() + Ground();
    return landscape;
}

}  // namespace Modeller
