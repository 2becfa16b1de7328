#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A small work boat that tends machines at sea: a hull with its wheelhouse forward, an open
/// working deck aft with a lifting frame at the stern, and railings round the deck.
struct ServiceVesselShape {
    float length = 26;
    float beam = 9;
    float draught = 2.4f;    ///< Below the waterline.
    float freeboard = 1.6f;  ///< The deck above the waterline.
};

/// Floating with its waterline at y = 0, its bow toward -z and its middle on the origin. The deck
/// is walkable; the anchor "deck" stands on it aft of the wheelhouse, by the starboard (+x) rail.
Model ServiceVessel(const ServiceVesselShape& shape);

}  // namespace Modeller
