/*
 * Assembles the walkway from boxes placed by the deck's top and the two x limits, so that deck and
 * rails share one length and one middle.
 */
#include "modeller/machines/wall_walkway.h"

#include "modeller/kit/extrusion.h"
#include "modeller/model/palette.h"

namespace Modeller {

Model WallWalkway(const WallWalkwayShape& shape) {
    constexpr float Deck = 0.15f, Rail = 1.05f, MidRail = 0.5f, Bar = 0.05f, PostSpacing = 1.5f;
    const float length = shape.wall - shape.end;
    const float middle = (shape.wall + shape.end) / 2;
    Model walkway =
        Box({length, Deck, shape.width}, Steel).At(middle, shape.top - Deck, shape.z).As(Walkable);
    walkway +=
        Box(shape.bracket, GreyPaint)
            .At(shape.wall - shape.bracket.x / 2, shape.top - Deck - shape.bracket.y, shape.z);
    for (const float side : {-1.0f, 1.0f}) {
        // Sets the 5 cm bars' middle 4 cm inside the deck's edge, so they stand wholly on it.
        const float z = shape.z + side * (shape.width / 2 - 0.04f);
        // With the default shape the posts stand at x = 2.05, 3.55 and so on to 9.55.
        for (float x = shape.end + Bar; x < shape.wall; x += PostSpacing)
            walkway += Box({Bar, Rail, Bar}, SafetyYellow).At(x, shape.top, z);
        walkway += Box({length, Bar, Bar}, SafetyYellow).At(middle, shape.top + Rail - Bar, z);
    }
    walkway += Box({Bar, Bar, shape.width}, SafetyYellow)
                   .At(shape.end + Bar, shape.top + MidRail, shape.z);
    return walkway.As(Surroundings);
}

}  // namespace Modeller
