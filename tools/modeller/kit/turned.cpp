/*
 * Turns outlines of radius and height, their corners cut by a bevel, into solids on the lathe.
 */
#include "modeller/kit/turned.h"

#include "modeller/kit/lathe.h"

namespace Modeller {

Model Drum(float radius, float height, Material material, int sides) {
    // The smaller dimension sets the bevel: radius 2 and height 0.5 size it from 0.5, not 4.
    const float b = DefaultBevel(std::min(radius * 2, height));
    return Lathe({{0, 0},
                  {radius - b, 0},
                  {radius, b},
                  {radius, height - b},
                  {radius - b, height},
                  {0, height}},
                 material, sides);
}

Model Sleeve(float outer, float inner, float height, Material material, int sides) {
    const float b = DefaultBevel(std::min(outer - inner, height));
    // The outline ends on its first point because it never touches the axis, where the drum's
    // begins and ends.
    return Lathe({{inner + b, 0},
                  {outer - b, 0},
                  {outer, b},
                  {outer, height - b},
                  {outer - b, height},
                  {inner + b, height},
                  {inner, height - b},
                  {inner, b},
                  {inner + b, 0}},
                 material, sides);
}

}  // namespace Modeller
