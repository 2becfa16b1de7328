#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/railing.h"
#include "modeller/machines/square_hall.h"
#include "modeller/machines/tokamak.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// The machine stands on the cryostat's base in its hall; the floor is at 0.
constexpr float BaseRadius = 14, BaseTop = 1.2f;
/// Inside this the base is under the machine, where no visitor goes.
constexpr float BaseWalkFrom = 12.2f;
constexpr float HallHalf = 28, HallHeight = 26, Wall = 0.4f;
constexpr float FrontFloor = -15;  ///< Visitors walk the hall's floor in front of this.
constexpr float BalconyTop = 10, BalconyDepth = 3, BalconyHalfWidth = 6;
/// The stairs from the hall's floor up onto the base, at the front left.
constexpr float StairsX = -6;

Vec3 AtYaw(float radius, float yaw, float height) {
    return {radius * std::sin(Radians(yaw)), height, radius * std::cos(Radians(yaw))};
}

/// The cryostat's base: the machine stands on its middle, visitors on its rim. Steps lead up.
Model Base() {
    Model base = Cylinder(BaseWalkFrom, BaseTop, GreyPaint);
    base += Tube(BaseRadius, BaseWalkFrom - 0.01f, BaseTop, GreyPaint).As(Walkable);
    // A railing round the rim, open where the stairs come up.
    const float stairsYaw = std::atan2(StairsX, -BaseRadius) * 180 / Pi + 360;
    std::vector<Vec3> rim;
    for (float yaw = stairsYaw + 4; yaw <= stairsYaw + 356; yaw += 4)
        rim.push_back(AtYaw(BaseRadius - 0.15f, yaw, BaseTop));
    base += Railing(rim);
    constexpr int Steps = 8;
    constexpr float Rise = BaseTop / Steps, Tread = 0.3f;
    const float edge = -std::sqrt(BaseRadius * BaseRadius - StairsX * StairsX);
    for (int step = 1; step < Steps; ++step) {
        const float depth = Tread * static_cast<float>(Steps - step) + 0.3f;
        base += Box({1.6f, Rise * static_cast<float>(step), depth}, DarkSteel)
                    .At(StairsX, 0, edge - depth / 2 + 0.3f)
                    .As(Walkable);
    }
    return base;
}

/// The hall: floor, walls with lamps, a roof, a door, and a balcony on the front wall at the
/// midplane.
Model Hall() {
    Model hall = SquareHall({.half = HallHalf,
                             .height = HallHeight,
                             .wall = Wall,
                             .frontFloor = FrontFloor,
                             .lampSpacing = 9});
    Model walls;
    for (const float floor : {0.0f, BalconyTop}) {
        walls += Box({1.0f, 2.1f, 0.1f}, DarkPaint).At(-BalconyHalfWidth + 1.5f, floor, -HallHalf);
        walls += Box({0.12f, 0.04f, 0.08f}, Steel)
                     .At(-BalconyHalfWidth + 1.85f, floor + 1.0f, -HallHalf - 0.05f);
    }
    for (float along = -HallHalf + 5; along < HallHalf; along += 9) {
        const float high = HallHeight - 3;
        walls += Box({3.0f, 0.3f, 0.3f}, Lamplight).At(along, high, HallHalf - 0.15f);
        walls += Box({3.0f, 0.3f, 0.3f}, Lamplight).At(along, high, -HallHalf + 0.15f);
        walls += Box({0.3f, 0.3f, 3.0f}, Lamplight).At(-HallHalf + 0.15f, high, along);
        walls += Box({0.3f, 0.3f, 3.0f}, Lamplight).At(HallHalf - 0.15f, high, along);
    }
    hall += walls.As(Surroundings);
    // The balcony, carried on two brackets from the wall.
    const float front = -HallHalf + BalconyDepth;
    Model balcony = Box({2 * BalconyHalfWidth, 0.25f, BalconyDepth}, DarkSteel)
                        .At(0, BalconyTop - 0.25f, -HallHalf + BalconyDepth / 2)
                        .As(Walkable);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (BalconyHalfWidth - 1);
        balcony += Strut({x, BalconyTop - 2.5f, -HallHalf}, {x, BalconyTop - 0.25f, front - 0.2f},
                         0.2f, DarkSteel);
    }
    balcony += Railing({{-BalconyHalfWidth + 0.1f, BalconyTop, -HallHalf},
                        {-BalconyHalfWidth + 0.1f, BalconyTop, front - 0.1f},
                        {BalconyHalfWidth - 0.1f, BalconyTop, front - 0.1f},
                        {BalconyHalfWidth - 0.1f, BalconyTop, -HallHalf}});
    hall += balcony.As(Surroundings);
    return hall;
}

}  // namespace

// A tokamak in its hall, a quarter cut away at the front right so that the plasma shows whole
// inside its vessel, and the coils, blanket and divertor in section.
ORVANTA_MODEL(tokamak_reactor) {
    const TokamakShape fine;
    TokamakShape coarse;
    coarse.around = 32;
    coarse.sectionSteps = 24;
    coarse.coilSteps = 8;
    const float midplane = BaseTop + TokamakFootDepth(fine);
    // Just off the axes, on which the parts stand, so that the cut meets no edge end-on.
    constexpr float Off = 0.005f;
    const Region cut = FrontQuarter({Off, 0, -Off});
    // At full size the fine machine; the table gets a coarser one of the same parts.
    Model reactor = Tokamak(fine).At(0, midplane, 0).Cut(cut).As(Detail);
    reactor += Tokamak(coarse).Frozen().At(0, midplane, 0).Cut(cut).As(TableOnly);
    reactor += TokamakPlasma(fine).At(0, midplane, 0).As(Detail);
    reactor += TokamakPlasma(coarse).At(0, midplane, 0).As(TableOnly);
    reactor += Base() + Hall();

    // Flags on the faces that the cut lays open: the right-hand one at z = 0, the front one at
    // x = 0, and on the plasma's outer side where the cut opens it to view.
    const auto right = [&](float degrees, float offset) {
        const Vec2 at = TokamakSectionPoint(fine, degrees, offset);
        return Vec3{at.x, midplane + at.y, 0};
    };
    const auto front = [&](float degrees, float offset) {
        const Vec2 at = TokamakSectionPoint(fine, degrees, offset);
        return Vec3{0, midplane + at.y, -at.x};
    };
    reactor.Anchor("plasma", AtYaw(fine.majorRadius + fine.minorRadius, 135, midplane), 135);
    reactor.Anchor("blanket", right(60, 0.3f));
    reactor.Anchor("vacuum_vessel", front(35, 1.03f), 90);
    reactor.Anchor("divertor", front(-90, 1.4f), 90);
    // The coil straight ahead, which the cut halves: its face is open to the hall and the balcony,
    // where a coil standing whole would be seen only through the others.
    reactor.Anchor("toroidal_coil", {Off, midplane, -(TokamakCoilOuterRadius(fine) - 0.3f)}, 90);
    return reactor;
}

}  // namespace Modeller
