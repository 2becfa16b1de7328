#include "modeller/machines/square_hall.h"

#include "modeller/kit/extrusion.h"
#include "modeller/machines/hall_roof.h"
#include "modeller/model/palette.h"

namespace Modeller {

Model SquareHall(const SquareHallShape& shape) {
    const float half = shape.half, wall = shape.wall, front = shape.frontFloor;
    // The two parts of the floor meet flush with unbevelled edges, so that no groove opens.
    constexpr float Slab = 0.2f;
    const float outer = half + wall / 2;
    const Material floorColour = Concrete.Shade(0.9f);
    Model hall = Box({2 * outer, Slab, front + outer}, floorColour, 0)
                     .At(0, -Slab, (front - outer) / 2)
                     .As(Walkable);
    hall += Box({2 * outer, Slab, outer - front}, floorColour, 0).At(0, -Slab, (outer + front) / 2);
    // The end walls reach into the side walls, and these run past the end walls' outer faces.
    const Vec3 endWall{2 * half + wall, shape.height, wall};
    hall += Box(endWall, Plaster).At(0, 0, outer);
    hall += Box(endWall, Plaster).At(0, 0, -outer);
    for (const float side : {-1.0f, 1.0f}) {
        hall += Box({wall, shape.height, 2 * (half + wall) + 0.2f}, Plaster).At(side * outer, 0, 0);
    }
    hall += Box({2 * half, 0.8f, 0.1f}, DarkConcrete).At(0, 0, -half);
    hall += HallRoof({.halfWidth = half,
                      .back = half,
                      .front = -half,
                      .height = shape.height,
                      .wall = wall,
                      .lampSpacing = shape.lampSpacing});
    return hall.As(Surroundings);
}

}  // namespace Modeller
