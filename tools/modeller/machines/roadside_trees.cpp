/*
 * Turns a trunk and a crown from profiles of radius and height, drawn at one fixed size, then
 * scales the whole tree to the height asked for.
 */
#include "modeller/machines/roadside_trees.h"

#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {
constexpr int Sides = 8;
}

Model ConiferTree(float height) {
    // The crown's tip is drawn at 18, so a `height` of 9 scales by 0.5 and halves the widths too.
    const float s = height / 18;
    Model tree = Lathe({{0, 0}, {0.3f, 0}, {0.3f, 3}, {0, 3}}, Wood, Sides);
    tree += Lathe({{0, 2}, {3.2f, 2}, {0, 18}}, Foliage, Sides);
    return tree.Scaled(s);
}

Model BroadleafTree(float height) {
    const float s = height / 12;
    Model tree = Lathe({{0, 0}, {0.3f, 0}, {0.22f, 5}, {0, 5}}, Wood, Sides);
    // The crown: a rounded mass, wider than tall.
    tree += Lathe({{0, 3.8f},
                   {2.6f, 4.4f},
                   {4.0f, 6.4f},
                   {4.1f, 8.4f},
                   {3.1f, 10.8f},
                   {1.4f, 11.8f},
                   {0, 12}},
                  Foliage.Shade(1.1f), Sides);
    return tree.Scaled(s);
}

}  // namespace Modeller
