/*
 * Assembles the hall from one extruded gable outline and boxes set against it. The z of the front
 * face moves outward when there is a bay; the lower windows and the small door follow it, while
 * the upper windows stay on the main wall. WindowBand and Door return their parts unplaced, so the
 * caller sets them against a wall.
 */
#include "modeller/machines/gable_hall.h"

#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr Material RoofSheeting = Paint(0x5d6b78);

}  // namespace

Model WindowBand(float length, float height) {
    return Box({length, height, 0.12f}, WindowPane, 0.02f);
}

Model Door() {
    Model door = Box({1.3f, 2.4f, 0.16f}, GreyPaint, 0.02f);
    // The panel is 6 cm deeper than the frame, so it stands 3 cm proud on both faces.
    door += Box({1.0f, 2.1f, 0.22f}, DarkPaint, 0.02f);
    return door;
}

Model GableHall(const GableHallShape& s) {
    const float d = s.halfDepth, middle = s.start + s.length / 2;
    const std::vector<Vec2> outline{{-d, 0}, {d, 0}, {d, s.eaves}, {0, s.ridge}, {-d, s.eaves}};
    Model hall = Extrude(outline, s.length, s.cladding).TurnY(90).At(s.start, 0, 0);
    // The roof's sheeting lies just above the cladding on both slopes and overhangs the walls.
    const float slope = std::hypot(d, s.ridge - s.eaves);
    // By default atan2(4, 24), about 9.5 degrees; multiplying it by side makes each sheet fall
    // toward its own eaves.
    const float tilt = std::atan2(s.ridge - s.eaves, d) * 180 / Pi;
    for (const float side : {-1.0f, 1.0f}) {
        hall += Box({s.length + 1, 0.4f, slope + 0.6f}, RoofSheeting)
                    .TurnX(side * tilt)
                    .At(middle, (s.eaves + s.ridge) / 2 - 0.05f, side * d / 2);
    }
    // The band stops 4 m short of both ends, so the length must exceed 8.
    hall += WindowBand(s.length - 8, 4).At(middle, s.eaves - 10, -d - 0.06f);
    float front = -d;
    if (s.frontBay > 0) {
        front = -d - s.frontBay;
        hall += Box({s.length, s.frontBayHeight, s.frontBay}, s.cladding.Shade(0.95f))
                    .At(middle, 0, -d - s.frontBay / 2);
        hall += Box({s.length + 0.4f, 0.4f, s.frontBay + 0.4f}, RoofSheeting)
                    .At(middle, s.frontBayHeight, -d - s.frontBay / 2);
        hall += WindowBand(s.length - 8, 3).At(middle, s.frontBayHeight / 2, front - 0.06f);
    }
    // The big door the machines come in by, and a door for people.
    hall += Box({0.3f, 10, 8}, GreyPaint.Shade(0.9f)).At(s.start + s.length + 0.15f, 0, 0);
    hall += Door().At(s.start + 12, 0, front - 0.08f);
    hall.Anchor("hall", {middle - s.length * 0.1f, s.eaves - 6, -d - 0.1f});
    hall.Anchor("hall_end", {s.start + s.length + 0.1f, 14, 0}, 90);
    return hall;
}

}  // namespace Modeller
