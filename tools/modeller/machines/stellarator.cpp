/*
 * Builds the machine's parts from one parametric surface: a middle line that swings with the yaw,
 * and an oval round it that turns as it goes. StellaratorPoint places a point on that surface at
 * an offset, and the plasma, vessel, divertor tiles and coil lines are the same surface at growing
 * offsets, so a change to Axis or SectionTurn moves them together. Coils and ports share the yaw
 * grid of CoilSpacing, coils on its half steps and ports on its whole ones. No state is kept
 * between calls; what the parts have in common comes from the shape passed in.
 */
#include "modeller/machines/stellarator.h"

#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/twisted_tube.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr float FullTurn = 360;
constexpr Material CoilCasing = Metal(0x8c96a0);
constexpr Material DivertorTile = Matte(0x3b3f45);

/// Where the plasma's middle line passes at a yaw: (radius, height).
Vec2 Axis(const StellaratorShape& shape, float degrees) {
    // The phase runs `periods` times as fast as the yaw. With the defaults, yaw 0 gives radius
    // 5.45 and height 0, yaw 18 (phase 90) gives 5.2 and 0.2, and yaw 72 is back at the start.
    const float phase = static_cast<float>(shape.periods) * Radians(degrees);
    return {shape.majorRadius + shape.swing * std::cos(phase), shape.lift * std::sin(phase)};
}

/// The section turns half round in each period, so that it comes back to itself.
float SectionTurn(const StellaratorShape& shape, float degrees) {
    // An oval looks the same after half a turn, so the outline repeats each period, but `round`
    // does not: with 5 periods a whole trip adds 5 half turns, and `round` 0 at yaw 360 is the
    // point that `round` 0.5 gives at yaw 0.
    return static_cast<float>(shape.periods) * Radians(degrees) / 2;
}

// Sine goes to x and cosine to z so that this agrees with TurnY, which turns the struts and ports
// by the same yaws.
Vec3 AtYaw(float degrees, Vec2 radiusAndHeight) {
    const float yaw = Radians(degrees);
    return {radiusAndHeight.x * std::sin(yaw), radiusAndHeight.y,
            radiusAndHeight.x * std::cos(yaw)};
}

/// How far the oval `offset` out from the plasma reaches from the middle line, `degrees` up from
/// the outward level.
float Reach(const StellaratorShape& shape, float yaw, float degrees, float offset) {
    // The polar form of an ellipse about its centre. Both half axes grow by the offset just as in
    // StellaratorPoint, so the result lies on the same surface: at yaw 0 with offset 0.28 it is
    // 1.18 outward and 0.78 upward.
    const float a = shape.section.x + offset, b = shape.section.y + offset;
    // Taking off the section's turn brings the direction into the oval's own frame, where its axes
    // lie along the formula's.
    const float across = Radians(degrees) - SectionTurn(shape, yaw);
    return a * b / std::hypot(b * std::cos(across), a * std::sin(across));
}

// Degrees of yaw from one coil to the next, 360 / (5 * 10) = 7.2 by default. Neither count may be
// zero.
float CoilSpacing(const StellaratorShape& shape) {
    return FullTurn / static_cast<float>(shape.periods * shape.coilsPerPeriod);
}

// Both ends are exclusive, so a coil or port exactly on a limit stays. The limits are compared as
// given and not wrapped: they belong within 0 to 360 with `openFrom` the smaller, and a range such
// as 350 to 10 matches no yaw.
bool IsOpen(float yaw, float openFrom, float openTo) {
    const float wrapped = std::fmod(yaw + FullTurn, FullTurn);
    return wrapped > openFrom && wrapped < openTo;
}

/// One coil's middle line, `round` 0 to 1 round the plasma.
Vec3 CoilLine(const StellaratorShape& shape, int index, float round) {
    const float yaw = StellaratorCoilYaw(shape, index);
    // The coils of a period weave each by its own amount, and the weave changes smoothly from one
    // to the next, so that neighbours never close on each other.
    const float weave = shape.coilWeave * std::cos(2 * Pi * (static_cast<float>(index) + 0.5f) /
                                                   static_cast<float>(shape.coilsPerPeriod));
    // The sine runs through two waves in one loop, so the coil leaves its plane to either side
    // twice and meets it at `round` 0, 0.25, 0.5 and 0.75. Coil 0 weaves by 0.025 * cos(18
    // degrees), about 1.4 degrees of yaw against a spacing of 7.2; coils 2 and 7 of ten have a
    // cosine of 0 and stay flat.
    const float turned = yaw + weave * std::sin(4 * Pi * round) * 180 / Pi;
    return StellaratorPoint(shape, turned, round, shape.coilGap);
}

/// A rounded rectangle of winding pack and casing swept along a coil's middle line.
Model Coil(const StellaratorShape& shape, int index) {
    const Vec3 middle =
        AtYaw(StellaratorCoilYaw(shape, index), Axis(shape, StellaratorCoilYaw(shape, index)));
    // Step is the share of the loop used for the central difference below; it may reach below 0 or
    // past 1, since CoilLine is periodic in `round`. Squareness is an exponent: 1 would give an
    // ellipse, and values nearer 0 a squarer section.
    constexpr float Step = 1e-3f, Squareness = 0.35f;
    const auto point = [&](float along, float round) {
        const Vec3 at = CoilLine(shape, index, along);
        const Vec3 ahead = Engine::Normalized(CoilLine(shape, index, along + Step) -
                                              CoilLine(shape, index, along - Step));
        Vec3 out = at - middle;
        // The line from the middle is not square to the path on an oval, so its part along the
        // path is taken off. Without this the section would be sheared; with it, `side` comes out
        // at unit length too.
        out = Engine::Normalized(out - ahead * glm::dot(out, ahead));
        const Vec3 side = glm::cross(ahead, out);
        // The eighth of a turn puts `round` 0, 0.25, 0.5 and 0.75 on the corners, so that even the
        // minimum of four points draws a rectangle.
        const float angle = 2 * Pi * round + Pi / 4;
        const auto rounded = [&](float v) {
            // A negative number to a fractional power is not a number, so the power takes the size
            // and the sign is put back afterwards.
            return std::copysign(std::pow(std::abs(v), Squareness), v);
        };
        return at + out * (shape.coilSize.x / 2 * rounded(std::cos(angle))) +
               side * (shape.coilSize.y / 2 * rounded(std::sin(angle)));
    };
    const int sectionPoints = std::max(4, shape.sectionPoints / 3);
    Model coil = TwistedRing(point, shape.coilSteps, sectionPoints, CoilCasing);
    // A strut from the coil's lowest point to the cryostat's floor carries its weight.
    Vec3 lowest = CoilLine(shape, index, 0);
    // Station 0 is the starting value and station `coilSteps` would be the same point again, so
    // both are left out.
    for (int i = 1; i < shape.coilSteps; ++i) {
        const Vec3 at = CoilLine(shape, index, static_cast<float>(i) / shape.coilSteps);
        if (at.y < lowest.y) lowest = at;
    }
    constexpr float StrutWidth = 0.18f;
    // Half way through the floor's thickness, so that the strut's foot is sunk in the plate.
    const float floor = -shape.cryostatHalfHeight - shape.cryostatWall / 2;
    // A quarter of the coil's depth below its middle line lies inside the casing, which reaches
    // down about half, so no gap shows at the joint.
    const float top = lowest.y - shape.coilSize.x / 4;
    coil += Box({StrutWidth, top - floor, StrutWidth}, DarkSteel, 0.02f)
                .TurnY(StellaratorCoilYaw(shape, index))
                .At(lowest.x, floor, lowest.z);
    return coil;
}

/// A tile of the divertor that follows the plasma's top or bottom edge through a part of a period.
Model DivertorUnit(const StellaratorShape& shape, float yaw, float middleRound) {
    constexpr float Span = 18, Width = 0.2f;  // Degrees of yaw; a share of the section.
    const int points = std::max(6, shape.sectionPoints / 2), half = points / 2;
    const float near = 0.6f * shape.vesselGap;
    // By default the tile runs from 0.15 to 0.27 out from the plasma, and the vessel's wall from
    // 0.25 to 0.31: the back is buried in the wall without coming through it.
    const float far = shape.vesselGap + shape.vesselWall / 3;  // Into the wall that holds it.
    const auto point = [&](float along, float round) {
        // The section is walked by whole points, so the fraction is rounded back to its index.
        // With 16 points, 0 to 7 cross the near face and 8 to 15 the far one.
        const int j = static_cast<int>(std::lround(round * static_cast<float>(points)));
        const bool front = j < half;
        float t = static_cast<float>(front ? j : j - half) / static_cast<float>(half - 1);
        // The far face is walked backwards, so the outline goes round as one loop; forwards, it
        // would cross itself.
        if (!front) t = 1 - t;
        return StellaratorPoint(shape, yaw + (along - 0.5f) * Span,
                                middleRound + (t - 0.5f) * Width, front ? near : far);
    };
    return TwistedBar(point, std::max(4, shape.around / 20), points, DivertorTile);
}

}  // namespace

Vec3 StellaratorPoint(const StellaratorShape& shape, float degrees, float round, float offset) {
    // `round` is the ellipse's parameter, not the direction seen from its centre: 0.125 on the
    // plasma's edge lies about 29 degrees from the long axis, not 45.
    const float angle = 2 * Pi * round, turn = SectionTurn(shape, degrees);
    const float u = (shape.section.x + offset) * std::cos(angle);
    const float v = (shape.section.y + offset) * std::sin(angle);
    const Vec2 axis = Axis(shape, degrees);
    return AtYaw(degrees, axis + Vec2{u * std::cos(turn) - v * std::sin(turn),
                                      u * std::sin(turn) + v * std::cos(turn)});
}

Vec3 StellaratorMiddleLine(const StellaratorShape& shape, float degrees) {
    return AtYaw(degrees, Axis(shape, degrees));
}

float StellaratorFacing(const StellaratorShape& shape, float degrees, float direction) {
    const float turns = (Radians(direction) - SectionTurn(shape, degrees)) / (2 * Pi);
    // Taking off the floor brings negative turns into 0 to 1 as well. At yaw 36 the section has
    // turned 90 degrees, so direction 90 gives 0, and direction 0 gives -0.25, which becomes 0.75.
    return turns - std::floor(turns);
}

float StellaratorCoilYaw(const StellaratorShape& shape, int index) {
    return (static_cast<float>(index) + 0.5f) * CoilSpacing(shape);
}

Model StellaratorPlasma(const StellaratorShape& shape) {
    const auto point = [&](float along, float round) {
        return StellaratorPoint(shape, along * FullTurn, round, 0);
    };
    return TwistedRing(point, shape.around, shape.sectionPoints, Plasma);
}

Model StellaratorVessel(const StellaratorShape& shape) {
    const float inner = shape.vesselGap, outer = inner + shape.vesselWall;
    Model vessel = TwistedShell(
        [&](float along, float round) {
            return StellaratorPoint(shape, along * FullTurn, round, outer);
        },
        [&](float along, float round) {
            return StellaratorPoint(shape, along * FullTurn, round, inner);
        },
        shape.around, shape.sectionPoints, Stainless.Shade(0.9f));
    // Where the oval lies flattest, its top and bottom edges meet the divertor's tiles.
    constexpr float Top = 0.25f, Bottom = 0.75f;
    for (int period = 0; period < shape.periods; ++period) {
        // At the start of a period the section has made a whole number of half turns and lies
        // level. In odd periods it is upside down, so Top then names the lower edge; adding both
        // tiles makes the order immaterial.
        const float yaw = FullTurn * static_cast<float>(period) / static_cast<float>(shape.periods);
        vessel += DivertorUnit(shape, yaw, Top) + DivertorUnit(shape, yaw, Bottom);
    }
    return vessel;
}

Model StellaratorCoils(const StellaratorShape& shape, float openFrom, float openTo) {
    Model coils;
    const int count = shape.periods * shape.coilsPerPeriod;
    for (int index = 0; index < count; ++index) {
        // A coil is kept or dropped whole by its mean yaw, so the weave and thickness of a kept
        // one may reach a little into the opening.
        if (!IsOpen(StellaratorCoilYaw(shape, index), openFrom, openTo))
            coils += Coil(shape, index);
    }
    return coils;
}

Model StellaratorPorts(const StellaratorShape& shape, float openFrom, float openTo) {
    constexpr float Radius = StellaratorPortRadius, TopRadius = 0.09f, Flange = 0.1f;
    constexpr float Beyond = StellaratorPortReach;
    // The ducts start in the middle of the vessel's wall, so that they join it without a gap or an
    // end standing inside.
    const float mid = shape.vesselGap + shape.vesselWall / 2;
    Model ports;
    for (int period = 0; period < shape.periods; ++period) {
        // Each port passes between two coils, where the gap is widest.
        for (const int gap : {2, 5, 8}) {
            // Whole steps fall midway between coils: gap 2 is at 14.4 degrees, between coils at
            // 10.8 and 18. The gap numbers are fixed, so fewer coils in a period shift them into
            // the next; with 6, gap 8 would coincide with the next period's gap 2.
            const float yaw =
                CoilSpacing(shape) * static_cast<float>(period * shape.coilsPerPeriod + gap);
            if (IsOpen(yaw, openFrom, openTo)) continue;
            const Vec2 axis = Axis(shape, yaw);
            const float from = axis.x + Reach(shape, yaw, 0, mid);
            const float to = shape.cryostatOuter + shape.cryostatWall + Beyond;
            Model port = Cylinder(Radius, to - from, Stainless, -1, shape.sectionPoints);
            port += Cylinder(Radius + 0.1f, Flange, Stainless.Shade(0.85f), -1, shape.sectionPoints)
                        .At(0, to - from - Flange, 0);
            // The order matters: the upright cylinder is laid along +z, moved out to the vessel at
            // the middle line's height, and then swung round the machine's axis.
            ports += port.TurnX(90).At(0, axis.y, from).TurnY(yaw);
        }
        for (const int gap : {4, 7}) {
            const float yaw =
                CoilSpacing(shape) * static_cast<float>(period * shape.coilsPerPeriod + gap);
            if (IsOpen(yaw, openFrom, openTo)) continue;
            const Vec2 axis = Axis(shape, yaw);
            const float from = axis.y + Reach(shape, yaw, 90, mid);
            const float to = shape.cryostatHalfHeight + shape.cryostatWall + Beyond;
            Model port = Cylinder(TopRadius, to - from, Stainless, -1, shape.sectionPoints);
            port +=
                Cylinder(TopRadius + 0.08f, Flange, Stainless.Shade(0.85f), -1, shape.sectionPoints)
                    .At(0, to - from - Flange, 0);
            // These ports stay upright, so they need no TurnX; the middle line's radius serves as
            // z until the yaw turns it into place.
            ports += port.At(0, from, axis.x).TurnY(yaw);
        }
    }
    return ports;
}

Model StellaratorCryostat(const StellaratorShape& shape) {
    const float in = shape.cryostatInner, out = shape.cryostatOuter;
    const float h = shape.cryostatHalfHeight, w = shape.cryostatWall;
    constexpr float Corner = 0.8f;
    constexpr int CornerSteps = 6;
    // The ring's section: out along the floor, up the outer wall, back over the lid, then the
    // same inside, the other way round; the inner column closes it.
    std::vector<Vec2> profile;
    // Each corner adds both its end points, so the straight walls, lid and floor are simply the
    // edges between one call's last point and the next one's first.
    const auto corner = [&](Vec2 centre, float radius, float fromDegrees) {
        for (int step = 0; step <= CornerSteps; ++step) {
            const float angle =
                Radians(fromDegrees + 90.0f * static_cast<float>(step) / CornerSteps);
            profile.push_back(centre + radius * Vec2{std::cos(angle), std::sin(angle)});
        }
    };
    const auto cornerBack = [&](Vec2 centre, float radius, float fromDegrees) {
        for (int step = 0; step <= CornerSteps; ++step) {
            const float angle =
                Radians(fromDegrees - 90.0f * static_cast<float>(step) / CornerSteps);
            profile.push_back(centre + radius * Vec2{std::cos(angle), std::sin(angle)});
        }
    };
    profile.push_back({in, -h - w});
    corner({out + w - Corner, -h - w + Corner}, Corner, -90);
    corner({out + w - Corner, h + w - Corner}, Corner, 0);
    profile.push_back({in, h + w});
    profile.push_back({in, h});
    // Same centre as the outer corner with the radius less by the wall, 0.72 against 0.8, which
    // keeps the thickness even round the bend. The wall must therefore stay thinner than Corner.
    cornerBack({out + w - Corner, h + w - Corner}, Corner - w, 90);
    cornerBack({out + w - Corner, -h - w + Corner}, Corner - w, 0);
    profile.push_back({in, -h});
    Model cryostat = Lathe(profile, WhitePaint, shape.around / 2);
    // Spans the full height from the floor's underside to the lid's top, 5.16 by default, and
    // meets both where the profile ends at the inner radius.
    cryostat += Tube(in, in - w, 2 * (h + w), WhitePaint, -1, shape.around / 4).At(0, -h - w, 0);
    return cryostat;
}

}  // namespace Modeller
