#include "modeller/machines/air_cooler.h"

#include <algorithm>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr float Wall = 0.12f, Louvres = 2.2f;  ///< The casing's sheet; the inlets' height.
constexpr float HeaderRadius = 0.22f, TubeRadius = 0.06f;
constexpr int Round = 20;  ///< Segments round the fan's ring and the chimney.

float TubesBottom(const AirCoolerShape& s) { return s.casing.y * 0.45f; }
float TubesTop(const AirCoolerShape& s) { return s.casing.y * 0.8f; }

}  // namespace

float AirCoolerFanHeight(const AirCoolerShape& s) {
    return std::max(Louvres + 0.5f, s.casing.y * 0.3f);
}

Model AirCooler(const AirCoolerShape& s) {
    const Vec3 c = s.casing;
    // The casing: back and side walls, a roof with the chimney's hole, the front only above the
    // opening; all of sheet steel.
    Model cooler = Box({c.x, c.y, Wall}, GreyPaint).At(0, 0, c.z / 2 - Wall / 2);
    for (const float side : {-1.0f, 1.0f})
        cooler += Box({Wall, c.y, c.z - 2 * Wall}, GreyPaint).At(side * (c.x / 2 - Wall / 2), 0, 0);
    cooler += Box({c.x, Wall, c.z}, GreyPaint).At(0, c.y - Wall, 0);
    cooler += Box({c.x, c.y - TubesTop(s) - 0.6f, Wall}, GreyPaint)
                  .At(0, TubesTop(s) + 0.6f, -c.z / 2 + Wall / 2);
    // The louvres that let the air in at the foot, on both sides.
    for (const float side : {-1.0f, 1.0f}) {
        for (int blade = 0; blade < 6; ++blade) {
            cooler += Box({0.3f, 0.08f, c.z - 0.6f}, DarkPaint, 0.01f)
                          .TurnZ(side * 30)
                          .At(side * (c.x / 2 + 0.05f), 0.3f + 0.32f * static_cast<float>(blade), 0)
                          .As(Detail);
        }
    }
    // The fan's ring, on a cross beam that carries its motor.
    const float fan = AirCoolerFanHeight(s);
    cooler += Tube(s.fanRadius + 0.15f, s.fanRadius + 0.05f, 0.6f, DarkSteel, 0, Round)
                  .At(0, fan - 0.3f, 0);
    cooler += Box({c.x - 2 * Wall, 0.25f, 0.3f}, DarkSteel).At(0, fan - 0.75f, 0);
    cooler += Cylinder(0.3f, 0.5f, DarkSteel, 0, Round / 2).At(0, fan - 0.5f, 0);
    // The finned tubes between two headers, hot sodium in at the top, cooled out at the bottom.
    const float left = -c.x / 2 + 0.5f, right = c.x / 2 - 0.5f;
    for (const float x : {left, right})
        cooler += Cylinder(HeaderRadius, TubesTop(s) - TubesBottom(s) + 0.6f, Sodium, 0, Round / 2)
                      .At(x, TubesBottom(s) - 0.3f, 0);
    for (int row = 0; row < s.tubeRows; ++row) {
        const float y = TubesBottom(s) + (TubesTop(s) - TubesBottom(s)) * static_cast<float>(row) /
                                             static_cast<float>(s.tubeRows - 1);
        for (int tube = -2; tube <= 2; ++tube) {
            const float z = 0.45f * static_cast<float>(tube) + (row % 2 == 0 ? 0.0f : 0.2f);
            cooler += Pipe({{left, y, z}, {right, y, z}}, TubeRadius, Sodium, 8).As(Detail);
        }
    }
    // The chimney that carries the warmed air away.
    cooler += Tube(s.chimneyRadius, s.chimneyRadius - 0.1f, s.chimneyHeight, GreyPaint, 0, Round)
                  .At(0, c.y - 0.05f, 0);
    cooler += Tube(s.chimneyRadius + 0.15f, s.chimneyRadius - 0.1f, 0.3f, DarkSteel, 0, Round)
                  .At(0, c.y + s.chimneyHeight - 0.3f, 0);
    cooler.Anchor("air_cooler", {c.x / 4, TubesTop(s) + 1.6f, -c.z / 2 - 0.01f}, 180);
    cooler.Anchor("sodium_inlet", {left - HeaderRadius, TubesTop(s) + 0.2f, 0});
    cooler.Anchor("sodium_outlet", {left - HeaderRadius, TubesBottom(s) - 0.2f, 0});
    return cooler;
}

Model AirCoolerFan(const AirCoolerShape& s) {
    constexpr int Blades = 6;
    Model fan = Cylinder(0.35f, 0.4f, DarkSteel, 0, Round / 2).At(0, -0.2f, 0);
    const Model blade = Box({s.fanRadius - 0.35f, 0.04f, 0.45f}, GreyPaint.Shade(1.1f), 0.01f)
                            .TurnX(20)
                            .At((s.fanRadius - 0.35f) / 2 + 0.3f, 0, 0);
    fan += Radial(blade, Blades);
    return fan;
}

}  // namespace Modeller
