#include "modeller/machines/draft_tube.h"

#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr float Depth = 0.3f;  ///< Of the elbow's centre line below the cone's foot.

float Axis(const DraftTubeShape& d) { return d.coneFoot - Depth - d.bend; }

}  // namespace

float DraftTubeBottom(const DraftTubeShape& d) { return Axis(d) - d.outletRadius; }

WetParts DraftTube(const DraftTubeShape& d) {
    WetParts tube;
    const float wall = d.wall;
    // The cone is solid steel with the water inside it, like the elbow's pipe; only a cut shows
    // either, and the water's cut stands in front of the steel's.
    tube.dry =
        Lathe({{0, d.coneFoot}, {d.coneRadius, d.coneFoot}, {d.throat + wall, d.top}, {0, d.top}},
              GreyPaint, 64);
    tube.water = Lathe({{0, d.coneFoot + 0.01f},
                        {d.coneRadius - wall, d.coneFoot + 0.01f},
                        {d.throat, d.top - 0.01f},
                        {0, d.top - 0.01f}},
                       ColdWater, 64);
    // The elbow turns the water from downward to along the tailrace. Its path is laid out level,
    // with x for depth, and stood up afterwards, since a sweep cannot start straight down y.
    const float axis = Axis(d);
    // Welded of straight sections, as a real elbow is: a corner every 18 degrees.
    std::vector<Vec3> path{{-(d.coneFoot + 0.05f), 0, 0}};
    constexpr int Corners = 4;
    for (int k = 0; k <= Corners; ++k) {
        const float a = Radians(90.0f * static_cast<float>(k) / Corners);
        path.push_back({-axis - d.bend + d.bend * std::sin(a), 0, -d.bend + d.bend * std::cos(a)});
    }
    path.push_back({-axis, 0, -d.outletLength});
    tube.dry += Pipe(path, d.outletRadius, GreyPaint, 40).TurnZ(-90);
    // The water stands a little out of the outlet, so that its end shows blue on the steel's.
    std::vector<Vec3> wet = path;
    wet.back().z -= 0.03f;
    tube.water += Pipe(wet, d.outletRadius - wall, ColdWater, 40).TurnZ(-90);
    tube.dry.Anchor("draft_tube",
                    {-d.outletRadius * 0.7f, axis + d.outletRadius * 0.7f, -d.outletLength * 0.6f});
    return tube;
}

}  // namespace Modeller
