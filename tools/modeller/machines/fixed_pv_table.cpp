/*
 * Lays modules, purlins and rafters out flat, tilts them as one, and then sets upright posts under
 * the result. The posts come after the tilt because they must stay vertical, so their tops are
 * worked out by applying the same turn by hand.
 */
#include "modeller/machines/fixed_pv_table.h"

#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr Material Galvanised = Metal(0x9da4aa);
constexpr float Gap = 0.02f;
constexpr float Purlin = 0.05f, Rafter = 0.08f;

float SlopeLength(const FixedPvTableShape& shape) {
    return static_cast<float>(shape.rows) * (shape.module.length + Gap) - Gap;
}

}  // namespace

float FixedPvTableDepth(const FixedPvTableShape& shape) {
    return SlopeLength(shape) * std::cos(Radians(shape.tilt));
}

Model FixedPvTable(const FixedPvTableShape& shape) {
    const float slope = SlopeLength(shape), pitch = shape.module.width + Gap;
    const float length = static_cast<float>(shape.columns) * pitch - Gap;
    // Built in the slope's own space, where the modules' backs lie on y = 0 and +z runs up the
    // slope, then tilted up into place.
    Model table;
    const Model module = PvModule(shape.module);
    for (int row = 0; row < shape.rows; ++row) {
        // The middle of the row: with modules 2 m long the rows centre on 1.0 and 3.02, and the
        // slope is 4.02 long.
        const float z = (static_cast<float>(row) + 0.5f) * (shape.module.length + Gap) - Gap / 2;
        for (int column = 0; column < shape.columns; ++column)
            table += module.At((static_cast<float>(column) + 0.5f) * pitch, 0, z);
        for (const float along : {0.25f, 0.75f}) {
            const float at = z + (along - 0.5f) * shape.module.length;
            table += Box({length, Purlin, Purlin}, Galvanised, 0).At(length / 2, -Purlin, at);
        }
    }
    std::vector<float> posts;
    // 24 columns with a post every 3 give 9 posts, the first and last pulled 0.4 in from the ends.
    // columnsPerPost has to be at least 1 for the loop to end, and the table at least 0.8 long for
    // the clamp's bounds to be in order.
    for (int column = 0; column <= shape.columns; column += shape.columnsPerPost)
        posts.push_back(std::clamp(static_cast<float>(column) * pitch, 0.4f, length - 0.4f));
    for (const float x : posts) {
        table +=
            Box({Rafter, Rafter, slope - 0.2f}, Galvanised, 0).At(x, -Purlin - Rafter, slope / 2);
    }
    const float sine = std::sin(Radians(shape.tilt)), cosine = std::cos(Radians(shape.tilt));
    table = table.TurnX(-shape.tilt).At(0, shape.lowEdge, 0);
    // The front and back posts, driven into the ground, end inside the rafters.
    constexpr float Driven = 0.4f;
    const float under = -Purlin - Rafter * 0.6f;
    for (const float x : posts) {
        for (const float along : {0.2f, 0.8f}) {
            // Distance up the slope. The height and depth below repeat what TurnX and At did to
            // the table, so a change to either has to be made in both places.
            const float s = along * slope;
            const Vec3 top{x, shape.lowEdge + under * cosine + s * sine,
                           -under * sine + s * cosine};
            table += Box({0.07f, top.y + Driven, 0.06f}, Galvanised, 0).At(top.x, -Driven, top.z);
        }
    }
    return table;
}

}  // namespace Modeller
