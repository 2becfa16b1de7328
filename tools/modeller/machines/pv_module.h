#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A framed photovoltaic module: the laminate of glass, cells and backsheet in an aluminium frame.
/// Metres.
struct PvModuleShape {
    float width = 1.13f;   ///< Across, along x.
    float length = 2.28f;  ///< Along z.
    float depth = 0.035f;  ///< Of the frame.
    int cellsAcross = 0;   ///< Cells drawn one by one; 0 draws the laminate as one dark face,
    int cellsAlong = 0;    ///< which suits fields of thousands.
};

/// Face up, its back on the origin's level, centred in x and z.
Model PvModule(const PvModuleShape& shape);

/// The module's glass, cells and backing as seen from above: the colour of its face.
inline constexpr Material PvCellBlue = Material{0x1f3354, Shading::Paint};

}  // namespace Modeller
