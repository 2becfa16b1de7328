/*
 * Lathes the fixed bulb and adds its column, then builds hub and blades as a separate model, so
 * that only the latter turns when the two are joined.
 */
#include "modeller/machines/bulb_turbine.h"

#include "modeller/kit/blade.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"

namespace Modeller {

Model BulbTurbine(const BulbTurbineShape& shape) {
    // The straight barrel runs from z = 3 to length - r, 10.4 by default, so length must exceed r
    // + 3.
    const float r = shape.bulbRadius, length = shape.bulbLength;
    // The bulb, from just behind the hub to its rounded nose upstream.
    Model bulb = Lathe({{0, 0.6f},
                        {r * 0.7f, 0.6f},
                        {r, 3},
                        {r, length - r},
                        {r * 0.7f, length - r * 0.3f},
                        {0, length}},
                       GreenPaint, 40)
                     .AlongZ();
    const float stayZ = length * 0.55f;
    // Sunk 0.3 into the bulb to leave no gap under its flat foot; the top still ends at r +
    // stayHeight.
    bulb += Box({0.9f, shape.stayHeight + 0.3f, 4.0f}, GreyPaint).At(0, r - 0.3f, stayZ);
    bulb.Anchor("bulb_turbine", {0, r + 0.05f, stayZ - 3});
    // The runner: a hub and its blades, turned by the flow and turning the generator's shaft.
    Model runner =
        Lathe({{0, -1.6f}, {1.2f, -1.2f}, {1.3f, 0.6f}, {0, 0.6f}}, Stainless, 32).AlongZ();
    BladeShape blade{.length = shape.runnerRadius - 1.3f,
                     .rootChord = 2.0f,
                     .tipChord = 1.6f,
                     .twist = 25,
                     .thickness = 0.1f,
                     .sections = 6,
                     .around = 12};
    // TurnZ comes after At, so each blade swings round the shaft: four stand at 0, 90, 180 and 270
    // degrees.
    for (int i = 0; i < shape.blades; ++i) {
        runner += Blade(blade, Stainless)
                      .TurnY(90)
                      .At(0, 1.2f, -0.4f)
                      .TurnZ(360.0f * static_cast<float>(i) / static_cast<float>(shape.blades));
    }
    Model turbine = bulb + runner.Moving("runner", {0, 0, 0});
    turbine.Anchor("runner_blades", {0, 1.6f, -2.4f});
    return turbine;
}

}  // namespace Modeller
