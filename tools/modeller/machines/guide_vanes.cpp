#include "modeller/machines/guide_vanes.h"

#include <cmath>

#include "modeller/kit/arrays.h"
#include "modeller/kit/blade.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr float Cover = 0.3f;       ///< Thickness of the head cover and of the bottom ring.
constexpr float StemRise = 0.5f;    ///< From the cover's top to the levers.
constexpr float Clearance = 0.01f;  ///< Between a vane's ends and the rings.

}  // namespace

float HeadCoverTop(const GuideVaneShape& shape) { return shape.height / 2 + Cover; }

Model GuideVanes(const GuideVaneShape& g) {
    const float half = g.height / 2, top = HeadCoverTop(g);
    Model ring = Tube(g.coverRadius, g.bore, Cover, GreyPaint).At(0, half, 0);
    ring += Tube(g.coverRadius, g.throat, Cover, GreyPaint).At(0, -half - Cover, 0);
    // Each vane an aerofoil on its stem; the stem rises through the cover to a lever, and a link
    // from every lever to the operating ring turns them all together.
    const BladeShape profile{.length = g.height - 2 * Clearance,
                             .rootChord = g.chord,
                             .tipChord = g.chord,
                             .twist = 0,
                             .thickness = 0.18f,
                             .sections = 2,
                             .around = 16};
    const float stem = g.chord * 0.09f, lever = g.chord * 0.6f;
    Model vane = Blade(profile, SafetyYellow).TurnY(g.opening).At(g.circle, -half + Clearance, 0);
    vane += Cylinder(stem, StemRise + Cover + 0.05f, Steel, -1, 12).At(g.circle, half - 0.05f, 0);
    vane += Box({stem * 2.4f, 0.08f, lever}, DarkSteel)
                .At(0, 0, lever / 2 - stem)
                .At(g.circle, top + StemRise - 0.12f, 0);
    vane += Box({stem * 1.6f, 0.06f, 0.5f * g.chord}, Steel)
                .TurnY(-70)
                .At(g.circle - 0.05f, top + StemRise - 0.2f, lever - 2 * stem);
    ring += Radial(vane, g.vanes);
    // The operating ring lies on brackets on the cover, just inside the levers' ends.
    const float operating = g.circle - 0.25f;
    ring += Tube(operating + 0.12f, operating - 0.12f, 0.12f, SafetyYellow)
                .At(0, top + StemRise - 0.33f, 0);
    ring += Radial(Box({0.12f, StemRise - 0.33f, 0.2f}, GreyPaint).At(operating, top, 0.6f), 8);
    // On a vane just behind the cut on the right, which the opened quarter shows whole.
    const float flagged = Radians(90 - 360.0f / static_cast<float>(g.vanes));
    ring.Anchor("guide_vanes", {g.circle * std::sin(flagged), 0, g.circle * std::cos(flagged)});
    ring.Anchor("head_cover",
                {-(g.coverRadius + g.bore) / 2 * 0.7f, top, -(g.coverRadius + g.bore) / 2 * 0.7f});
    return ring;
}

Model GuideBearing(const GuideVaneShape& shape, float shaftRadius) {
    const float top = HeadCoverTop(shape), radius = shaftRadius;
    // Each part reaches into the next.
    Model bearing = Tube(shape.bore + 0.05f, radius + 0.02f, 0.2f, GreyPaint).At(0, top - 0.25f, 0);
    bearing += Tube(radius + 0.45f, radius + 0.02f, 0.75f, DarkPaint).At(0, top - 0.1f, 0);
    bearing += Tube(radius + 0.55f, radius + 0.02f, 0.1f, GreyPaint).At(0, top + 0.6f, 0);
    bearing.Anchor("shaft", {-(radius + 0.55f) * 0.75f, top + 0.7f, -(radius + 0.55f) * 0.75f});
    return bearing;
}

}  // namespace Modeller
