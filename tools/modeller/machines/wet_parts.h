#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A machine's metal and the water that fills its passages, kept apart until the machine is cut
/// open, since the water's cut must not fall in the plane of the metal's.
struct WetParts {
    Model dry;
    Model water;

    WetParts& operator+=(WetParts other);
};

/// Both joined, and with `cutAway` their front right quarter about the vertical line through
/// `axis` taken away. The water's cut stands a few centimetres into the quarter, so that it shows
/// blue in front of the metal's cut face instead of flickering with it.
Model Joined(const WetParts& parts, bool cutAway, Vec3 axis = Vec3{0});

/// Both joined, with what lies beyond the plane through `point` toward `normal` taken away; the
/// water's cut stands a few centimetres beyond the metal's, as above.
Model JoinedCutBy(const WetParts& parts, Vec3 point, Vec3 normal);

}  // namespace Modeller
