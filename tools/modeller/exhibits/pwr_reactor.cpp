#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/pwr_vessel.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// The vessel of a four-loop pressurised-water reactor on a stand in a hall, its front right
// quarter cut away; a gallery behind it, above the head, looks across at the drives.
constexpr float StandHeight = 1.2f;
constexpr float HallLeft = -16, HallRight = 16, HallFront = -26, HallBack = 12, HallHeight = 25;
constexpr float GalleryTop = 15.5f;  ///< Above the head, level with the drives' coils.
constexpr float GalleryInner = 3.4f, GalleryOuter = 6.0f;  ///< Behind the vessel, along x.
constexpr float GalleryLeft = -4.5f, GalleryRight = 4.5f;
constexpr float RailHeight = 1.1f;
constexpr float CutOffAxis = 0.02f;

Model Stand() {
    Model stand = Tube(1.45f, 1.25f, StandHeight + 0.5f, GreyPaint);
    stand += Cylinder(2.0f, 0.15f, DarkSteel);
    stand.Anchor("stand", {-1.0f, 0.8f, -1.0f});
    return stand;
}

/// A steel gallery on posts behind the vessel, with railings on both long sides and its ends.
Model Gallery() {
    const float depth = GalleryOuter - GalleryInner, length = GalleryRight - GalleryLeft;
    const float middleZ = (GalleryInner + GalleryOuter) / 2;
    const float middleX = (GalleryLeft + GalleryRight) / 2;
    Model gallery;
    gallery +=
        Box({length, 0.1f, depth}, Steel).At(middleX, GalleryTop - 0.1f, middleZ).As(Walkable);
    gallery += Box({length, 0.3f, depth}, GreyPaint).At(middleX, GalleryTop - 0.4f, middleZ);
    for (const float z : {GalleryInner + 0.2f, GalleryOuter - 0.2f}) {
        for (const float x : {GalleryLeft + 0.2f, GalleryRight - 0.2f})
            gallery += Box({0.25f, GalleryTop - 0.4f, 0.25f}, GreyPaint).At(x, 0, z);
    }
    for (const float z : {GalleryInner + 0.05f, GalleryOuter - 0.05f}) {
        for (float x = GalleryLeft + 0.1f; x <= GalleryRight; x += 1.5f)
            gallery += Box({0.05f, RailHeight, 0.05f}, SafetyYellow).At(x, GalleryTop, z);
        gallery +=
            Box({length, 0.06f, 0.06f}, SafetyYellow).At(middleX, GalleryTop + RailHeight, z);
        gallery += Box({length, 0.04f, 0.04f}, SafetyYellow).At(middleX, GalleryTop + 0.5f, z);
    }
    for (const float x : {GalleryLeft + 0.05f, GalleryRight - 0.05f}) {
        gallery += Box({0.06f, 0.06f, depth}, SafetyYellow).At(x, GalleryTop + RailHeight, middleZ);
    }
    gallery.Anchor("gallery_floor", {-1.5f, GalleryTop, middleZ}, 180);
    return gallery.As(Surroundings);
}

Model Hall() {
    const float width = HallRight - HallLeft, depth = HallBack - HallFront;
    const float middleX = (HallLeft + HallRight) / 2, middleZ = (HallBack + HallFront) / 2;
    Model floor = Box({width, 0.3f, depth}, DarkConcrete).At(middleX, -0.3f, middleZ);
    Model walls = Box({width, HallHeight, 0.5f}, Plaster).At(middleX, 0, HallBack + 0.25f);
    walls += Box({width, HallHeight, 0.5f}, Plaster).At(middleX, 0, HallFront - 0.25f);
    // The side walls run past the end walls' outer faces, so that no crack opens at the corners.
    for (const float x : {HallLeft - 0.25f, HallRight + 0.25f})
        walls += Box({0.5f, HallHeight, depth + 1}, Plaster).At(x, 0, middleZ);
    // A dado of darker paint, and lamps high on the side walls.
    walls += Box({width, 1.2f, 0.05f}, GreyPaint).At(middleX, 0, HallBack - 0.02f);
    for (const float x : {HallLeft + 0.15f, HallRight - 0.15f}) {
        for (float z = HallFront + 4; z < HallBack; z += 7)
            walls += Box({0.3f, 0.4f, 2.0f}, Lamplight).At(x, HallHeight - 5, z);
    }
    walls +=
        Box({width + 1, 0.5f, depth + 1}, Plaster.Shade(0.9f)).At(middleX, HallHeight, middleZ);
    return floor.As(Surroundings | Walkable) + walls.As(Surroundings);
}

}  // namespace

// A pressurised-water reactor's vessel, cut open at the front right to show its internals.
ORVANTA_MODEL(pwr_reactor) {
    Model reactor = PwrVessel({}).At(0, StandHeight, 0) + Stand();
    // The planes stand a little off the axis, where the core's middle row and the seams of
    // everything turned about it lie; a cut through them would leave slivers with no facing.
    reactor = reactor.Cut(FrontQuarter({CutOffAxis, 0, -CutOffAxis}));
    reactor += Gallery() + Hall();
    return reactor;
}

}  // namespace Modeller
