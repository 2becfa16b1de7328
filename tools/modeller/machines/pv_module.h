#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A framed photovoltaic module: the laminate of glass, cells and backsheet in an aluminium frame.
/// Metres.
struct PvModuleShape {
    float width = 1.13f;   ///< Across, along x.
    float length = 2.28f;  ///< Along z.
    float depth = 0.035f;  ///< Of the frame.
    /// Cells drawn one by one, across and along; with none, the laminate is one dark face,
    /// which suits fields of thousands.
    int cellsAcross = 0;
    int cellsAlong = 0;
};

/// Face up, its back on the origin's level, centred in x and z.
Model PvModule(const PvModuleShape& shape);

/// The module's glass, cells and backing as seen from above: the colour of its face.
inline constexpr Material PvCellBlue = Material{0x1f3354, Shading::Paint};

}  // namespace Modeller
