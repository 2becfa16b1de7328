#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// An oil-filled power transformer as it stands outdoors: tank, radiator banks, conservator,
/// high-voltage bushings on top and the low-voltage bus duct coming in at the back. Metres.
struct PowerTransformerShape {
    Vec3 tank{5.0f, 4.5f, 3.2f};  ///< Width (x), height and depth (z) of the tank.
    int bushings = 1;             ///< High-voltage ones, in a row along x.
    float bushingHeight = 5.5f;   ///< A 400 kV bushing is about as tall as the tank.
    int radiators = 4;            ///< Fin banks along each side.
};

/// Standing on the origin, its front toward -z. The anchor "transformer" stands on the front of
/// the tank; the node "bushing_top" on the first bushing's terminal.
Model PowerTransformer(const PowerTransformerShape& shape);

}  // namespace Modeller
