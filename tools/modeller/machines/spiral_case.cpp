#include "modeller/machines/spiral_case.h"

#include <cmath>

#include "modeller/kit/arrays.h"
#include "modeller/kit/blade.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr float Turn = 340;  ///< Degrees that the spiral runs round before it ends in the ring.

/// On the centre line, `degrees` round from the inlet's end: from +x toward -z.
Vec3 OnSpiral(const SpiralCaseShape& s, float degrees) {
    const float t = degrees / Turn;
    const float centre = s.inletCentre + (s.endCentre - s.inletCentre) * t;
    const float a = Radians(degrees);
    return {centre * std::cos(a), 0, -centre * std::sin(a)};
}

float RadiusAt(const SpiralCaseShape& s, float degrees) {
    // The area falls in step with the water handed on, so the radius goes as a square root.
    const float t = degrees / Turn;
    const float inlet = s.inletRadius * s.inletRadius, end = s.endRadius * s.endRadius;
    return std::sqrt(inlet + (end - inlet) * t);
}

Model StayRing(const SpiralCaseShape& s) {
    constexpr float Plate = 0.12f;
    const float half = s.height / 2;
    Model ring = Tube(s.stayOuter, s.stayInner, Plate, GreyPaint).At(0, half, 0);
    ring += Tube(s.stayOuter, s.stayInner, Plate, GreyPaint).At(0, -half - Plate, 0);
    // The stay vanes are fixed aerofoils that lead the water in at the angle of the spiral.
    const float chord = (s.stayOuter - s.stayInner) * 0.9f;
    const BladeShape profile{.length = s.height + 0.02f,
                             .rootChord = chord,
                             .tipChord = chord,
                             .twist = 0,
                             .thickness = 0.14f,
                             .sections = 2,
                             .around = 16};
    const float middle = (s.stayOuter + s.stayInner) / 2;
    ring += Radial(Blade(profile, GreyPaint).TurnY(-40).At(middle, -half - 0.01f, 0), s.stayVanes);
    ring.Anchor("stay_vanes", {middle * 0.7f, half + Plate, -middle * 0.7f});
    return ring;
}

}  // namespace

Vec3 SpiralInlet(const SpiralCaseShape& s) { return {s.inletCentre, 0, s.inletLength}; }

WetParts SpiralCase(const SpiralCaseShape& s) {
    WetParts spiral;
    constexpr int Steps = 5;
    // Each section starts a little inside the one before, so that no two end faces meet in a
    // plane.
    constexpr float Overlap = 1.5f;
    const float each = Turn / static_cast<float>(s.sections);
    for (int k = 0; k < s.sections; ++k) {
        const float from = std::max(0.0f, each * static_cast<float>(k) - Overlap);
        const float to = each * static_cast<float>(k + 1);
        std::vector<Vec3> path;
        for (int i = 0; i <= Steps; ++i)
            path.push_back(OnSpiral(s, from + (to - from) * static_cast<float>(i) / Steps));
        const float radius = RadiusAt(s, each * (static_cast<float>(k) + 0.5f));
        spiral.dry += Pipe(path, radius, GreyPaint, 32);
        spiral.water += Pipe(path, radius - s.wall, ColdWater, 32);
    }
    // The straight inlet, with the flange that the valve bolts to.
    const Vec3 inlet = SpiralInlet(s);
    const std::vector<Vec3> straight{inlet, OnSpiral(s, 0) - Vec3{0, 0, 0.05f}};
    spiral.dry += Pipe(straight, s.inletRadius, GreyPaint, 32);
    spiral.water += Pipe(straight, s.inletRadius - s.wall, ColdWater, 32);
    spiral.dry +=
        Cylinder(s.inletRadius + 0.15f, 0.12f, DarkSteel).AlongZ().At(inlet - Vec3{0, 0, 0.1f});
    spiral.dry += StayRing(s);
    constexpr float Flagged = 125;  ///< Degrees round: in front, on the side that stays whole.
    spiral.dry.Anchor("spiral_case", OnSpiral(s, Flagged) + Vec3{0, RadiusAt(s, Flagged), 0});
    return spiral;
}

Model SpiralCaseSupports(const SpiralCaseShape& s, const SpiralCaseMount& mount) {
    Model blocks;
    for (const Vec3 at :
         {Vec3{s.inletCentre, 0, 1.2f}, Vec3{s.inletCentre, 0, s.inletLength - 0.6f},
          mount.underSpiral[0], mount.underSpiral[1]})
        blocks += Box({mount.block, mount.level, mount.block}, Concrete).At(at);
    const Vec3 inlet = SpiralInlet(s) + Vec3{0, mount.level, 0};
    Model pipe = Cylinder(s.inletRadius, mount.back - inlet.z + 0.4f, GreyPaint)
                     .AlongZ()
                     .At(inlet + Vec3{0, 0, 0.02f});
    pipe +=
        Cylinder(s.inletRadius + 0.15f, 0.12f, DarkSteel).AlongZ().At(inlet + Vec3{0, 0, 0.04f});
    return blocks.As(Surroundings) + pipe;
}

}  // namespace Modeller
