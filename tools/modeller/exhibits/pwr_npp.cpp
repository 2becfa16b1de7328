#include <array>
#include <cmath>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/lattice.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/terrain.h"
#include "modeller/machines/cooling_tower.h"
#include "modeller/machines/gable_hall.h"
#include "modeller/machines/grid_connection.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// One unit of about 1000 MW. The containment stands at the origin, the turbine hall to its
// right, the cooling towers behind, the switchyard on the far right; the visitor comes up the
// approach road from the front (-z).
constexpr float ContainmentRadius = 22, ContainmentWall = 46, DomeRise = 18;
constexpr float HallStart = 42, HallLength = 100, HallHalfDepth = 24, HallEaves = 34;
constexpr float HallRidge = 38;
constexpr float MainRoadZ = -78, RoadWidth = 9;
constexpr Vec3 StackAt{-36, 0, 42};
constexpr float StackHeight = 100;
constexpr Vec3 PumpHouseAt{-20, 0, 92};
constexpr Vec3 LeftTower{-95, 0, 185}, RightTower{55, 0, 215};
constexpr Vec3 SwitchyardAt{215, 0, -40};
constexpr float TransformerZ = -46;

constexpr Material Cladding = Paint(0xd9dcd6);
constexpr Material HallRoof = Paint(0x5d6b78);
constexpr Material PipePaint = BluePaint;

Model Containment() {
    const float r = ContainmentRadius;
    std::vector<Vec2> profile{{0, 0}, {r + 2, 0}, {r + 2, 1.5f}, {r, 1.5f}};
    constexpr int DomeSteps = 12;
    for (int step = 0; step <= DomeSteps; ++step) {
        const float t = Pi / 2 * static_cast<float>(step) / DomeSteps;
        profile.push_back({r * std::cos(t), ContainmentWall + DomeRise * std::sin(t)});
    }
    profile.back().x = 0;
    Model building = Lathe(profile, Concrete, 72);
    // The ring beam where the tendons that prestress the wall are anchored.
    building += Tube(r + 0.6f, r - 1, 2.5f, Concrete.Shade(0.93f)).At(0, ContainmentWall - 3, 0);
    building.Anchor("containment", {0, 32, -r});
    return building;
}

/// The auxiliary and fuel buildings that wrap the containment's back and left.
Model AuxiliaryBuildings() {
    Model buildings = Box({30, 24, 46}, Plaster).At(-34, 0, 10);
    buildings += Box({40, 18, 22}, Plaster.Shade(0.96f)).At(-6, 0, 30);
    buildings += WindowBand(26, 1.5f).At(-34, 16, -13.05f);
    buildings += Door().At(-30, 0, -13.05f);
    // The intermediate building between containment and hall carries the steam and feedwater
    // lines from the steam generators to the turbine.
    buildings += Box({22, 30, 36}, Plaster.Shade(0.93f)).At(HallStart - 11 + 0.5f, 0, 0);
    buildings += WindowBand(18, 2.0f).At(HallStart - 11, 22, -18.05f);
    return buildings;
}

/// The turbine hall, its flag on the front wall above the lower bay.
Model TurbineHall() {
    return GableHall({.start = HallStart,
                      .length = HallLength,
                      .halfDepth = HallHalfDepth,
                      .eaves = HallEaves,
                      .ridge = HallRidge,
                      .cladding = Cladding})
        .Prefixed("turbine_");
}

/// The circulating water's pump house by the towers' basins, and its pipes to the condensers.
Model PumpHouse() {
    Model house = Box({32, 14, 20}, Plaster).At(PumpHouseAt);
    house += Box({32.6f, 0.5f, 20.6f}, HallRoof).At(PumpHouseAt + Vec3{0, 14, 0});
    house += WindowBand(26, 1.5f).At(PumpHouseAt + Vec3{0, 9, -10.06f});
    house += Door().At(PumpHouseAt + Vec3{-10, 0, -10.08f});
    house.Anchor("pump_house", PumpHouseAt + Vec3{6, 10, -10.1f});
    // Two pipes come from the basins, two go to the hall; they lie on low saddles.
    constexpr float Radius = 1.3f, Rise = Radius + 0.5f, SaddlePitch = 12;
    const std::vector<std::vector<Vec3>> paths{
        {{LeftTower.x + 40, Rise, LeftTower.z - 38}, {PumpHouseAt.x - 8, Rise, PumpHouseAt.z + 10}},
        {{RightTower.x - 30, Rise, RightTower.z - 45},
         {PumpHouseAt.x + 8, Rise, PumpHouseAt.z + 10}},
        {{PumpHouseAt.x + 16, Rise, PumpHouseAt.z - 4},
         {HallStart + 30, Rise, PumpHouseAt.z - 4},
         {HallStart + 30, Rise, HallHalfDepth}},
        {{PumpHouseAt.x + 16, Rise, PumpHouseAt.z + 4},
         {HallStart + 60, Rise, PumpHouseAt.z + 4},
         {HallStart + 60, Rise, HallHalfDepth}},
    };
    for (const auto& path : paths) {
        house += Pipe(Rounded(path, 6), Radius, PipePaint, 20);
        for (std::size_t leg = 1; leg < path.size(); ++leg) {
            const Vec3 run = path[leg] - path[leg - 1];
            const int saddles = static_cast<int>(std::hypot(run.x, run.z) / SaddlePitch);
            for (int i = 1; i < saddles; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(saddles);
                house += Box({2.4f, 0.6f, 2.4f}, DarkConcrete)
                             .At(path[leg - 1] * Vec3{1, 0, 1} + run * Vec3{t, 0, t})
                             .As(Detail);
            }
        }
    }
    return house;
}

/// The vent stack that carries the filtered air of the controlled areas high above the site,
/// steadied by a lattice.
Model VentStack() {
    Model stack = Lathe({{0, 0}, {1.8f, 0}, {1.4f, StackHeight}, {0, StackHeight}}, Stainless, 32)
                      .At(StackAt);
    LatticeShape frame;
    frame.height = StackHeight - 10;
    frame.bottomWidth = 9;
    frame.topWidth = 4;
    frame.bays = 9;
    frame.member = 0.35f;
    stack += Lattice(frame, GreyPaint).At(StackAt).As(Detail);
    // The table shows the frame's four legs alone.
    std::vector<std::pair<Vec3, Vec3>> legs;
    for (const float x : {-0.5f, 0.5f}) {
        for (const float z : {-0.5f, 0.5f}) {
            legs.emplace_back(StackAt + Vec3{x * frame.bottomWidth, 0, z * frame.bottomWidth},
                              StackAt + Vec3{x * frame.topWidth, frame.height, z * frame.topWidth});
        }
    }
    stack += Members(legs, frame.member, GreyPaint).As(TableOnly);
    stack += Cylinder(0.25f, 0.6f, RedPaint.Glowing()).At(StackAt + Vec3{0, StackHeight, 0});
    stack.Anchor("vent_stack", StackAt + Vec3{0, 60, -1.6f});
    return stack;
}

/// A small car, for scale, along x.
Model Car(Material paint) {
    Model car = Box({4.3f, 0.8f, 1.8f}, paint).At(0, 0.35f, 0);
    car += Box({2.3f, 0.6f, 1.6f}, WindowPane).At(-0.2f, 1.15f, 0);
    for (const float x : {-1.35f, 1.35f})
        for (const float side : {-1.0f, 1.0f})
            car += Cylinder(0.33f, 0.25f, Rubber, 0.04f)
                       .TurnX(90)
                       .At(x, 0.33f, side * 0.925f - 0.125f);
    return car.As(Detail);
}

Model Offices() {
    constexpr Vec3 At{-100, 0, -115};
    Model offices = Box({44, 13, 16}, Plaster).At(At);
    for (const float y : {2.5f, 7.0f}) offices += WindowBand(40, 2.2f).At(At + Vec3{0, y, -8.06f});
    offices += Door().At(At + Vec3{0, 0, -8.08f});
    const std::array<Material, 4> paints{RedPaint, BluePaint, WhitePaint, DarkPaint};
    for (int i = 0; i < 8; ++i)
        offices += Car(paints[static_cast<std::size_t>(i) % paints.size()])
                       .TurnY(90)
                       .At(At.x - 18 + 4.5f * static_cast<float>(i), 0.05f, At.z - 16);
    return offices;
}

Model Ground() {
    constexpr float Size = 1600, Flat = 420;
    const auto height = [](Vec2 p) {
        const float distance = std::max(std::abs(p.x - 40), std::abs(p.y - 40));
        const float rise = std::clamp((distance - Flat) / 200, 0.0f, 1.0f);
        return rise * (6 * std::sin(p.x / 110) * std::cos(p.y / 150) + 8) - 0.05f;
    };
    Model ground = Terrain({Size, Size}, 64, height, -4, Grass).As(Surroundings);
    // The site's hard standing, and the roads the visitor walks along.
    ground += Box({460, 0.06f, 440}, Gravel.Shade(1.05f)).At(60, -0.05f, 70).As(Surroundings);
    Model roads = Box({400, 0.1f, RoadWidth}, Asphalt).At(60, -0.04f, MainRoadZ);
    roads += Box({RoadWidth, 0.1f, 180}, Asphalt).At(-45, -0.04f, MainRoadZ - 90 - RoadWidth / 2);
    roads += Box({RoadWidth, 0.1f, 180}, Asphalt).At(-62, -0.04f, MainRoadZ + 90 + RoadWidth / 2);
    ground += roads.As(Surroundings | Walkable);
    return ground;
}

}  // namespace

// A pressurised-water power station of one unit: containment, turbine hall, two natural-draught
// cooling towers, pump house, vent stack, step-up transformers and switchyard.
ORVANTA_MODEL(pwr_npp) {
    Model site = Containment() + AuxiliaryBuildings() + TurbineHall() + VentStack() + PumpHouse();
    Model towers = CoolingTower({}).At(LeftTower);
    towers += CoolingTower({}).At(RightTower);
    site += towers;
    site += GridConnection({.firstTransformer = HallStart + HallLength - 22,
                            .hallFront = -HallHalfDepth - 10,
                            .transformerZ = TransformerZ,
                            .switchyard = SwitchyardAt});
    site += Offices();
    site += Ground();
    return site;
}

}  // namespace Modeller
