#include "modeller/machines/turbine_hall_bay.h"

#include <algorithm>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/machines/hall_roof.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr float Wall = 0.5f, Slab = 0.3f, FloorSlab = 0.5f;
constexpr float RailHeight = 1.1f;
constexpr Material CranePaint = SafetyYellow;

/// A yellow railing along x at `z`, standing on `y`, from `fromX` to `toX`.
Model Railing(float fromX, float toX, float y, float z) {
    const float length = toX - fromX, middle = (fromX + toX) / 2;
    Model railing;
    for (float x = fromX + 0.2f; x < toX; x += 1.8f)
        railing += Box({0.06f, RailHeight, 0.06f}, CranePaint).At(x, y, z);
    railing += Box({length, 0.07f, 0.07f}, CranePaint).At(middle, y + RailHeight, z);
    railing += Box({length, 0.05f, 0.05f}, CranePaint).At(middle, y + 0.5f, z);
    return railing;
}

/// The overhead crane: a bridge of two box girders between end carriages on the rails, with its
/// trolley, hoist and hook in the middle of the span.
Model Crane(const TurbineHallBayShape& s) {
    const float span = s.back - s.front, middleZ = (s.front + s.back) / 2;
    const float top = s.craneRail + 0.2f;
    Model crane;
    for (const float dx : {-1.2f, 1.2f})
        crane += Box({0.7f, 1.6f, span - 0.6f}, CranePaint).At(s.craneX + dx, top + 0.3f, middleZ);
    for (const float z : {s.front + 0.55f, s.back - 0.55f})
        crane += Box({4.4f, 0.8f, 0.9f}, CranePaint.Shade(0.85f)).At(s.craneX, top, z);
    // The trolley runs on the girders; its hook hangs on four ropes.
    const float trolleyZ = middleZ - 2;
    crane += Box({3.6f, 1.2f, 2.6f}, CranePaint.Shade(0.9f)).At(s.craneX, top + 1.9f, trolleyZ);
    crane += Cylinder(0.5f, 2.0f, DarkSteel).TurnZ(-90).At(s.craneX - 1.0f, top + 2.6f, trolleyZ);
    const float hook = top - 5;
    for (const float dx : {-0.15f, 0.15f}) {
        crane += Cylinder(0.025f, top + 1.95f - hook, DarkSteel, -1, 8)
                     .At(s.craneX + dx, hook + 0.5f, trolleyZ);
    }
    crane += Box({0.7f, 0.6f, 0.4f}, CranePaint).At(s.craneX, hook, trolleyZ);
    crane += Pipe({{s.craneX, hook, trolleyZ},
                   {s.craneX, hook - 0.5f, trolleyZ},
                   {s.craneX + 0.3f, hook - 0.7f, trolleyZ}},
                  0.06f, DarkSteel, 10);
    return crane;
}

}  // namespace

Model TurbineHallBay(const TurbineHallBayShape& s) {
    const float half = s.halfLength, depth = s.back - s.front, middleZ = (s.front + s.back) / 2;
    const float bottom = s.basement - FloorSlab;
    const Material floorColour = Concrete.Shade(0.9f);
    // The basement floor, its walked strip apart, meeting flush with unbevelled edges.
    const float walk = std::max(s.basementWalk, s.front);
    Model walked;
    if (walk > s.front) {
        walked += Box({2 * half, FloorSlab, walk - s.front}, floorColour, 0)
                      .At(0, bottom, (s.front + walk) / 2);
    }
    Model hall = Box({2 * half, FloorSlab, s.back - walk}, floorColour, 0)
                     .At(0, bottom, (walk + s.back) / 2);
    // The operating floor along the front wall, on columns over the basement.
    walked += Box({2 * half, Slab, s.operatingFloor - s.front}, DarkConcrete, 0)
                  .At(0, -Slab, (s.front + s.operatingFloor) / 2);
    hall += Box({2 * half, 0.8f, 0.5f}, DarkConcrete).At(0, -Slab - 0.8f, s.operatingFloor - 0.3f);
    for (float x = -half + 3; x < half - 1; x += 6)
        hall += Box({0.6f, -Slab - 0.8f - s.basement, 0.6f}, Concrete)
                    .At(x, s.basement, s.operatingFloor - 0.3f);
    hall += Railing(-half, half, 0, s.operatingFloor - 0.06f);
    // Walls from the basement to the roof; the long walls run past the end walls' faces.
    const float wallHeight = s.height - bottom;
    for (const float z : {s.front - Wall / 2, s.back + Wall / 2})
        hall += Box({2 * half + 2 * Wall + 0.2f, wallHeight, Wall}, Plaster).At(0, bottom, z);
    for (const float x : {-half - Wall / 2, half + Wall / 2})
        hall += Box({Wall, wallHeight, depth}, Plaster).At(x, bottom, middleZ);
    // A dado along the walls that visitors face, where they stand.
    hall += Box({2 * half, 1.2f, 0.05f}, GreyPaint).At(0, 0, s.back - 0.02f);
    hall += Box({2 * half, 1.2f, 0.05f}, GreyPaint).At(0, s.basement, s.back - 0.02f);
    // Crane rails on corbels along the long walls, and lamps under them.
    for (const float side : {-1.0f, 1.0f}) {
        const float z = side < 0 ? s.front + 0.35f : s.back - 0.35f;
        hall += Box({2 * half, 0.6f, 0.7f}, Concrete.Shade(0.95f)).At(0, s.craneRail - 0.8f, z);
        hall += Box({2 * half, 0.2f, 0.12f}, DarkSteel).At(0, s.craneRail - 0.2f, z);
        for (float x = -half + 4; x < half; x += 8)
            hall += Box({2.0f, 0.3f, 0.4f}, Lamplight)
                        .At(x, s.craneRail - 1.4f, side < 0 ? s.front + 0.2f : s.back - 0.2f);
    }
    if (s.balcony > 0) {
        // Steel, on brackets into the front wall, railed along its edge and at both ends.
        const float edge = s.front + s.balconyDepth;
        walked += Box({2 * half, 0.12f, s.balconyDepth}, Steel, 0.01f)
                      .At(0, s.balcony - 0.12f, (s.front + edge) / 2);
        for (float x = -half + 2; x < half; x += 4) {
            hall += Box({0.25f, 0.6f, s.balconyDepth - 0.1f}, GreyPaint)
                        .At(x, s.balcony - 0.72f, s.front + (s.balconyDepth - 0.1f) / 2);
        }
        hall += Railing(-half, half, s.balcony, edge - 0.06f);
    }
    // Lamps down in the basement, on the walls under the operating floor and opposite.
    for (float x = -half + 3; x < half; x += 6) {
        hall += Box({1.6f, 0.25f, 0.3f}, Lamplight).At(x, -Slab - 2.0f, s.front + 0.15f);
        hall += Box({1.6f, 0.25f, 0.3f}, Lamplight).At(x, s.basement + 5.0f, s.back - 0.15f);
    }
    hall += Crane(s);
    hall += HallRoof({.halfWidth = half,
                      .back = s.back,
                      .front = s.front,
                      .height = s.height,
                      .wall = Wall,
                      .lampSpacing = 9});
    hall.Anchor("operating_floor", {0, 0, (s.front + s.operatingFloor) / 2}, 0);
    return walked.As(Surroundings | Walkable) + hall.As(Surroundings);
}

}  // namespace Modeller
