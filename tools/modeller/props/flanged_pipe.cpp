#include "modeller/kit/arrays.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

// A bent run of pipe between two bolted flanges.
ORVANTA_PROP(flanged_pipe) {
    constexpr float Radius = 0.1f, FlangeRadius = 0.17f, FlangeThickness = 0.03f;
    const std::vector<Vec3> path =
        Rounded({{0, 0.3f, -0.6f}, {0, 0.3f, 0}, {0.6f, 0.3f, 0}}, 0.25f);
    Model pipe = Pipe(path, Radius, BluePaint);
    constexpr int Bolts = 8;
    constexpr float BoltCircle = 0.14f, BoltRadius = 0.012f, BoltLength = 0.05f;
    // The flange faces lie on the path's ends; the bolts stand through them on both sides.
    const Model flange =
        Tube(FlangeRadius, Radius * 0.8f, FlangeThickness, DarkSteel) +
        Radial(Cylinder(BoltRadius, BoltLength, Steel).At(BoltCircle, -BoltLength / 2, 0), Bolts)
            .TurnY(180.0f / Bolts);
    pipe += flange.AlongZ().At(path.front());
    pipe += flange.AlongX().At(path.back() - Vec3{FlangeThickness, 0, 0});
    pipe.Anchor("inlet", path.front(), 180);
    pipe.Anchor("outlet", path.back(), 90);
    return pipe;
}

}  // namespace Modeller
