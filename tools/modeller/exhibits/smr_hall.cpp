#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/hall_roof.h"
#include "modeller/machines/integral_reactor_module.h"
#include "modeller/machines/railing.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// The reactor building of six modules. The operating floor is at 0; the pool is sunk into it,
// along x: the spent-fuel pool at the left, six module bays, the refuelling area at the right.
// Visitors walk the floor in front of the pool (-z).
constexpr float PoolFront = -7, PoolBack = 7, PoolLeft = -38, PoolRight = 38;
constexpr float PoolFloor = -26, WaterLevel = -0.6f;
constexpr float SpentFuelEnd = -24, BaysEnd = 24;  ///< The x where each part of the pool ends.
constexpr float SpentFuelFloor = -12;
constexpr int Modules = 6;
constexpr float BayWidth = (BaysEnd - SpentFuelEnd) / Modules;
constexpr float BayWallTop = -1.4f,
                BayWallDepth = 2.4f;  ///< The walls that reach in from the back.
constexpr float HallHalfLength = 44, HallFront = -22, HallBack = 22, HallHeight = 34;
constexpr float Wall = 0.5f;
constexpr float CraneRail = 27;
constexpr float RefuelX = 31;
constexpr float Rim = 2, Slab = 0.3f;    ///< The pool's walls' thickness; the floor's slab.
constexpr float Bottom = PoolFloor - 1;  ///< Of the concrete under the pool, and the gallery.
constexpr float OpeningLeft = SpentFuelEnd - 2, OpeningRight = PoolRight - 1, OpeningTop = -2;

constexpr Material FloorConcrete = Concrete;

float BayMiddle(int bay) { return SpentFuelEnd + BayWidth * (static_cast<float>(bay) + 0.5f); }

/// The operating floor round the pool's back and ends, on the concrete that holds it, and the
/// gallery in front of the pool at the depth of its floor, where its front wall is opened; they
/// belong to the hall.
Model Floors() {
    const float length = 2 * HallHalfLength, depth = -Bottom;
    const float left = PoolLeft - Rim, right = PoolRight + Rim;
    const float front = PoolFront - Rim, back = PoolBack + Rim;
    Model floors = Box({length, depth - Slab, HallBack - back}, FloorConcrete, 0)
                       .At(0, Bottom, (back + HallBack) / 2);
    floors += Box({length, Slab, HallBack - back}, FloorConcrete, 0)
                  .At(0, -Slab, (back + HallBack) / 2)
                  .As(Walkable);
    for (const auto& [from, to] :
         {std::pair{-HallHalfLength, left}, std::pair{right, HallHalfLength}}) {
        floors += Box({to - from, depth - Slab, back - front}, FloorConcrete, 0)
                      .At((from + to) / 2, Bottom, (front + back) / 2);
        floors += Box({to - from, Slab, back - front}, FloorConcrete, 0)
                      .At((from + to) / 2, -Slab, (front + back) / 2)
                      .As(Walkable);
    }
    floors += Box({length, Slab, front - HallFront}, FloorConcrete, 0)
                  .At(0, Bottom, (front + HallFront) / 2)
                  .As(Walkable);
    return floors.As(Surroundings);
}

/// The pool: its walls and floor, the spent-fuel pool's raised floor and the walls inside it.
Model Pool() {
    const float depth = -PoolFloor + 1, width = PoolBack - PoolFront;
    const float length = PoolRight - PoolLeft + 2 * Rim;
    // The front wall is opened from the gallery, so that the modules show whole in the water.
    const Bounds opening{{OpeningLeft, PoolFloor, PoolFront - 2 * Rim},
                         {OpeningRight, OpeningTop, PoolFront + 1}};
    Model pool = Box({length, depth, Rim}, FloorConcrete, 0)
                     .At(0, -depth, PoolFront - Rim / 2)
                     .Cut(BoxRegion(opening));
    // Visitors stand on the other walls' tops, at the railing.
    pool +=
        Box({length, depth, Rim}, FloorConcrete, 0).At(0, -depth, PoolBack + Rim / 2).As(Walkable);
    for (const float x : {PoolLeft - Rim / 2, PoolRight + Rim / 2})
        pool += Box({Rim, depth, width}, FloorConcrete, 0).At(x, -depth, 0).As(Walkable);
    pool += Box({PoolRight - PoolLeft, 1, width}, Concrete, 0).At(0, PoolFloor - 1, 0);
    pool += Box({SpentFuelEnd - PoolLeft, SpentFuelFloor - PoolFloor, width}, Concrete, 0)
                .At((PoolLeft + SpentFuelEnd) / 2, PoolFloor, 0);
    // A wall with a gate in it keeps the spent-fuel pool apart; the bays' walls reach in from the
    // back between the modules.
    constexpr float Gate = 3;
    pool +=
        Box({1, SpentFuelFloor - PoolFloor, width}, Concrete).At(SpentFuelEnd + 0.5f, PoolFloor, 0);
    pool += Box({1, BayWallTop - SpentFuelFloor, width - Gate}, Concrete)
                .At(SpentFuelEnd + 0.5f, SpentFuelFloor - 0.01f, (PoolFront + Gate + PoolBack) / 2);
    for (int bay = 1; bay < Modules; ++bay) {
        pool += Box({0.8f, BayWallTop - PoolFloor, BayWallDepth}, Concrete)
                    .At(SpentFuelEnd + BayWidth * static_cast<float>(bay), PoolFloor,
                        PoolBack - BayWallDepth / 2);
    }
    return pool;
}

/// The water, one clear body over the whole pool.
Model Water() {
    Model water =
        Box({PoolRight - PoolLeft - 0.02f, WaterLevel - PoolFloor, PoolBack - PoolFront - 0.02f},
            ClearWater, 0)
            .At(0, PoolFloor, 0);
    return water.As(NoCollision);
}

/// The racks of the spent-fuel pool, the spent assemblies' tops showing yellow in their cells.
Model FuelRacks() {
    Model racks;
    constexpr float Cell = 0.25f, RackHeight = 4.5f;
    constexpr int Across = 8;
    const float rack = Cell * Across;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 4; ++j) {
            const Vec3 at{PoolLeft + 2.5f + (rack + 0.4f) * static_cast<float>(i), SpentFuelFloor,
                          PoolFront + 2.5f + (rack + 0.4f) * static_cast<float>(j)};
            racks += Box({rack, RackHeight, rack}, DarkSteel, 0.02f).At(at);
            racks +=
                Box({rack - 0.2f, 0.1f, rack - 0.2f}, Fuel, 0.01f).At(at + Vec3{0, RackHeight, 0});
        }
    }
    racks.Anchor("spent_fuel_pool", {PoolLeft + 7, SpentFuelFloor + 4.6f, PoolFront + 5});
    return racks;
}

/// A module's containment alone, as a lathe: unseen, it stops rays in place of the module's
/// thousands of parts, which no visitor reaches; with few faces it stands for the module on the
/// table, and with its flanges, skirt and lugs for a closed module in the water.
Model StandIn(Vec3 at, float height, Roles roles, int segments = 20) {
    const float r = IntegralReactorModuleShape{}.containmentRadius;
    constexpr float Head = 1.3f;
    std::vector<Vec2> profile{{0, 0}};
    constexpr int HeadSteps = 4;
    for (int step = 0; step <= HeadSteps; ++step) {
        const float angle = Pi / 2 * static_cast<float>(step) / HeadSteps;
        profile.push_back({r * std::sin(angle), Head * (1 - std::cos(angle))});
    }
    for (int step = 0; step <= HeadSteps; ++step) {
        const float angle = Pi / 2 * static_cast<float>(step) / HeadSteps;
        profile.push_back({r * std::cos(angle), height - Head * (1 - std::sin(angle))});
    }
    profile.back().x = 0;
    return Lathe(profile, Steel, segments).At(at).As(roles);
}

Model ClosedModule(Vec3 at) {
    const IntegralReactorModuleShape shape;
    const float r = shape.containmentRadius, height = shape.height;
    constexpr int Segments = 48;
    Model module = StandIn({0, 0, 0}, height, 0, Segments);
    for (const float flange : {9.9f, height - 1.3f - 0.45f})
        module += Tube(r + 0.22f, r - 0.05f, 0.4f, Steel, -1, Segments).At(0, flange, 0);
    module += Tube(1.75f, 1.62f, 0.75f, DarkSteel, -1, 24);
    for (const float yaw : {0.0f, 120.0f, 240.0f})
        module += Box({0.12f, 0.7f, 0.5f}, DarkSteel).At(0, height - 0.55f, 0.9f).TurnY(yaw + 30);
    return module.At(at);
}

/// Each module stands on the pool's floor in its bay, its lines going back to the bay's wall.
Model ModulesInBays() {
    const IntegralReactorModuleShape shape;
    const Model module = IntegralReactorModule(shape).TurnY(90);
    Model modules;
    for (int bay = 0; bay < Modules; ++bay) {
        const Vec3 at{BayMiddle(bay), PoolFloor, 0};
        // The module that the flag leads into is drawn whole; the others show only their
        // outside, and their lines start inside it.
        const bool whole = bay == 1;
        Model placed = whole ? module.At(at).Frozen() : ClosedModule(at);
        for (const char* end :
             {"main_steam_end", "main_steam_end_2", "feedwater_end", "feedwater_end_2"}) {
            Vec3 from = module.Find(end)->pose.position + at;
            if (!whole) from += Engine::Normalized(Vec3{at.x - from.x, 0, at.z - from.z});
            const bool steam = std::string_view{end}.starts_with("main_steam");
            placed += Pipe({from, {from.x, from.y, PoolBack + 0.2f}}, steam ? 0.15f : 0.1f,
                           steam ? Steam : ColdWater, 12);
        }
        modules += placed.As(NoCollision | Detail);
        modules += StandIn(at, shape.height, Unseen) + StandIn(at, shape.height, TableOnly);
    }
    modules.Anchor("module", {BayMiddle(1), PoolFloor + 12, -shape.containmentRadius - 0.01f});
    return modules;
}

/// A module in the refuelling area, its upper containment and vessel head lifted off and set on
/// their stands, as when the fuel is changed.
Model Refuelling() {
    const Model module = IntegralReactorModule({}).Frozen().TurnY(90);
    const Vec3 at{RefuelX, PoolFloor, -1.5f};
    constexpr float Split = 17.2f;
    Model area = module.Within(HalfSpace({0, Split, 0}, {0, -1, 0})).At(at);
    constexpr float Stand = 2.6f, StandZ = 3.5f, Sink = 0.02f;
    area += module.Cut(HalfSpace({0, Split, 0}, {0, -1, 0}))
                .At(at.x, PoolFloor - Split + Stand - Sink, StandZ);
    // The ring that the upper part rests on.
    area += Tube(2.35f, 2.0f, Stand, SafetyYellow).At(at.x, PoolFloor, StandZ);
    area = area.As(NoCollision | Detail);
    area += StandIn(at, Split, Unseen) + StandIn(at, Split, TableOnly);
    area.Anchor("refuelling_area", at + Vec3{0, Split, -2.3f});
    return area;
}

/// The bridge crane that lifts the modules, on rails along the hall's long walls.
Model Crane() {
    constexpr float Span = HallBack - HallFront - 1.2f;
    Model bridge;
    for (const float x : {-1.6f, 1.6f})
        bridge += Box({1.0f, 2.4f, Span}, SafetyYellow).At(x, CraneRail + 0.6f, 0);
    for (const float z : {-Span / 2 + 0.8f, Span / 2 - 0.8f})
        bridge += Box({5.2f, 1.4f, 1.6f}, SafetyYellow.Shade(0.9f)).At(0, CraneRail, z);
    // The trolley over the pool, its hoist and the hook block that hangs from it.
    bridge += Box({4.6f, 1.8f, 4}, SafetyYellow.Shade(0.95f)).At(0, CraneRail + 3.0f, 0);
    bridge += Cylinder(0.7f, 3.0f, DarkSteel).AlongX().At(-1.5f, CraneRail + 3.9f, 0);
    for (const float x : {-0.4f, 0.4f})
        bridge += Cylinder(0.03f, 8.0f, Steel, 0, 6).At(x, CraneRail - 5.0f, 0);
    bridge += Box({1.4f, 1.2f, 0.8f}, DarkPaint).At(0, CraneRail - 6.2f, 0);
    bridge += Lathe({{0, 0}, {0.25f, 0}, {0.25f, 0.2f}, {0.1f, 0.8f}, {0, 0.8f}}, DarkSteel, 16)
                  .At(0, CraneRail - 7.0f, 0);
    Model crane =
        bridge.At(BayMiddle(3), 0, 0).Moving("crane_bridge", {BayMiddle(3), CraneRail, 0});
    // The rails on their brackets along both walls; the bridge's end trucks run on their tops.
    for (const float z : {HallFront + 0.6f, HallBack - 0.6f}) {
        crane += Box({2 * HallHalfLength, 0.4f, 0.6f}, DarkSteel).At(0, CraneRail - 0.4f, z);
        crane += Box({2 * HallHalfLength, 0.9f, 1.2f}, Concrete.Shade(0.85f))
                     .At(0, CraneRail - 1.3f, z + (z < 0 ? -0.3f : 0.3f));
    }
    // On the rail, which stands still while the bridge runs.
    crane = crane.As(Surroundings);
    crane.Anchor("crane", {BayMiddle(3), CraneRail - 0.2f, HallFront + 0.3f});
    return crane;
}

Model Hall() {
    const float length = 2 * HallHalfLength + 2 * Wall;
    Model walls;
    const float height = HallHeight - Bottom;
    for (const float z : {HallFront - Wall / 2, HallBack + Wall / 2})
        walls += Box({length, height, Wall}, Plaster).At(0, Bottom, z);
    for (const float x : {-HallHalfLength - Wall / 2, HallHalfLength + Wall / 2})
        walls += Box({Wall, height, HallBack - HallFront}, Plaster).At(x, Bottom, 0);
    // Doors show the hall's size: one onto the gallery, one onto the operating floor, and the big
    // one by which the modules come in.
    const float gallery = Bottom + Slab;
    walls += Box({1.0f, 2.1f, 0.1f}, DarkPaint).At(-30, gallery, HallFront + 0.02f);
    walls += Box({1.0f, 2.1f, 0.1f}, DarkPaint).At(-30, 0, HallBack - 0.02f);
    walls += Box({0.1f, 8.0f, 6.0f}, GreyPaint).At(HallHalfLength - 0.02f, 0, 4);
    walls += Box({2 * HallHalfLength, 1.0f, 0.06f}, GreyPaint).At(0, gallery, HallFront + 0.03f);
    for (float x = -HallHalfLength + 6; x < HallHalfLength; x += 11) {
        for (const float z : {HallFront + 0.15f, HallBack - 0.15f})
            walls += Box({1.8f, 0.4f, 0.3f}, Lamplight).At(x, CraneRail - 6, z);
        walls += Box({1.8f, 0.4f, 0.3f}, Lamplight).At(x, gallery + 9, HallFront + 0.15f);
    }
    walls += HallRoof({.halfWidth = HallHalfLength,
                       .back = HallBack,
                       .front = HallFront,
                       .height = HallHeight,
                       .wall = Wall,
                       .lampSpacing = 11});
    // Railings round the pool's edge and along the operating floor's drop to the gallery.
    constexpr float In = 0.3f;
    const float edge = PoolFront - Rim + In;
    walls += Railing({{-HallHalfLength, 0, edge},
                      {PoolLeft - In, 0, edge},
                      {PoolLeft - In, 0, PoolBack + In},
                      {PoolRight + In, 0, PoolBack + In},
                      {PoolRight + In, 0, edge},
                      {HallHalfLength, 0, edge}});
    return walls.As(Surroundings);
}

}  // namespace

// The reactor building of a small modular plant: six integral modules in one shared pool, each
// in its bay, the refuelling area, the spent-fuel pool and the crane over them all.
ORVANTA_MODEL(smr_hall) {
    Model hall = Floors() + Pool() + Water() + FuelRacks() + ModulesInBays() + Refuelling() +
                 Crane() + Hall();
    // On the water's face where the pool's wall is opened, between two modules.
    hall.Anchor("pool", {SpentFuelEnd + 4 * BayWidth, -6, PoolFront + 0.02f});
    hall.Anchor("bay_wall", {SpentFuelEnd + 2 * BayWidth, BayWallTop, PoolBack - BayWallDepth});
    return hall;
}

}  // namespace Modeller
