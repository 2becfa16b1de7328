#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/railing.h"
#include "modeller/machines/square_hall.h"
#include "modeller/machines/stellarator.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// The machine stands on feet in its hall, the floor at 0. The cryostat's front right half is
// taken away to show the coils, and in one wedge of that the coils too and the vessel's wall, so
// that the plasma and the divertor show.
constexpr float FootHeight = 0.6f;
constexpr float HallHalf = 16, HallHeight = 12, FrontFloor = -9.6f;
constexpr float CryostatOpenFrom = 45, CryostatOpenTo = 225;  ///< Half of it, in degrees of yaw.
// The vessel's cut ends in the middle of a divertor unit, so that its tiles show in section.
constexpr float VesselOpenFrom = 100, VesselOpenTo = 216;
constexpr float BalconyTop = 5.5f, BalconyDepth = 3, BalconyHalfWidth = 5;
constexpr int FootCount = 10;

float Midplane(const StellaratorShape& shape) {
    return FootHeight + shape.cryostatHalfHeight + shape.cryostatWall;
}

Model Feet(const StellaratorShape& shape) {
    Model feet;
    const float radius = (shape.cryostatInner + shape.cryostatOuter) / 2 + 1;
    for (int foot = 0; foot < FootCount; ++foot) {
        const float yaw = 360.0f * (static_cast<float>(foot) + 0.5f) / FootCount;
        feet += Box({0.9f, FootHeight + 0.05f, 1.4f}, DarkSteel).At(0, 0, radius).TurnY(yaw);
    }
    return feet;
}

/// A balcony on the front wall, carried on brackets, with the door it is reached by.
Model Balcony() {
    const float back = -HallHalf, front = -HallHalf + BalconyDepth;
    Model balcony = Box({2 * BalconyHalfWidth, 0.25f, BalconyDepth}, DarkSteel)
                        .At(0, BalconyTop - 0.25f, (back + front) / 2)
                        .As(Walkable);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (BalconyHalfWidth - 1);
        balcony += Strut({x, BalconyTop - 2.5f, back}, {x, BalconyTop - 0.25f, front - 0.2f}, 0.2f,
                         DarkSteel);
    }
    balcony += Railing({{-BalconyHalfWidth + 0.1f, BalconyTop, back},
                        {-BalconyHalfWidth + 0.1f, BalconyTop, front - 0.1f},
                        {BalconyHalfWidth - 0.1f, BalconyTop, front - 0.1f},
                        {BalconyHalfWidth - 0.1f, BalconyTop, back}});
    for (const float floor : {0.0f, BalconyTop})
        balcony += Box({1.0f, 2.1f, 0.1f}, DarkPaint).At(-BalconyHalfWidth + 1.5f, floor, back);
    return balcony.As(Surroundings);
}

/// A railing across the hall keeps visitors on the front of the floor.
Model FloorRailing() {
    return Railing({{-HallHalf, 0, FrontFloor + 0.1f}, {HallHalf, 0, FrontFloor + 0.1f}})
        .As(Surroundings);
}

Model Machine(const StellaratorShape& shape, float midplane) {
    // The cryostat's floor stays, with a lip of its walls, so that the coils' struts stand on it.
    constexpr float Lip = 0.15f;
    const float middle = Radians((CryostatOpenFrom + CryostatOpenTo) / 2);
    Region cryostatCut = HalfSpace({0, 0, 0}, {std::sin(middle), 0, std::cos(middle)});
    cryostatCut.push_back(HalfSpace({0, Lip - shape.cryostatHalfHeight, 0}, {0, 1, 0}).front());
    const Region vesselCut = Wedge({0, 0, 0}, VesselOpenFrom, VesselOpenTo);
    Model machine = StellaratorCryostat(shape).Cut(cryostatCut);
    machine += StellaratorVessel(shape).Cut(vesselCut);
    machine += StellaratorCoils(shape, VesselOpenFrom, VesselOpenTo);
    machine += StellaratorPorts(shape, VesselOpenFrom, VesselOpenTo);
    machine += StellaratorPlasma(shape);
    return machine.At(0, midplane, 0);
}

}  // namespace

// A stellarator of five periods in its hall: the twisted plasma, its non-planar coils, the vessel
// with the divertor inside, the ports and the cryostat, opened at the front right.
ORVANTA_MODEL(stellarator_reactor) {
    const StellaratorShape fine;
    StellaratorShape coarse;
    coarse.around = 80;
    coarse.sectionPoints = 12;
    coarse.coilSteps = 16;
    const float midplane = Midplane(fine);
    Model reactor = Machine(fine, midplane).As(Detail);
    reactor += Machine(coarse, midplane).Frozen().As(TableOnly);
    reactor += Feet(fine);
    reactor += SquareHall({.half = HallHalf,
                           .height = HallHeight,
                           .wall = 0.4f,
                           .frontFloor = FrontFloor,
                           .lampSpacing = 8});
    reactor += Balcony() + FloorRailing();

    // Anchors at `degrees` round the section from the outward level, which turns with the yaw.
    const auto at = [&](float yaw, float degrees, float offset) {
        return StellaratorPoint(fine, yaw, StellaratorFacing(fine, yaw, degrees), offset) +
               Vec3{0, midplane, 0};
    };
    const auto around = [&](float yaw, float radius, float height) {
        return Vec3{radius * std::sin(Radians(yaw)), midplane + height,
                    radius * std::cos(Radians(yaw))};
    };
    constexpr float Open = (VesselOpenFrom + VesselOpenTo) / 2, Up = 90, Outward = 0;
    reactor.Anchor("plasma", at(Open - 10, Outward, 0), Open);
    // On the cut at the vessel's end: its wall, and the tile above the plasma.
    reactor.Anchor("vacuum_vessel", at(VesselOpenTo, Outward, fine.vesselGap + fine.vesselWall / 2),
                   VesselOpenTo);
    reactor.Anchor("divertor", at(VesselOpenTo, Up, 0.75f * fine.vesselGap), VesselOpenTo);
    // A coil at the right, whole in the opened half, on its outer face.
    constexpr int RightCoil = 12;
    const float coilYaw = StellaratorCoilYaw(fine, RightCoil);
    reactor.Anchor("coil", at(coilYaw, Outward, fine.coilGap + fine.coilSize.x / 2), coilYaw);
    // On top of a port at the right, where it leaves the coils.
    constexpr int RightPortGap = 12;
    const float portYaw = StellaratorCoilYaw(fine, RightPortGap) - StellaratorCoilYaw(fine, 0);
    const Vec3 middle = StellaratorMiddleLine(fine, portYaw);
    reactor.Anchor("port", around(portYaw, fine.cryostatOuter, middle.y + StellaratorPortRadius),
                   portYaw);
    // On the far wall's inside, above the coils, seen through the opened half.
    constexpr float CryostatYaw = 10;
    reactor.Anchor("cryostat",
                   around(CryostatYaw, fine.cryostatOuter - 0.01f, fine.cryostatHalfHeight - 0.4f),
                   CryostatYaw + 180);
    return reactor;
}

}  // namespace Modeller
