#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/cross_flow_turbine.h"
#include "modeller/machines/electric_machine.h"
#include "modeller/machines/square_hall.h"
#include "modeller/machines/standing_figure.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A cross-flow turbine of some tens of kilowatts in the machine room of a small plant. Its shaft
// runs along x, the open side of its casing toward -x where visitors stand; the water comes in
// from the penstock behind it (+z) and falls into the tailwater well below.
const CrossFlowTurbineShape Turbine{};
constexpr float PlinthTop = 0.8f;
constexpr Vec3 Axis{-0.8f, 1.3f, 0};
constexpr float HallHalf = 4, HallHeight = 4.2f;

const ElectricMachineShape Generator{.radius = 0.28f, .length = 0.85f, .axisHeight = 0.5f};

/// The concrete plinth: a well under the turbine that takes the falling water, cut open on the
/// visitors' side, and a solid block under the generator.
Model Plinth() {
    const float foot = Axis.y - CrossFlowCasingFoot(Turbine);
    const float inner = Turbine.runnerWidth / 2 + 0.03f, wall = 0.2f;
    constexpr float Front = -0.42f, Back = 0.45f;
    Model well;
    for (const float z : {Front - wall / 2, Back + wall / 2})
        well += Box({2 * (inner + wall), foot, wall}, Concrete).At(Axis.x, 0, z);
    for (const float side : {-1.0f, 1.0f})
        well += Box({wall, foot, Back - Front + 2 * wall}, Concrete)
                    .At(Axis.x + side * (inner + wall / 2), 0, (Front + Back) / 2);
    well += Box({2 * inner, 0.4f, Back - Front}, ColdWater).At(Axis.x, 0.02f, (Front + Back) / 2);
    // Each wall is cut on its own, so that each gets its own cap.
    const Region open = HalfSpace({Axis.x - inner + 0.01f, 0, 0}, {-1, 0, 0});
    Model plinth;
    for (Mesh& mesh : well.meshes) plinth += Model(std::move(mesh)).Cut(open);
    const float blockFrom = Axis.x + inner + wall, blockTo = 1.7f;
    plinth +=
        Box({blockTo - blockFrom, PlinthTop, 1.0f}, Concrete).At((blockFrom + blockTo) / 2, 0, 0);
    return plinth;
}

/// The penstock from the back wall to the inlet, with its shut-off valve and handwheel.
Model Penstock() {
    const Vec3 inlet = Axis + Vec3{0, 0.227f, 1.24f};
    const float r = Turbine.inletRadius;
    constexpr Material PipePaint = Paint(0x5b6770);
    Model pipe = Pipe({inlet, {inlet.x, inlet.y, HallHalf + 0.3f}}, r, PipePaint);
    for (const float z : {inlet.z + 0.02f, 2.0f, 2.5f})
        pipe += Cylinder(r + 0.06f, 0.05f, PipePaint.Shade(0.85f)).AlongZ().At(inlet.x, inlet.y, z);
    // The valve's body between its flanges, the spindle up to the wheel.
    pipe += Cylinder(r + 0.03f, 0.45f, PipePaint.Shade(0.85f)).AlongZ().At(inlet.x, inlet.y, 2.05f);
    pipe += Cylinder(0.03f, 0.45f, Steel).At(inlet.x, inlet.y + r, 2.275f);
    pipe += Tube(0.2f, 0.17f, 0.03f, RedPaint, -1, 24).At(inlet.x, inlet.y + r + 0.45f, 2.275f);
    // A pier carries the pipe's weight.
    pipe += Box({0.5f, inlet.y - r, 0.4f}, Concrete).At(inlet.x, 0, 3.2f);
    pipe.Anchor("penstock", {inlet.x, inlet.y + r + 0.04f, 3.2f});
    return pipe;
}

/// A railing round the machine on the visitors' side, and the control cabinet by the wall.
Model Fittings() {
    Model fittings;
    constexpr float Rail = 1.05f, Post = 0.04f;
    constexpr float RailX = -2.0f, RailFront = -1.3f, RailEnd = 2.4f;
    for (float z = RailFront; z <= 1.2f; z += 0.83f)
        fittings += Box({Post, Rail, Post}, SafetyYellow).At(RailX, 0, z);
    for (float x = RailX + 0.9f; x <= RailEnd; x += 0.9f)
        fittings += Box({Post, Rail, Post}, SafetyYellow).At(x, 0, RailFront);
    for (const float y : {0.5f, Rail}) {
        fittings += Box({0.05f, 0.05f, 1.2f - RailFront}, SafetyYellow)
                        .At(RailX, y, (RailFront + 1.2f) / 2);
        fittings += Box({RailEnd - RailX, 0.05f, 0.05f}, SafetyYellow)
                        .At((RailX + RailEnd) / 2, y, RailFront);
    }
    // The controller that opens the guide vane as far as the stream allows.
    Model cabinet = Box({1.2f, 2.0f, 0.5f}, GreyPaint).At(0, 0.1f, 0);
    cabinet += Box({1.3f, 0.1f, 0.55f}, DarkPaint);
    for (const float x : {-0.3f, 0.3f})
        cabinet += Box({0.56f, 1.8f, 0.03f}, GreyPaint.Shade(0.9f)).At(x, 0.2f, -0.26f);
    cabinet += Box({0.3f, 0.2f, 0.03f}, WindowPane).At(-0.3f, 1.5f, -0.285f);
    for (int i = 0; i < 3; ++i)
        cabinet += Box({0.05f, 0.05f, 0.03f}, i == 0 ? GreenPaint.Glowing() : SafetyYellow)
                       .At(-0.4f + 0.1f * static_cast<float>(i), 1.3f, -0.285f);
    fittings += cabinet.At(2.9f, 0, 3.6f);
    fittings += StandingFigure(BluePaint, DarkPaint).TurnY(150).At(2.7f, 0, -2.2f);
    return fittings.As(Surroundings);
}

}  // namespace

// A cross-flow turbine and its generator on a plinth in a small machine room, the casing open on
// one side so that the drum runner and the water's two passes through it show.
ORVANTA_MODEL(smallhydro_banki) {
    Model machine = CrossFlowTurbine(Turbine).At(Axis);
    const float generatorEnd = Turbine.runnerWidth / 2 + Turbine.shaftLength + 0.01f;
    machine += ElectricMachine(Generator).At(Axis + Vec3{generatorEnd, 0, 0});
    machine += Plinth() + Penstock();
    // On the drive-end disc inside the drum, which looks the same however it turns.
    machine.Anchor("runner_disc", Axis + Vec3{Turbine.runnerWidth / 2 - 0.004f, 0.16f, -0.08f});
    machine += SquareHall(
        {.half = HallHalf, .height = HallHeight, .frontFloor = 1.0f, .lampSpacing = 2.6f});
    machine += Fittings();
    return machine;
}

}  // namespace Modeller
