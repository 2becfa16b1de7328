#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

// The gallery's table in two parts: a pedestal on the floor, and a top that the program raises
// from 0.7 to 1.0 m for the visitor's height. The top's sleeve hangs over the pedestal, so that
// at every height the pedestal disappears into it and never shows through it.
namespace Modeller {

namespace {

constexpr float BaseHeight = 0.6f;
constexpr float BodyWidth = 0.98f, BodyDepth = 0.58f;

constexpr float TopWidth = 1.2f, TopDepth = 0.8f, TopThickness = 0.04f;
/// The sleeve's outer size, and how far it hangs below the top's surface: below the pedestal's
/// top even at the highest setting.
constexpr float SleeveWidth = 1.12f, SleeveDepth = 0.72f, SleeveWall = 0.025f;
constexpr float SleeveDrop = 0.46f;
/// The strip along the front edge that slopes toward the visitor, for the title and buttons.
constexpr float StripWidth = 0.08f, StripTilt = 20;

constexpr Material TopSurface = Matte(0xe2ded6);
constexpr Material Toe = Matte(0x4a4642);
/// Parts that meet sink this far into each other, so that no two faces share a plane.
constexpr float Embed = 0.005f;

}  // namespace

// The pedestal: a dark toe, a white body and a steel band, its origin on the floor under the
// middle of the table.
ORVANTA_PROP(gallery_table_base) {
    constexpr float ToeHeight = 0.08f;
    Model base =
        Box({BodyWidth - 0.08f, ToeHeight + Embed, BodyDepth - 0.08f}, Toe).At(0, -Embed, 0);
    base += Box({BodyWidth, BaseHeight - ToeHeight + Embed, BodyDepth}, WhitePaint)
                .At(0, ToeHeight - Embed, 0);
    base += Box({BodyWidth + 0.02f, 0.03f, BodyDepth + 0.02f}, Steel).At(0, 0.13f, 0);
    return base;
}

// The top, its origin in the middle of its upper surface, the visitor on its -z side.
ORVANTA_PROP(gallery_table_top) {
    const float tilt = Radians(StripTilt);
    const float run = StripWidth * std::cos(tilt), drop = StripWidth * std::sin(tilt);
    // The profile across the top, drawn as (-z, y) and swept along x.
    const float front = TopDepth / 2, back = -TopDepth / 2;
    Model top = Extrude({{back, 0},
                         {front - run, 0},
                         {front, -drop},
                         {front, -TopThickness},
                         {back, -TopThickness}},
                        TopWidth, TopSurface, 0.003f)
                    .Smoothed(StripTilt / 2)
                    .TurnY(90)
                    .At(-TopWidth / 2, 0, 0);
    const float height = SleeveDrop - TopThickness + Embed;
    const float bottom = -SleeveDrop;
    for (const float side : {-1.0f, 1.0f}) {
        top += Box({SleeveWidth, height, SleeveWall}, WhitePaint)
                   .At(0, bottom, side * (SleeveDepth - SleeveWall) / 2);
        top += Box({SleeveWall, height, SleeveDepth - 2 * SleeveWall}, WhitePaint)
                   .At(side * (SleeveWidth - SleeveWall) / 2, bottom, 0);
    }
    return top;
}

}  // namespace Modeller
