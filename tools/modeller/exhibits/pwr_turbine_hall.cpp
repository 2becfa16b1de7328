#include <algorithm>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/machines/steam_turbine.h"
#include "modeller/machines/turbine_hall_bay.h"
#include "modeller/machines/turbo_generator.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// The whole turbine hall of a pressurised-water unit, about a hundred metres long: the turbine
// set closed on its deck with the generator beyond it, the reheaters behind and the condensers
// under it, the main steam lines coming in under the deck from the reactor's end of the hall,
// three feed pumps in the basement past the generator sending the feedwater back along the back
// wall, and the crane. Visitors stand on the operating floor, on a balcony and in the basement.
constexpr float DeckHeight = 9;
constexpr float HallHalf = 50;
constexpr float SetStart = -40;  ///< The turbine's front pedestal, toward the reactor's end.
constexpr float BalconyHeight = 8;
constexpr float LineY = -3;  ///< The steam and feedwater lines run under the operating floor.
constexpr float SteamLineRadius = 0.4f, FeedLineRadius = 0.25f;
constexpr float ValvePitch = 2.4f;           ///< Between the stop valves along each side.
constexpr float PumpZ = 2, PumpAxis = 1.1f;  ///< Above the basement floor.
constexpr float CraneX = 30;

/// A motor-driven feed pump on its baseplate, along x, standing on the origin: the motor, the
/// turning coupling, and the barrel casing that raises the feedwater to the steam generators'
/// pressure, its suction and discharge nozzles upward.
Model FeedPump() {
    Model pump = Box({7.2f, 0.5f, 2.0f}, GreyPaint).At(0, 0, 0);
    Model motor = Cylinder(0.85f, 3.0f, GreenPaint, -1, 32).TurnZ(-90).At(-3.2f, PumpAxis, 0);
    motor += Box({2.6f, PumpAxis - 0.5f, 1.3f}, GreenPaint.Shade(0.85f)).At(-1.7f, 0.5f, 0);
    pump += motor;
    Model casing = Cylinder(0.7f, 2.6f, Stainless, -1, 32).TurnZ(-90).At(0.6f, PumpAxis, 0);
    casing += Box({2.2f, PumpAxis - 0.5f, 1.0f}, Stainless.Shade(0.9f)).At(1.9f, 0.5f, 0);
    for (const float x : {1.1f, 2.7f})
        casing += Cylinder(0.3f, 1.0f, Stainless, -1, 16).At(x, PumpAxis + 0.5f, 0);
    pump += casing;
    Model shaft = Cylinder(0.12f, 0.9f, DarkSteel, -1, 12).TurnZ(-90).At(-0.25f, PumpAxis, 0);
    shaft += Cylinder(0.3f, 0.35f, SafetyYellow, -1, 12).TurnZ(-90).At(0.1f, PumpAxis, 0);
    pump += shaft.Moving("feed_pump_shaft", {0, PumpAxis, 0});
    return pump;
}

}  // namespace

// A pressurised-water unit's turbine hall: turbine set, generator, moisture separator-reheaters,
// condensers, feed pumps, the main steam and feedwater lines, and the crane.
ORVANTA_MODEL(pwr_turbine_hall) {
    const SteamTurbineShape turbineShape{.deckHeight = DeckHeight, .cutAway = false};
    const float turbineLength = SteamTurbineLength(turbineShape);
    const Vec2 edges = SteamTurbineDeckEdges(turbineShape);
    const TurboGeneratorShape generatorShape{
        .deckHeight = DeckHeight, .deckFront = edges.x, .deckBack = edges.y, .cutAway = false};
    // The casings are closed here, so the turbine's rotor inside them is left out.
    Model turbine = SteamTurbine(turbineShape).At(SetStart, 0, 0);
    std::erase_if(turbine.meshes, [](const Mesh& mesh) { return mesh.node == "turbine_rotor"; });
    std::erase_if(turbine.nodes, [](const Node& node) { return node.name == "turbine_rotor"; });
    Model hall = turbine;
    const float generatorStart = SetStart + turbineLength;
    hall += TurboGenerator(generatorShape).At(generatorStart, 0, 0);

    const TurbineHallBayShape bay{.halfLength = HallHalf,
                                  .front = edges.x - 8,
                                  .back = edges.y + 2,
                                  .basement = -DeckHeight,
                                  .operatingFloor = edges.x - 4,
                                  .basementWalk = edges.x - 0.8f,
                                  .craneX = CraneX,
                                  .balcony = BalconyHeight};
    hall += TurbineHallBay(bay);

    // The four main steam lines come through the end wall under the deck and rise into the
    // stop valves, two on each side of the high-pressure cylinder; the second of each side runs
    // further in, so the two pass each other.
    const Vec3 steamIn = turbine.Find("main_steam_in")->pose.position;
    const float wall = -HallHalf - 0.3f;
    Model lines;
    for (const float side : {-1.0f, 1.0f}) {
        const float z = side * -steamIn.z;
        lines += Pipe(
            Rounded({{wall, LineY, z}, {steamIn.x, LineY, z}, {steamIn.x, steamIn.y, z}}, 1.2f),
            SteamLineRadius, Steam, 24);
        const float far = steamIn.x + ValvePitch, inner = z - side * 1.0f;
        lines += Pipe(Rounded({{wall, LineY, inner},
                               {far - 1.5f, LineY, inner},
                               {far, LineY, z},
                               {far, steamIn.y, z}},
                              1.0f),
                      SteamLineRadius, Steam, 24);
    }

    // The feed pumps past the generator, and the feedwater header along the back wall.
    const float basement = -DeckHeight, header = bay.back - 0.9f;
    Model pumps;
    const float firstPump = generatorStart + TurboGeneratorLength(generatorShape) + 8;
    float lastPump = firstPump;
    for (int pump = 0; pump < 3; ++pump) {
        const float x = firstPump + 8.5f * static_cast<float>(pump);
        lastPump = x;
        pumps += FeedPump().At(x, basement, PumpZ);
        const Vec3 discharge{x + 2.7f, basement + PumpAxis + 1.4f, PumpZ};
        lines += Pipe(Rounded({discharge - Vec3{0, 0.1f, 0},
                               {discharge.x, LineY, PumpZ},
                               {discharge.x, LineY, header}},
                              0.8f),
                      FeedLineRadius, ColdWater, 16);
    }
    lines += Pipe({{lastPump + 2.7f + FeedLineRadius, LineY, header}, {wall, LineY, header}},
                  FeedLineRadius, ColdWater, 16);
    hall += pumps + lines;

    hall.Anchor("feed_pumps", {firstPump - 1.7f, basement + PumpAxis, PumpZ - 0.855f});
    hall.Anchor("steam_lines", {-45, LineY, steamIn.z - SteamLineRadius - 0.01f});
    hall.Anchor("crane", {CraneX - 1.56f, bay.craneRail + 1.3f, bay.front + 4});
    return hall;
}

}  // namespace Modeller
