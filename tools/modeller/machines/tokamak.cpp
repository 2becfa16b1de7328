#include "modeller/machines/tokamak.h"

#include <cmath>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

// Out from the plasma's edge: the blanket's face, then the vessel's two walls.
constexpr float BlanketFace = 0.06f;
constexpr float VesselInner = 0.58f, VesselOuter = 1.06f, VesselWall = 0.06f;
/// Below the plasma the vessel drops away to make room for the divertor.
constexpr float DivertorRoom = 1.3f;
/// Where the blanket gives way to the divertor, degrees either side of the bottom.
constexpr float DivertorReach = 36;

// The toroidal coils' centre line: a D of its own, its inner leg straight against the solenoid.
constexpr float CoilCentre = 6.7f, CoilHalfWidth = 4.2f, CoilElongation = 1.7f;
constexpr float CoilTriangularity = 0.4f, CoilInnerLeg = 2.6f;
constexpr float CoilDepth = 0.8f;      ///< In the section's plane.
constexpr float CoilThickness = 0.9f;  ///< Round the machine.

constexpr float SolenoidOuter = 1.9f, SolenoidInner = 1.3f, SolenoidHalfHeight = 6.1f;
constexpr int SolenoidModules = 6;

constexpr Material BlanketTiles = Paint(0xb3ab9c);
constexpr Material Tungsten = Metal(0x5b6068);
constexpr Material CoilCase = Steel;
/// The coils' cases and the solenoid's modules, painted apart from the steel round them.
constexpr Material Winding = Paint(0x56627a);

float Wrapped(float degrees) { return std::remainder(degrees, 360.0f); }

/// 1 at the section's bottom, falling to 0 a quarter turn either side.
float NearBottom(float degrees) {
    const float c = std::cos(Radians(degrees + 90));
    return c > 0 ? c * c * c : 0;
}

Vec2 PlasmaEdge(const TokamakShape& shape, float degrees) {
    const float t = Radians(degrees);
    return {shape.majorRadius + shape.minorRadius * std::cos(t + shape.triangularity * std::sin(t)),
            shape.elongation * shape.minorRadius * std::sin(t)};
}

Vec2 CoilLine(float degrees) {
    const float t = Radians(degrees);
    return {std::max(CoilInnerLeg,
                     CoilCentre + CoilHalfWidth * std::cos(t + CoilTriangularity * std::sin(t))),
            CoilElongation * CoilHalfWidth * std::sin(t)};
}

/// The point of a closed curve at `degrees`, moved out along its normal.
template <typename Curve>
Vec2 Offset(Curve curve, float degrees, float offset) {
    constexpr float Step = 0.5f;
    const Vec2 tangent = curve(degrees + Step) - curve(degrees - Step);
    const Vec2 normal = glm::normalize(Vec2{tangent.y, -tangent.x});
    return curve(degrees) + normal * offset;
}

/// The ring between two offsets of a curve, from one angle round to another anticlockwise, as
/// a profile for the lathe: out along the outer offset, back along the inner one.
template <typename Curve, typename Inner, typename Outer>
std::vector<Vec2> Band(const TokamakShape& shape, Curve curve, float from, float to, Inner inner,
                       Outer outer) {
    const int steps =
        std::max(2, static_cast<int>(static_cast<float>(shape.sectionSteps) * (to - from) / 360));
    std::vector<Vec2> profile;
    for (int i = 0; i <= steps; ++i) {
        const float at = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        profile.push_back(Offset(curve, at, outer(at)));
    }
    for (int i = steps; i >= 0; --i) {
        const float at = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        profile.push_back(Offset(curve, at, inner(at)));
    }
    profile.push_back(profile.front());
    return profile;
}

/// A whole ring round the section, as two halves, each of which the lathe can turn.
template <typename Curve, typename Inner, typename Outer>
Model Ring(const TokamakShape& shape, Curve curve, Inner inner, Outer outer, Material material) {
    Model ring = Lathe(Band(shape, curve, 0, 180, inner, outer), material, shape.around);
    ring += Lathe(Band(shape, curve, 180, 360, inner, outer), material, shape.around);
    return ring;
}

float VesselInnerAt(float degrees) { return VesselInner + DivertorRoom * NearBottom(degrees); }

Model Vessel(const TokamakShape& shape) {
    const auto edge = [&](float degrees) { return PlasmaEdge(shape, degrees); };
    const auto shell = [&](float from) {
        return Ring(
            shape, edge, [=](float at) { return from + DivertorRoom * NearBottom(at); },
            [=](float at) { return from + VesselWall + DivertorRoom * NearBottom(at); }, Stainless);
    };
    // Two walls with water between them in the real vessel; ribs join them.
    // The inner wall and the ribs show only where the vessel is cut, too fine for a table.
    Model inside = shell(VesselInner);
    for (const float degrees : {45.0f, 135.0f, 225.0f, 315.0f}) {
        inside += Lathe(
            Band(shape, edge, degrees - 1, degrees + 1, VesselInnerAt,
                 [](float at) { return VesselOuter - VesselWall + DivertorRoom * NearBottom(at); }),
            Stainless.Shade(0.9f), shape.around);
    }
    return shell(VesselOuter - VesselWall) + inside.As(Detail);
}

Model Blanket(const TokamakShape& shape) {
    const auto edge = [&](float degrees) { return PlasmaEdge(shape, degrees); };
    const float from = -90 + DivertorReach, to = 270 - DivertorReach;
    const auto face = [](float) { return BlanketFace; };
    const auto back = [](float at) { return VesselInnerAt(at) - 0.02f; };
    Model blanket = Lathe(Band(shape, edge, from, 90, face, back), BlanketTiles, shape.around);
    blanket += Lathe(Band(shape, edge, 90, to, face, back), BlanketTiles, shape.around);
    return blanket;
}

/// The divertor's cassettes as one ring: a dome under the plasma's lower tip, and the two
/// tungsten targets that its edge strikes, down in the room that the vessel leaves.
Model Divertor(const TokamakShape& shape) {
    const auto edge = [&](float degrees) { return PlasmaEdge(shape, degrees); };
    const float from = -90 - DivertorReach, to = -90 + DivertorReach;
    std::vector<Vec2> profile;
    constexpr int Steps = 12;
    for (int i = 0; i <= Steps; ++i) {
        const float at = from + (to - from) * static_cast<float>(i) / Steps;
        profile.push_back(Offset(edge, at, VesselInnerAt(at) - 0.02f));
    }
    const Vec2 tip = PlasmaEdge(shape, -90);
    const float floor = profile[Steps / 2].y;
    const Vec2 outerEnd = Offset(edge, to, BlanketFace + 0.15f);
    const Vec2 innerEnd = Offset(edge, from, BlanketFace + 0.15f);
    const float legSpread = shape.minorRadius * 0.3f;
    profile.insert(profile.end(), {outerEnd,
                                   {tip.x + legSpread * 1.6f, floor + 0.9f},
                                   {tip.x + legSpread, floor + 0.35f},
                                   {tip.x + legSpread * 0.6f, floor + 0.5f},
                                   {tip.x, tip.y - 0.75f},
                                   {tip.x - legSpread * 0.6f, floor + 0.5f},
                                   {tip.x - legSpread, floor + 0.35f},
                                   {tip.x - legSpread * 1.5f, floor + 0.9f},
                                   innerEnd,
                                   profile.front()});
    return Lathe(profile, Tungsten, shape.around);
}

/// A toroidal coil in its plane, x out from the axis and y up, as two halves of its D.
Model ToroidalCoil(const TokamakShape& shape) {
    const int steps = std::max(shape.coilSteps, 4);
    const auto half = [&](float from, float to) {
        std::vector<Vec2> outline;
        for (int i = 0; i <= steps; ++i) {
            const float at = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
            outline.push_back(Offset(CoilLine, at, CoilDepth / 2));
        }
        for (int i = steps; i >= 0; --i) {
            const float at = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
            outline.push_back(Offset(CoilLine, at, -CoilDepth / 2));
        }
        return Extrude(outline, CoilThickness, CoilCase).At(0, 0, -CoilThickness / 2);
    };
    return half(0, 180) + half(180, 360);
}

/// The poloidal coils ring the machine just outside the toroidal coils, where they hold the
/// plasma's shape and place.
Model PoloidalCoils(const TokamakShape& shape) {
    Model coils;
    for (const float degrees : {125.0f, 70.0f, 22.0f, -22.0f, -70.0f, -125.0f}) {
        const float size = std::abs(degrees) < 45 ? 1.1f : 0.85f;
        const Vec2 at = Offset(CoilLine, degrees, CoilDepth / 2 + 0.12f + size / 2);
        const float h = size / 2, b = 0.05f;
        coils += Lathe({{at.x - h + b, at.y - h},
                        {at.x + h - b, at.y - h},
                        {at.x + h, at.y - h + b},
                        {at.x + h, at.y + h - b},
                        {at.x + h - b, at.y + h},
                        {at.x - h + b, at.y + h},
                        {at.x - h, at.y + h - b},
                        {at.x - h, at.y - h + b},
                        {at.x - h + b, at.y - h}},
                       Winding, shape.around);
        if (degrees == 22.0f) coils.Anchor("poloidal_coil", {0, at.y, -(at.x + h)}, 180);
    }
    return coils;
}

Model CentralSolenoid(const TokamakShape& shape, float footDepth) {
    const int sides = std::max(12, shape.around / 2);  ///< It hides within the coils' inner legs.
    Model solenoid;
    constexpr float Gap = 0.08f;
    const float module = (2 * SolenoidHalfHeight) / SolenoidModules;
    for (int i = 0; i < SolenoidModules; ++i) {
        solenoid += Tube(SolenoidOuter, SolenoidInner, module - Gap, Winding, -1, sides)
                        .At(0, -SolenoidHalfHeight + module * static_cast<float>(i) + Gap / 2, 0);
    }
    // Tie plates at both ends, and the foot that stands it on the floor.
    for (const float end : {-SolenoidHalfHeight - 0.3f, SolenoidHalfHeight})
        solenoid += Tube(SolenoidOuter + 0.05f, SolenoidInner - 0.1f, 0.3f, CoilCase, -1, sides)
                        .At(0, end, 0)
                        .As(Detail);
    const float foot = footDepth - SolenoidHalfHeight - 0.3f;
    solenoid +=
        Tube(SolenoidOuter - 0.1f, SolenoidInner, foot, CoilCase, -1, sides).At(0, -footDepth, 0);
    solenoid.Anchor("central_solenoid", {0, SolenoidHalfHeight / 3, -SolenoidOuter}, 180);
    return solenoid;
}

/// A port duct from the vessel out between two coils, closed by a flange.
Model Port(const TokamakShape& shape) {
    const float from = PlasmaEdge(shape, 0).x + VesselOuter - 0.1f;
    const float to = TokamakCoilOuterRadius(shape) + 1.0f;
    Model port = Box({1.8f, 2.2f, to - from}, Stainless).TurnY(90).At((from + to) / 2, -1.1f, 0);
    port += Box({2.2f, 2.6f, 0.25f}, Steel).TurnY(90).At(to, -1.3f, 0);
    return port;
}

}  // namespace

Vec2 TokamakSectionPoint(const TokamakShape& shape, float degrees, float offset) {
    return Offset([&](float at) { return PlasmaEdge(shape, at); }, Wrapped(degrees), offset);
}

float TokamakFootDepth(const TokamakShape&) {
    return CoilElongation * CoilHalfWidth + CoilDepth / 2 + 1.0f;
}

float TokamakCoilOuterRadius(const TokamakShape&) {
    return CoilCentre + CoilHalfWidth + CoilDepth / 2;
}

Model Tokamak(const TokamakShape& shape) {
    Model machine = Vessel(shape) + Blanket(shape) + Divertor(shape);
    const float footDepth = TokamakFootDepth(shape);
    // Each coil stands on its own support, under the lowest point of its outer curve.
    const Vec2 lowest = CoilLine(-90);
    Model coil = ToroidalCoil(shape);
    coil += Box({1.0f, footDepth - (-lowest.y + CoilDepth / 2) + 0.1f, 1.0f}, DarkSteel)
                .At(lowest.x, -footDepth, 0);
    const float step = 360.0f / static_cast<float>(std::max(shape.toroidalCoils, 1));
    for (int i = 0; i < shape.toroidalCoils; ++i) {
        const float yaw = shape.firstCoilYaw + step * static_cast<float>(i);
        machine += coil.TurnY(yaw - 90);
    }
    machine += PoloidalCoils(shape) + CentralSolenoid(shape, footDepth);
    // The ports lie between coils, half a coil's step on from the first.
    const float portStep = 360.0f / static_cast<float>(std::max(shape.ports, 1));
    for (int i = 0; i < shape.ports; ++i) {
        const float yaw = shape.firstCoilYaw + step / 2 + static_cast<float>(i) * portStep;
        machine += Port(shape).TurnY(yaw - 90);
    }
    return machine;
}

Model TokamakPlasma(const TokamakShape& shape) {
    // A glowing core inside a clear edge, so that the ring reads in the round and the vessel
    // shows through it: the plasma is hottest and densest at its middle.
    constexpr float CoreShare = 0.5f;
    constexpr Material Edge{Plasma.rgb, Shading::Glass, 0.4f, true};
    const int steps = std::max(shape.sectionSteps, 8);
    std::vector<Vec2> edge, core;
    const Vec2 middle{shape.majorRadius, 0};
    for (int i = 0; i <= steps; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / static_cast<float>(steps);
        edge.push_back(PlasmaEdge(shape, degrees));
        core.push_back(middle + (edge.back() - middle) * CoreShare);
    }
    return Lathe(edge, Edge, shape.around) + Lathe(core, Plasma, shape.around);
}

}  // namespace Modeller
