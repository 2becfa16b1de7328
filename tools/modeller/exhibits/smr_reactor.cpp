#include "modeller/kit/extrusion.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/integral_reactor_module.h"
#include "modeller/machines/wall_walkway.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// The module stands in a dry bay of its reactor building, the pool drained for the visit.
constexpr float HallHalfWidth = 12, HallBack = 10, HallFront = -18, HallHeight = 27;
constexpr float WalkwayTop = 15.5f, WalkwayEnd = 2.2f, WalkwayZ = -6.0f, WalkwayWidth = 1.6f;

/// The steam and feedwater lines, from where they leave the containment out through the wall.
Model Lines(const Model& module) {
    Model lines;
    for (const char* end :
         {"main_steam_end", "main_steam_end_2", "feedwater_end", "feedwater_end_2"}) {
        const Vec3 from = module.Find(end)->pose.position;
        const bool steam = std::string_view{end}.starts_with("main_steam");
        const Material water = steam ? Steam : ColdWater;
        const float radius = steam ? 0.15f : 0.1f;
        // A valve just outside the containment, then the line to the wall; both belong to the
        // bay, so the table shows the module alone.
        lines += Box({0.45f, 0.5f, 0.45f}, RedPaint).At(from - Vec3{0.25f, 0.25f, 0});
        lines += Pipe({from, {-HallHalfWidth - 0.2f, from.y, from.z}}, radius, water, 16);
    }
    return lines.As(Surroundings);
}

Model Hall() {
    const float width = HallHalfWidth * 2, depth = HallBack - HallFront;
    const float middle = (HallBack + HallFront) / 2;
    Model floor = Box({width, 0.3f, depth}, DarkConcrete).At(0, -0.3f, middle);
    // The bay's walls are lined with steel, as a reactor pool is.
    Model walls = Box({width, HallHeight, 0.5f}, Stainless.Shade(0.9f)).At(0, 0, HallBack + 0.25f);
    walls += Box({width, HallHeight, 0.5f}, Plaster).At(0, 0, HallFront - 0.25f);
    // The side walls run past the end walls' outer faces, so that no crack opens at the corners.
    for (const float side : {-1.0f, 1.0f}) {
        walls += Box({0.5f, HallHeight, depth + 1}, Plaster)
                     .At(side * (HallHalfWidth + 0.25f), 0, middle);
        for (float z = HallFront + 5; z < HallBack - 1; z += 7) {
            walls += Box({0.3f, 0.4f, 1.4f}, Lamplight)
                         .At(side * (HallHalfWidth - 0.15f), HallHeight - 5, z);
        }
    }
    // A door at the floor shows the bay's size.
    walls += Box({1.0f, 2.1f, 0.1f}, DarkPaint).At(-6, 0, HallBack - 0.02f);
    // The ceiling closes the hall, so that no sky shows above its walls.
    walls += Box({width + 1, 0.5f, depth + 1}, Plaster.Shade(0.9f)).At(0, HallHeight, middle);
    return floor.As(Walkable | Surroundings) + walls.As(Surroundings);
}

}  // namespace

// An integral small modular reactor, its containment and reactor vessel cut open at the front
// right to show the core, riser, helical steam generator, pressuriser and rod drives.
ORVANTA_MODEL(smr_reactor) {
    const Model module = IntegralReactorModule({});
    Model reactor = module.Cut(FrontQuarter({0, 0, 0}));
    reactor += Lines(module) +
               WallWalkway({.wall = HallHalfWidth,
                            .end = WalkwayEnd,
                            .top = WalkwayTop,
                            .z = WalkwayZ,
                            .width = WalkwayWidth,
                            .bracket = {1.2f, 0.8f, 0.2f}}) +
               Hall();
    reactor.Anchor("walkway_end", {WalkwayEnd + 0.7f, WalkwayTop, WalkwayZ});
    reactor.Anchor("core_view", {2.2f, 0, -3.2f});
    return reactor;
}

}  // namespace Modeller
