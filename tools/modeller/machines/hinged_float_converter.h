#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A wave energy converter of floating tubes joined end to end: as waves pass along it the tubes
/// bend at the hinges, and rams across each hinge pump oil through motors that drive generators.
/// Metres.
struct HingedFloatShape {
    int sections = 4;
    float sectionLength = 22;
    float radius = 1.75f;
    float gap = 1.2f;  ///< Between one section's tail and the next one's nose, where the rams are.
};

/// Floating on y = 0 with its nose toward -z at the origin, the sections one behind the other
/// toward +z. Each section is a moving part "float" (then "float_2" and so on) that pitches about
/// the hinge at its front; the first one's hinge is the mooring yoke at the nose. The anchor
/// "rams" stands beside the first hinge between sections, "mooring_point" at the nose.
Model HingedFloatConverter(const HingedFloatShape& shape);

/// The z of the hinge in front of section `index`.
float HingedFloatHinge(const HingedFloatShape& shape, int index);

}  // namespace Modeller
