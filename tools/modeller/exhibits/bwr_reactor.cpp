#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/boiling_water_vessel.h"
#include "modeller/machines/wall_walkway.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// The vessel stands on a concrete pedestal in the drywell; the drives hang into the room below.
constexpr float VesselBase = 6.0f;
constexpr float PedestalOuter = 6.6f, PedestalInner = 3.0f;
constexpr float HallHalfWidth = 18, HallBack = 16, HallFront = -22, HallHeight = 31;
constexpr float FeedwaterHeight = 13.4f, SteamNozzleHeight = 16.4f;  // above the vessel's base
constexpr float WalkwayTop = 15.5f, WalkwayEnd = 3.2f, WalkwayZ = -5.0f, WalkwayWidth = 1.6f;

Model Pedestal() {
    Model pedestal = Tube(PedestalOuter, PedestalInner, VesselBase, Concrete);
    // The support skirt, welded to the bottom head and bolted to the pedestal's top.
    pedestal += Tube(3.3f, 3.17f, 1.3f, DarkSteel).At(0, VesselBase, 0);
    pedestal += Tube(3.5f, 3.05f, 0.15f, DarkSteel).At(0, VesselBase, 0);
    return pedestal;
}

/// A line from a nozzle out along x through the hall's side wall; past `Table` metres from the
/// axis it belongs to the hall.
Model Line(Vec3 nozzle, float radius, Material material) {
    constexpr float Table = 7;
    const float side = nozzle.x < 0 ? -1.0f : 1.0f;
    const Vec3 near{side * Table, nozzle.y, nozzle.z};
    Model line = Pipe({nozzle, near}, radius, material);
    line += Pipe({near, {side * (HallHalfWidth + 0.2f), nozzle.y, nozzle.z}}, radius, material)
                .As(Surroundings);
    return line;
}

/// Steam and feedwater lines from the nozzles out through the hall's side walls.
Model Lines() {
    Model lines;
    const float ro = BoilingWaterVesselShape{}.innerRadius + BoilingWaterVesselShape{}.wall;
    for (const float yaw : {240.0f, 260.0f, 280.0f, 300.0f})
        lines += Line(AroundAxis(yaw, ro + 0.4f, VesselBase + SteamNozzleHeight), 0.3f, Steam);
    for (const float yaw : {45.0f, 225.0f, 315.0f})
        lines += Line(AroundAxis(yaw, ro + 0.4f, VesselBase + FeedwaterHeight), 0.13f, ColdWater);
    return lines;
}

Model Hall() {
    const float width = HallHalfWidth * 2, depth = HallBack - HallFront;
    const float middle = (HallBack + HallFront) / 2;
    Model hall =
        Box({width, 0.3f, depth}, DarkConcrete).At(0, -0.3f, middle).As(Walkable | Surroundings);
    Model walls = Box({width, HallHeight, 0.5f}, Plaster).At(0, 0, HallBack + 0.25f);
    walls += Box({width, HallHeight, 0.5f}, Plaster).At(0, 0, HallFront - 0.25f);
    // The side walls run past the end walls' outer faces, so that no crack opens at the corners.
    for (const float side : {-1.0f, 1.0f}) {
        walls += Box({0.5f, HallHeight, depth + 1}, Plaster)
                     .At(side * (HallHalfWidth + 0.25f), 0, middle);
        // Lamps high on the side walls light the vessel from both sides.
        for (float z = HallFront + 6; z < HallBack - 2; z += 9) {
            walls += Box({0.3f, 0.4f, 1.6f}, Lamplight)
                         .At(side * (HallHalfWidth - 0.15f), HallHeight - 6, z);
        }
    }
    // A painted band at the height of a person makes the walls' size plain.
    walls += Box({width, 1.2f, 0.05f}, GreyPaint).At(0, 0, HallBack - 0.02f);
    // The ceiling closes the hall, so that no sky shows above its walls.
    walls += Box({width + 1, 0.5f, depth + 1}, Plaster.Shade(0.9f)).At(0, HallHeight, middle);
    hall += walls.As(Surroundings);
    return hall;
}

}  // namespace

// A boiling-water reactor's pressure vessel in its hall, its front right quarter cut away to show
// the core, shroud, jet pumps, separators and dryer, and the control-rod drives from below.
ORVANTA_MODEL(bwr_reactor) {
    Model reactor = BoilingWaterVessel({}).At(0, VesselBase, 0) + Pedestal();
    reactor = reactor.Cut(FrontQuarter({0, 0, 0}));
    reactor += Lines() +
               WallWalkway({.wall = HallHalfWidth,
                            .end = WalkwayEnd,
                            .top = WalkwayTop,
                            .z = WalkwayZ,
                            .width = WalkwayWidth,
                            .bracket = {1.4f, 1.0f, 0.25f}}) +
               Hall();
    reactor.Anchor("below_vessel", {1.3f, 0, -1.3f});
    reactor.Anchor("walkway_end", {WalkwayEnd + 0.7f, WalkwayTop, WalkwayZ});
    return reactor;
}

}  // namespace Modeller
