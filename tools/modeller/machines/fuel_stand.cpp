/*
 * Stacks boxes from the floor up into one model, the half width of what it holds sizing both
 * pedestal and collars, and repeats a collar and its arm for each clamp height.
 */
#include "modeller/machines/fuel_stand.h"

#include "modeller/kit/extrusion.h"
#include "modeller/model/palette.h"

namespace Modeller {

Model FuelStand(const FuelStandShape& s) {
    constexpr float Plate = 0.04f, Bar = 0.03f, Clearance = 0.006f, MastWidth = 0.14f;
    const float plate = s.halfWidth * 2 + 0.16f;
    Model stand =
        Box({plate + 0.2f, 0.05f, plate + 0.2f + s.mastBack}, DarkSteel).At(0, 0, s.mastBack / 2);
    stand += Box({plate, s.pedestal - 0.05f - Plate, plate}, GreyPaint).At(0, 0.05f, 0);
    stand += Box({plate + 0.04f, Plate, plate + 0.04f}, Steel).At(0, s.pedestal - Plate, 0);
    stand += Box({MastWidth, s.mastHeight - 0.05f, MastWidth}, GreyPaint).At(0, 0.05f, s.mastBack);
    // Each collar is four bars round the assembly; an arm joins the back bar to the mast.
    const float ring = s.halfWidth + Clearance + Bar / 2;
    for (const float clamp : s.clamps) {
        const float y = s.pedestal + clamp;
        for (const float side : {-1.0f, 1.0f}) {
            // With the default shape ring is 0.11 + 0.006 + 0.015 = 0.131, so these bars are 0.292
            // long and fill the corners, while the side bars, 0.232 long, fit between them.
            stand += Box({2 * ring + Bar, Bar, Bar}, SafetyYellow).At(0, y, side * ring);
            stand += Box({Bar, Bar * 0.9f, 2 * ring - Bar}, SafetyYellow).At(side * ring, y, 0);
        }
        // In z the arm is 1 cm longer than the gap it spans, running 5 mm past both ends.
        const float armStart = ring + Bar / 2;
        stand +=
            Box({Bar * 1.5f, Bar * 1.2f, s.mastBack - MastWidth / 2 - armStart + 0.01f}, GreyPaint)
                .At(0, y - Bar * 0.1f, (armStart + s.mastBack - MastWidth / 2) / 2);
    }
    return stand;
}

}  // namespace Modeller
