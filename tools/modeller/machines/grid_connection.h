#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// How a power station meets the grid: three single-phase step-up transformers between fire
/// walls in front of the generator's end of its hall, each fed by its own bus duct, the lines from
/// their bushings to an outdoor switchyard, and a tower of the line that leaves it. Metres.
struct GridConnectionShape {
    float firstTransformer = 120;  ///< The x of the first unit; the others follow along +x.
    float hallFront = -34;         ///< The z of the hall's front face, where the bus ducts start.
    float transformerZ = -46;
    Vec3 switchyard{215, 0, -40};
};

/// The anchors "transformer_2" on the middle unit's tank and "switchyard" on the first bay.
Model GridConnection(const GridConnectionShape& shape);

}  // namespace Modeller
