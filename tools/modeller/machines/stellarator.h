#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A stellarator of the optimised kind: a plasma ring whose section, a flattened oval, turns
/// half round in each of its periods while its middle line winds up, down, in and out; the
/// non-planar coils that shape it from outside; the vacuum vessel that follows its twist, with
/// the divertor's tiles inside; the ports that reach out from the vessel; and the ring-shaped
/// cryostat round all of it. Metres.
struct StellaratorShape {
    int periods = 5;
    float majorRadius = 5.2f;  ///< Of the plasma's middle line, on average.
    float swing = 0.25f;       ///< How far that line moves in and out in each period.
    float lift = 0.2f;         ///< And up and down.
    Vec2 section{0.9f, 0.5f};  ///< Half the plasma's width and thickness.
    float vesselGap = 0.25f;   ///< From the plasma to the vessel's inner face.
    float vesselWall = 0.06f;
    float coilGap = 0.95f;  ///< From the plasma to the coils' middle lines.
    int coilsPerPeriod = 10;
    float coilWeave = 0.025f;     ///< Radians to either side of the coil's plane.
    Vec2 coilSize{0.32f, 0.22f};  ///< Across and along the ring.
    float cryostatInner = 2.7f, cryostatOuter = 7.8f, cryostatHalfHeight = 2.5f;
    float cryostatWall = 0.08f;
    // How finely it is drawn: stations round the ring, points round a section, round a coil.
    int around = 240;
    int sectionPoints = 32;
    int coilSteps = 48;
};

/// A point at `degrees` of yaw round the machine (0 is +z, 90 is +x) and `round` (0 to 1) round
/// the plasma's section from its outer side upward, `offset` metres out from the plasma's edge;
/// from the machine's centre on its midplane.
Vec3 StellaratorPoint(const StellaratorShape& shape, float degrees, float round, float offset);

/// The plasma's middle line at a yaw, from the machine's centre on its midplane.
Vec3 StellaratorMiddleLine(const StellaratorShape& shape, float degrees);

/// The `round` of StellaratorPoint whose point faces `direction` degrees from the outward level
/// (90 is up) at a yaw, since the section turns as the yaw goes on.
float StellaratorFacing(const StellaratorShape& shape, float degrees, float direction);

/// The horizontal ports' radius.
inline constexpr float StellaratorPortRadius = 0.12f;

/// How far the ports reach past the cryostat's outer face, to their flanges' faces.
inline constexpr float StellaratorPortReach = 0.35f;

/// The plasma alone, a glowing twisted ring, centred on the origin.
Model StellaratorPlasma(const StellaratorShape& shape);

/// The vacuum vessel and the divertor's tiles in it, uncut.
Model StellaratorVessel(const StellaratorShape& shape);

/// The coils, each with a strut down to the cryostat's floor, leaving out those whose yaw lies
/// from `openFrom` to `openTo` degrees, where a cut opens the vessel.
Model StellaratorCoils(const StellaratorShape& shape, float openFrom, float openTo);

/// The ports from the vessel out through the cryostat's walls, likewise.
Model StellaratorPorts(const StellaratorShape& shape, float openFrom, float openTo);

/// The cryostat: an outer wall, an inner column, a lid and a floor, closed and uncut.
Model StellaratorCryostat(const StellaratorShape& shape);

/// The yaw in degrees of coil `index`, counted from the first, at half a coil's spacing past 0.
float StellaratorCoilYaw(const StellaratorShape& shape, int index);

}  // namespace Modeller
