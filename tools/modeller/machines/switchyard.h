#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// An outdoor high-voltage switchyard: bays side by side along x under a pair of busbars, each
/// with its breakers, disconnectors and instrument transformers, and a gantry where a line
/// leaves. Metres.
struct SwitchyardShape {
    int bays = 4;
    float bayWidth = 18;
    float depth = 60;         ///< Along z, from the gantries at the back to the busbars.
    float gantryHeight = 22;  ///< Of the beams the lines are strung from.
    float busbarHeight = 11;
};

/// Standing on the origin, the bays centred on x = 0, the gantries at +z. The anchor
/// "switchyard" stands on the first bay's breaker; "line_end" at the middle of the first
/// gantry's beam, where a line leaves.
Model Switchyard(const SwitchyardShape& shape);

}  // namespace Modeller
