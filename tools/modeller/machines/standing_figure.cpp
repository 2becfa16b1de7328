/*
 * Builds a person from boxes and lathe solids, from the shoes up, each part running a little into
 * the next so that no gap shows at the joints.
 */
#include "modeller/machines/standing_figure.h"

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"

namespace Modeller {

Model StandingFigure(Material clothes, Material trousers) {
    constexpr int Sides = 12;
    constexpr Material SkinTone = Matte(0xd7a583);
    Model figure;
    for (const float x : {-0.1f, 0.1f}) {
        // Set toward -z, so that the toes point the way the figure faces.
        figure += Box({0.13f, 0.09f, 0.26f}, Rubber).At(x, 0, -0.04f);
        figure += Lathe({{0, 0.05f}, {0.07f, 0.05f}, {0.085f, 0.9f}, {0, 0.92f}}, trousers, Sides)
                      .At(x, 0, 0);
    }
    // Body from hips to shoulders, a little flattened front to back.
    figure +=
        Lathe({{0, 0.85f}, {0.17f, 0.85f}, {0.19f, 1.1f}, {0.2f, 1.4f}, {0.12f, 1.5f}, {0, 1.5f}},
              clothes, Sides)
            .Scaled({1, 1, 0.65f})
            .At(0, 0, 0);
    for (const float side : {-1.0f, 1.0f}) {
        // Turned almost upside down to hang from the shoulder: its end comes to about 1.44 - 0.6 =
        // 0.84, inside the hand, which spans 0.72 to 0.86.
        figure += Lathe({{0, 0}, {0.05f, 0.02f}, {0.05f, 0.58f}, {0, 0.6f}}, clothes, Sides)
                      .TurnZ(-side * 176)
                      .At(side * 0.23f, 1.44f, 0);
        figure += Lathe({{0, 0}, {0.045f, 0.02f}, {0.04f, 0.12f}, {0, 0.14f}}, SkinTone, Sides)
                      .At(side * 0.255f, 0.72f, 0);
    }
    figure +=
        Lathe({{0, 0}, {0.05f, 0}, {0.05f, 0.08f}, {0, 0.08f}}, SkinTone, Sides).At(0, 1.48f, 0);
    // The crown comes to 1.52 + 0.23 = 1.75, the full height.
    figure +=
        Lathe({{0, 0}, {0.07f, 0.02f}, {0.1f, 0.1f}, {0.09f, 0.2f}, {0, 0.23f}}, SkinTone, Sides)
            .At(0, 1.52f, 0);
    return figure;
}

}  // namespace Modeller
