#include <tuple>

#include "modeller/kit/lathe.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/square_hall.h"
#include "modeller/machines/steam_generator.h"
#include "modeller/machines/wall_walkway.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// One steam generator of a four-loop plant, its front half cut away, in a hall; a walkway from
// the right wall looks in at the separators and the feedwater ring.
constexpr float HallHalf = 12, HallHeight = 27;
constexpr float WalkwayTop = 14.2f, WalkwayEnd = 3.2f, WalkwayZ = -3.4f;
constexpr float PipeWall = 0.06f;
constexpr float CutPlane = -0.01f;

/// A straight pipe from `from` along `direction`, with its water or steam inside, cut open at the
/// front like the generator; the fill stands a little proud of the steel's cut face.
Model OpenPipe(Vec3 from, Vec3 direction, float length, float radius, Material fill) {
    const Model pipe = Tube(radius, radius - PipeWall, length, Steel, -1, 32).Along(direction);
    const float bore = radius - PipeWall - 0.005f;
    const Model inside =
        Lathe({{0, 0}, {bore, 0}, {bore, length}, {0, length}}, fill, 32).Along(direction);
    return pipe.Cut(HalfSpace({0, 0, CutPlane}, {0, 0, -1})).At(from) +
           inside.Cut(HalfSpace({0, 0, CutPlane - 0.006f}, {0, 0, -1})).At(from);
}

/// The hot and cold legs leave the channel head's nozzles for the floor, and the steam line
/// rises from the top through the roof.
Model Lines(const Model& generator) {
    Model lines;
    const auto at = [&](const char* name) { return generator.Find(name)->pose.position; };
    constexpr float Leg = 0.42f;
    for (const auto& [name, side, water] : {std::tuple{"primary_inlet", -1.0f, HotWater},
                                            std::tuple{"primary_outlet", 1.0f, ColdWater}}) {
        const Vec3 out = glm::normalize(Vec3{side, -1, 0});
        lines += OpenPipe(at(name) - out * 0.05f, out, 2.8f, Leg, water);
    }
    const Vec3 top = at("steam_outlet_end") - Vec3{0, 0.05f, 0};
    lines += OpenPipe(top, {0, 1, 0}, HallHeight + 0.3f - top.y, 0.42f, Steam);
    return lines;
}

}  // namespace

// A pressurised-water plant's U-tube steam generator, cut open at the front to show the divided
// channel head, the tube sheet and the U-tubes, the feedwater ring, separators and dryers.
ORVANTA_MODEL(pwr_steamgenerator) {
    const Model generator = SteamGenerator({});
    Model exhibit = generator + Lines(generator);
    exhibit += WallWalkway({.wall = HallHalf,
                            .end = WalkwayEnd,
                            .top = WalkwayTop,
                            .z = WalkwayZ,
                            .width = 1.6f,
                            .bracket = {1.4f, 1.0f, 0.25f}});
    exhibit += SquareHall({.half = HallHalf, .height = HallHeight, .frontFloor = -3.5f});
    exhibit.Anchor("walkway_end", {WalkwayEnd + 0.8f, WalkwayTop, WalkwayZ});
    return exhibit;
}

}  // namespace Modeller
