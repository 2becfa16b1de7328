/*
 * Both functions add up moved or turned copies of one part, so a count of zero or less leaves the
 * sum empty.
 */
#include "modeller/kit/arrays.h"

namespace Modeller {

Model Radial(const Model& part, int count) {
    Model all;
    for (int i = 0; i < count; ++i)
        all += part.TurnY(360 * static_cast<float>(i) / static_cast<float>(count));
    return all;
}

Model Row(const Model& part, int count, Vec3 step) {
    Model all;
    for (int i = 0; i < count; ++i) all += part.At(step * static_cast<float>(i));
    return all;
}

}  // namespace Modeller
