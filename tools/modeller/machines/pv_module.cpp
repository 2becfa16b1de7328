#include "modeller/machines/pv_module.h"

#include "modeller/kit/extrusion.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr Material FrameAluminium = Metal(0xc9ced3);
constexpr Material BacksheetWhite = Paint(0xeef0f0);
constexpr float FrameBar = 0.035f;

}  // namespace

Model PvModule(const PvModuleShape& shape) {
    const float inner = shape.width - 2 * FrameBar, innerLength = shape.length - 2 * FrameBar;
    // The laminate sits in the frame's groove, its face a little below the frame's top edge.
    const float laminateBottom = shape.depth - 0.012f, laminate = 0.006f;
    if (shape.cellsAcross <= 0 || shape.cellsAlong <= 0) {
        // For fields of thousands: the frame as one block, its rim showing round a dark face
        // that stands just above it.
        Model module = Box({shape.width, shape.depth - 0.01f, shape.length}, FrameAluminium, 0);
        module += Box({inner, 0.012f, innerLength}, PvCellBlue, 0).At(0, shape.depth - 0.017f, 0);
        return module;
    }
    // The frame's four bars; the long ones run past the short ones' ends.
    Model module;
    for (const float side : {-1.0f, 1.0f}) {
        module += Box({FrameBar, shape.depth, shape.length}, FrameAluminium, 0.004f)
                      .At(side * (shape.width - FrameBar) / 2, 0, 0);
        module += Box({inner + 0.01f, shape.depth - 0.006f, FrameBar}, FrameAluminium, 0.004f)
                      .At(0, 0.003f, side * ((shape.length - FrameBar) / 2 - 0.002f));
    }
    // A white backsheet shows in the gaps between the cells, under clear glass.
    module += Box({inner + 0.01f, laminate * 0.4f, innerLength + 0.01f}, BacksheetWhite, 0)
                  .At(0, laminateBottom, 0);
    const float pitchX = inner / static_cast<float>(shape.cellsAcross);
    const float pitchZ = innerLength / static_cast<float>(shape.cellsAlong);
    constexpr float Gap = 0.004f;
    for (int i = 0; i < shape.cellsAcross; ++i) {
        for (int j = 0; j < shape.cellsAlong; ++j) {
            const float x = -inner / 2 + (static_cast<float>(i) + 0.5f) * pitchX;
            const float z = -innerLength / 2 + (static_cast<float>(j) + 0.5f) * pitchZ;
            module += Box({pitchX - Gap, laminate * 0.3f, pitchZ - Gap}, PvCellBlue, 0)
                          .At(x, laminateBottom + laminate * 0.45f, z);
        }
    }
    module += Box({inner + 0.01f, laminate * 0.2f, innerLength + 0.01f}, Glass, 0)
                  .At(0, laminateBottom + laminate * 0.8f, 0);
    return module;
}

}  // namespace Modeller
