#include "modeller/machines/pit_hall.h"

#include "modeller/kit/extrusion.h"
#include "modeller/machines/hall_roof.h"
#include "modeller/machines/railing.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr float Slab = 0.3f, Wall = 0.4f;

/// A slab of floor over the rectangle from `a` to `b`, its top at y = 0.
Model FloorPart(Vec2 a, Vec2 b) {
    return Box({b.x - a.x, Slab, b.y - a.y}, Concrete.Shade(0.9f), 0)
        .At((a.x + b.x) / 2, -Slab, (a.y + b.y) / 2);
}

}  // namespace

Model PitHall(const PitHallShape& h) {
    const Vec2 lo = h.min - Vec2{Wall}, hi = h.max + Vec2{Wall};
    const Vec2 p0 = h.pitMin, p1 = h.pitMax;
    // Four slabs round the pit, which meet flush with unbevelled edges.
    Model floor = FloorPart(lo, {hi.x, p0.y}) + FloorPart({lo.x, p1.y}, hi);
    floor += FloorPart({lo.x, p0.y}, {p0.x, p1.y}) + FloorPart({p1.x, p0.y}, {hi.x, p1.y});
    // The pit's walls stand under the slabs' edges, so that no face lies in the plane of another.
    const float depth = h.pitDepth - Slab, middleZ = (p0.y + p1.y) / 2, middleX = (p0.x + p1.x) / 2;
    const float width = p1.x - p0.x, length = p1.y - p0.y;
    Model pit = Box({width + 2 * Wall, Wall, length + 2 * Wall}, DarkConcrete)
                    .At(middleX, -h.pitDepth - Wall, middleZ);
    for (const float x : {p0.x - Wall / 2, p1.x + Wall / 2})
        pit += Box({Wall, depth, length + 2 * Wall}, DarkConcrete).At(x, -h.pitDepth, middleZ);
    for (const float z : {p0.y - Wall / 2, p1.y + Wall / 2})
        pit += Box({width, depth, Wall}, DarkConcrete).At(middleX, -h.pitDepth, z);
    constexpr float Edge = 0.15f;
    pit += Railing({{p0.x - Edge, 0, p1.y + Edge},
                    {p0.x - Edge, 0, p0.y - Edge},
                    {p1.x + Edge, 0, p0.y - Edge},
                    {p1.x + Edge, 0, p1.y + Edge},
                    {p0.x - Edge, 0, p1.y + Edge}});
    // Walls on the floor's edges, the side walls running past the end walls' outer faces.
    const float middleHallX = (h.min.x + h.max.x) / 2, middleHallZ = (h.min.y + h.max.y) / 2;
    const float hallWidth = h.max.x - h.min.x, hallDepth = h.max.y - h.min.y;
    Model walls;
    for (const float z : {h.min.y - Wall / 2, h.max.y + Wall / 2})
        walls += Box({hallWidth, h.height, Wall}, Plaster).At(middleHallX, 0, z);
    for (const float x : {h.min.x - Wall / 2, h.max.x + Wall / 2})
        walls += Box({Wall, h.height, hallDepth + 2 * Wall + 0.2f}, Plaster).At(x, 0, middleHallZ);
    walls += Box({hallWidth, 1.0f, 0.06f}, GreyPaint).At(middleHallX, 0, h.max.y - 0.03f);
    walls += Box({1.0f, 2.1f, 0.1f}, DarkPaint).At(h.min.x + 3, 0, h.min.y);
    for (float x = h.min.x + 4; x < h.max.x - 2; x += 8) {
        walls += Box({2.4f, 0.25f, 0.3f}, Lamplight).At(x, h.height - 3, h.max.y - 0.15f);
        walls += Box({2.4f, 0.25f, 0.3f}, Lamplight).At(x, h.height - 3, h.min.y + 0.15f);
    }
    const float half = hallWidth / 2;
    walls += HallRoof({.halfWidth = half,
                       .back = h.max.y,
                       .front = h.min.y,
                       .height = h.height,
                       .wall = Wall})
                 .At(middleHallX, 0, 0);
    return floor.As(Walkable | Surroundings) + pit.As(Surroundings) + walls.As(Surroundings);
}

}  // namespace Modeller
