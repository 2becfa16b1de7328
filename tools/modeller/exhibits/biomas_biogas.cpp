#include <cmath>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/kit/terrain.h"
#include "modeller/machines/electric_machine.h"
#include "modeller/machines/roadside_trees.h"
#include "modeller/machines/standing_figure.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A farm's biogas plant of some hundreds of kilowatts. Silage from the clamp goes through the
// feeder into the digester, whose bacteria make gas that collects under the dome; an engine in
// its container burns the gas and turns the generator, the flare burns what the engine cannot
// take, and what is left of the silage goes to the digestate store as fertiliser.
constexpr Vec3 Digester{0, 0, 8};
constexpr float DigesterRadius = 11, DigesterWall = 0.4f, DigesterHeight = 6;
constexpr float DomeRise = 6.5f, SlurryLevel = 5;
constexpr Vec3 Store{30, 0, 28};
constexpr float StoreRadius = 13, StoreHeight = 4.5f;
constexpr Vec3 Clamp{-32, 0, 20};
constexpr float ClampLength = 30, ClampWidth = 14, ClampWall = 3;
constexpr Vec3 Feeder{-16, 0, 4};
constexpr Vec3 Container{20, 0, -8};
constexpr float ContainerLength = 12, ContainerHeight = 2.9f, ContainerDepth = 2.8f;
constexpr Vec3 Flare{34, 0, 4};

constexpr Material Slurry = Paint(0x5b4a33).Solid();
constexpr Material Silage = Matte(0xb29a4a).Solid();
constexpr Material Membrane = Paint(0x667f63);
constexpr Material Sheet = Matte(0x2a2c2e);
constexpr Material ContainerPaint = Paint(0x2f6b4f);
constexpr Material EngineGreen = Paint(0x3d7a8a);

/// The concrete tank, its slurry and the double membrane over it, with the front right quarter
/// cut away; the floor stays whole, and the stirrer stands on it in the opened quarter.
Model DigesterTank() {
    constexpr int Sides = 64;
    const float r = DigesterRadius, w = DigesterWall;
    Model tank = Lathe(
        {{r - w, 0.3f}, {r, 0.3f}, {r, DigesterHeight}, {r - w, DigesterHeight}, {r - w, 0.3f}},
        Concrete, Sides);
    tank +=
        Lathe({{0, 0.3f}, {r - w - 0.01f, 0.3f}, {r - w - 0.01f, SlurryLevel}, {0, SlurryLevel}},
              Slurry, Sides);
    // The dome: two membranes, the outer held up by blown air, the inner holding the gas.
    std::vector<Vec2> outer, inner;
    constexpr int Steps = 16;
    for (int i = 0; i <= Steps; ++i) {
        const float a = Pi / 2 * static_cast<float>(i) / Steps;
        outer.push_back({(r + 0.1f) * std::cos(a), DigesterHeight + DomeRise * std::sin(a)});
    }
    outer.back().x = 0;
    std::vector<Vec2> shell = outer;
    // The inside follows the outside, less the points that would fall on the axis.
    shell.push_back({0, outer.back().y - 0.08f});
    for (auto p = outer.rbegin(); p != outer.rend(); ++p)
        if (p->x > 0.3f) shell.push_back({p->x - 0.08f, p->y - 0.08f});
    shell.push_back(shell.front());
    tank += Lathe(shell, Membrane, Sides);
    // The inner membrane sags lower, over the gas it holds.
    std::vector<Vec2> sag;
    for (int i = 0; i <= Steps; ++i) {
        const float a = Pi / 2 * static_cast<float>(i) / Steps;
        sag.push_back(
            {(r - w - 0.05f) * std::cos(a), DigesterHeight + 0.6f * DomeRise * std::sin(a)});
    }
    sag.back().x = 0;
    std::vector<Vec2> innerShell = sag;
    innerShell.push_back({0, sag.back().y - 0.05f});
    for (auto p = sag.rbegin(); p != sag.rend(); ++p)
        if (p->x > 0.3f) innerShell.push_back({p->x - 0.05f, p->y - 0.05f});
    innerShell.push_back(innerShell.front());
    tank += Lathe(innerShell, Membrane.Shade(0.8f), Sides);
    // A ring beam holds both membranes down on the wall's top.
    tank +=
        Tube(r + 0.25f, r - w - 0.05f, 0.3f, DarkSteel, -1, Sides).At(0, DigesterHeight - 0.15f, 0);
    Model digester;
    for (const Mesh& mesh : tank.meshes)
        digester += Model(mesh).Cut(FrontQuarter({0.02f, 0, -0.02f}));
    digester += Cylinder(r + 0.3f, 0.3f, Concrete, -1, Sides);
    // The stirrer: a motor and propeller on a mast in the opened quarter, turned to sweep the
    // slurry round the tank.
    const Vec3 mast{4, 0.3f, -5};
    digester += Box({0.2f, SlurryLevel - 0.3f, 0.2f}, Steel).At(mast);
    digester += Box({0.6f, 0.1f, 0.6f}, Steel).At(mast);
    const Vec3 hub = mast + Vec3{0, 1.6f, -0.5f};
    digester += Cylinder(0.32f, 0.9f, DarkPaint).AlongZ().At(hub + Vec3{0, 0, -0.1f});
    digester += Box({0.3f, 0.4f, 0.3f}, Steel).At(mast + Vec3{0, 1.4f, -0.2f});
    Model blades;
    for (int b = 0; b < 2; ++b)
        blades += Box({0.06f, 0.9f, 0.3f}, Stainless, 0.01f)
                      .TurnY(25)
                      .At(0, 0.12f, -0.25f)
                      .TurnZ(180.0f * static_cast<float>(b));
    const Model propeller = Cylinder(0.12f, 0.35f, Stainless).AlongZ().At(0, 0, -0.45f) + blades;
    digester += propeller.At(hub).Moving("stirrer_propeller", hub);
    digester.Anchor("stirrer", mast + Vec3{0.1f, 3.2f, 0});
    digester.Anchor("digester", {-r * 0.7f, 3.5f, -r * 0.72f});
    digester.Anchor("gas_dome", {-r * 0.45f, DigesterHeight + DomeRise * 0.85f, -r * 0.32f});
    return digester.At(Digester);
}

/// The silage clamp: a concrete bunker of three walls, the heap of silage in it under its black
/// sheet held down with old tyres, and a worked face at the open end.
Model SilageClamp() {
    Model clamp = Box({ClampWidth + 1, 0.3f, ClampLength}, Concrete).At(0, 0, 0);
    for (const float x : {-ClampWidth / 2 - 0.25f, ClampWidth / 2 + 0.25f})
        clamp += Box({0.5f, ClampWall, ClampLength}, Concrete).At(x, 0.3f, 0);
    clamp += Box({ClampWidth + 1, ClampWall, 0.5f}, Concrete).At(0, 0.3f, ClampLength / 2 - 0.25f);
    // The heap: a long prism, higher in the middle, cut back square where it is being fed.
    const float top = ClampWall + 1.6f;
    const std::vector<Vec2> heap{{-ClampWidth / 2, 0.3f},
                                 {ClampWidth / 2, 0.3f},
                                 {ClampWidth / 2, ClampWall + 0.1f},
                                 {2, top},
                                 {-2, top},
                                 {-ClampWidth / 2, ClampWall + 0.1f}};
    constexpr float Face = -ClampLength / 2 + 4;
    clamp += Extrude(heap, ClampLength / 2 - 0.5f - Face, Silage).At(0, 0, Face);
    // The sheet over all but the worked face, and the tyres on it.
    std::vector<Vec2> sheet;
    for (const Vec2 p : heap) sheet.push_back({p.x * 1.004f, p.y + 0.04f});
    sheet[0].y = sheet[1].y = ClampWall - 0.2f;
    sheet[0].x = -ClampWidth / 2 - 0.01f;
    sheet[1].x = ClampWidth / 2 + 0.01f;
    clamp += Extrude(sheet, ClampLength / 2 - 0.5f - Face - 2.5f, Sheet).At(0, 0, Face + 2.5f);
    for (float z = Face + 4; z < ClampLength / 2 - 2; z += 3)
        clamp += Tube(0.4f, 0.2f, 0.22f, Rubber, -1, 12).At(0, top + 0.04f, z).As(Detail);
    clamp.Anchor("silage_clamp", {0, top + 0.05f, Face + 1.2f});
    return clamp.TurnY(0).At(Clamp);
}

/// The feeder: a steel hopper that a loader fills with silage once a day, and the screw that
/// pushes it from there through the digester's wall.
Model FeederUnit() {
    Model feeder;
    for (const float x : {-2.6f, 2.6f})
        for (const float z : {-1.0f, 1.0f})
            feeder += Box({0.25f, 1.0f, 0.25f}, GreyPaint).At(x, 0, z);
    feeder +=
        Extrude({{-3, 0}, {3, 0}, {3.2f, 2.6f}, {-3.2f, 2.6f}}, 2.6f, GreyPaint).At(0, 1.0f, -1.3f);
    feeder += Box({6.6f, 0.15f, 2.8f}, DarkPaint).At(0, 3.6f, 0);
    // The screw's tube climbs to the digester's wall.
    const Vec3 from{3.2f, 1.4f, 0};
    const Vec3 to = Digester - Feeder + Vec3{-DigesterRadius + 0.2f, 3.2f, -2.0f};
    feeder += Pipe({from, to}, 0.3f, Steel);
    feeder += Box({0.8f, 0.8f, 0.8f}, BluePaint).At(from + Vec3{-0.6f, -0.4f, 0.6f});
    feeder.Anchor("feeder", {0, 3.75f, 0});
    return feeder.At(Feeder);
}

/// The engine's container, its front side open: the gas engine, its flywheel and the generator,
/// the exhaust silencer and stack on the roof.
Model EngineContainer() {
    const float l = ContainerLength, h = ContainerHeight, d = ContainerDepth;
    Model box = Box({l, 0.2f, d}, ContainerPaint);
    box += Box({l, 0.15f, d}, ContainerPaint).At(0, h - 0.15f, 0);
    box += Box({l, h, 0.06f}, ContainerPaint).At(0, 0, d / 2 - 0.03f);
    for (const float x : {-l / 2 + 0.03f, l / 2 - 0.03f})
        box += Box({0.06f, h, d}, ContainerPaint).At(x, 0, 0);
    // The ribs of the walls, and the front's edge where its panels are taken off.
    for (float x = -l / 2 + 0.6f; x < l / 2; x += 0.6f)
        box += Box({0.08f, h - 0.3f, 0.05f}, ContainerPaint.Shade(0.9f))
                   .At(x, 0.15f, d / 2 + 0.02f)
                   .As(Detail);
    box += Box({l, 0.1f, 0.1f}, CutFace).At(0, h - 0.1f, -d / 2 + 0.05f);
    box += Box({l, 0.1f, 0.1f}, CutFace).At(0, 0.2f, -d / 2 + 0.05f);
    // The engine: block, a row of cylinder heads, the crankcase below.
    const float axis = 1.05f, engineX = -2.5f;
    Model engine = Box({3.4f, 0.6f, 1.0f}, EngineGreen).At(0, 0.2f, 0);
    engine += Extrude({{-0.55f, 0}, {0.55f, 0}, {0.4f, 0.8f}, {-0.4f, 0.8f}}, 3.2f, EngineGreen)
                  .TurnY(90)
                  .At(-1.6f, 0.8f, 0);
    for (int c = 0; c < 6; ++c)
        engine +=
            Box({0.42f, 0.3f, 0.7f}, DarkSteel).At(-1.3f + 0.52f * static_cast<float>(c), 1.6f, 0);
    engine += Pipe({{-1.5f, 1.75f, -0.45f}, {1.5f, 1.75f, -0.45f}}, 0.09f, Steel);
    box += engine.At(engineX, 0.2f, 0.1f);
    box += Cylinder(0.62f, 0.25f, DarkSteel).TurnZ(-90).At(engineX + 1.7f, axis + 0.2f, 0.1f);
    const ElectricMachineShape generator{
        .radius = 0.6f, .length = 1.8f, .axisHeight = axis, .paint = BluePaint};
    box += ElectricMachine(generator).At(engineX + 2.3f, axis + 0.2f, 0.1f);
    Model flywheel =
        Cylinder(0.55f, 0.25f, Steel).TurnZ(-90).At(engineX + 1.98f, axis + 0.2f, 0.1f);
    box += flywheel.Moving("flywheel", {engineX + 2.1f, axis + 0.2f, 0.1f});
    box += Box({1.0f, 2.0f, 0.6f}, GreyPaint).At(l / 2 - 1.0f, 0.2f, d / 2 - 0.4f);
    // On the roof: the silencer and the stack, and the cooler's fans.
    box += Cylinder(0.45f, 2.2f, Steel).TurnZ(90).At(0.6f, h + 0.4f, 0.4f);
    box += Cylinder(0.2f, 3.2f, Steel).At(1.2f, h, 0.4f);
    box += Box({3.2f, 1.0f, 2.2f}, GreyPaint).At(-3.5f, h, 0);
    box.Anchor("engine", {engineX - 0.6f, 2.15f, 0.1f});
    return box.At(Container);
}

/// The flare on its mast, which burns the gas the engine cannot take, and the gas pipes.
Model GasLines() {
    Model lines;
    lines += Cylinder(0.5f, 0.3f, Concrete).At(Flare);
    lines += Cylinder(0.2f, 6.5f, Steel).At(Flare + Vec3{0, 0.3f, 0});
    lines += Lathe({{0, 0}, {0.45f, 0}, {0.45f, 1.6f}, {0, 1.6f}}, Steel.Shade(0.8f), 24)
                 .At(Flare + Vec3{0, 6.8f, 0});
    lines += Box({0.4f, 0.5f, 0.3f}, SafetyYellow).At(Flare + Vec3{0.35f, 1.2f, 0});
    lines.Anchor("flare", Flare + Vec3{0, 7.6f, -0.46f});
    // Gas in yellow, from the dome's edge to the engine and the flare; hot water in red and
    // back in blue, from the engine's cooling to the digester's heating.
    const Vec3 gasFrom =
        Digester + Vec3{DigesterRadius * 0.7f, DigesterHeight + 0.2f, DigesterRadius * 0.7f};
    const float pipeY = 2.2f;
    lines += Pipe(Rounded({gasFrom,
                           gasFrom + Vec3{1.5f, 0, 1.5f},
                           {gasFrom.x + 1.5f, pipeY, gasFrom.z + 1.5f},
                           {Container.x, pipeY, gasFrom.z + 1.5f},
                           {Container.x, pipeY, Container.z + 1.5f},
                           {Container.x, ContainerHeight - 0.3f, Container.z + 1.5f}},
                          0.6f),
                  0.12f, Fuel);
    lines += Pipe(Rounded({{Container.x, pipeY, gasFrom.z + 1.5f},
                           {Flare.x, pipeY, gasFrom.z + 1.5f},
                           {Flare.x, pipeY, Flare.z + 0.5f},
                           {Flare.x, 1.0f, Flare.z + 0.5f},
                           {Flare.x, 1.0f, Flare.z + 0.1f}},
                          0.6f),
                  0.1f, Fuel);
    for (const auto& [offset, water] : {std::pair{0.0f, HotWater}, std::pair{0.5f, ColdWater}}) {
        const float y = 0.5f + offset;
        lines += Pipe(Rounded({{Container.x - ContainerLength / 2 + 0.05f, y, Container.z + offset},
                               {11.8f, y, Container.z + offset},
                               {11.8f, y, 1.0f + offset},
                               {10.8f, y, 1.0f + offset}},
                              0.5f),
                      0.08f, water);
    }
    return lines;
}

/// The store for the digestate: a wider, lower tank, open to the sky.
Model DigestateStore() {
    constexpr int Sides = 64;
    const float r = StoreRadius;
    Model store = Lathe({{0, 0},
                         {r + 0.2f, 0},
                         {r + 0.2f, StoreHeight},
                         {r - 0.2f, StoreHeight},
                         {r - 0.2f, 0.3f},
                         {0, 0.3f}},
                        Concrete, Sides);
    store += Cylinder(r - 0.25f, StoreHeight - 1.2f, Slurry.Shade(0.85f), -1, Sides).At(0, 0.2f, 0);
    // A ladder and a railing round its top.
    for (int i = 0; i < 48; ++i)
        store += Box({0.04f, 1.0f, 0.04f}, GreyPaint)
                     .At(0, StoreHeight, -r)
                     .TurnY(7.5f * static_cast<float>(i))
                     .As(Detail);
    store.Anchor("digestate_store", {0, StoreHeight * 0.6f, -r - 0.21f});
    return store.At(Store);
}

Model Tractor() {
    Model tractor = Box({1.8f, 1.0f, 3.2f}, RedPaint).At(0, 0.8f, 0);
    tractor += Box({1.6f, 1.5f, 1.6f}, WindowPane).At(0, 1.8f, 0.6f);
    tractor += Box({1.8f, 0.1f, 1.8f}, RedPaint).At(0, 3.3f, 0.6f);
    for (const float x : {-1.05f, 1.05f}) {
        tractor += Cylinder(0.8f, 0.5f, Rubber, -1, 20).TurnZ(90).At(x + 0.25f, 0.8f, 0.9f);
        tractor += Cylinder(0.5f, 0.35f, Rubber, -1, 20).TurnZ(90).At(x + 0.17f, 0.5f, -1.0f);
    }
    return tractor;
}

Model Farmland() {
    constexpr float Size = 500;
    const auto height = [](Vec2 p) {
        const float far = std::clamp((std::hypot(p.x, p.y) - 70) / 100, 0.0f, 1.0f);
        return far * 3 * std::sin(p.x / 60) * std::cos(p.y / 80) - 0.05f;
    };
    Model land = Terrain({Size, Size}, 48, height, -3, Grass).As(Surroundings);
    // The yard: concrete where vehicles turn, the one floor that visitors walk.
    land += Box({90, 0.1f, 76}, Concrete.Shade(0.9f)).At(0, -0.05f, 0).As(Walkable);
    Model trees;
    for (int i = 0; i < 14; ++i) {
        const float a = 0.45f * static_cast<float>(i);
        const float d = 62 + 9 * std::sin(static_cast<float>(i) * 1.7f);
        trees += (i % 2 ? BroadleafTree(11) : ConiferTree(15))
                     .At(d * std::cos(a) - 5, 0, d * std::sin(a) + 10);
    }
    return land + trees.As(Surroundings);
}

}  // namespace

// A farm's biogas plant: silage clamp, feeder, the digester cut open with its stirrer under the
// gas dome, the engine and generator in their container, the flare and the digestate store.
ORVANTA_MODEL(biomas_biogas) {
    Model plant = DigesterTank() + SilageClamp() + FeederUnit() + EngineContainer() + GasLines() +
                  DigestateStore();
    plant += Tractor().TurnY(200).At(-22, 0, -2);
    plant += StandingFigure(SafetyYellow, BluePaint).TurnY(30).At(-14, 0, -1);
    plant += StandingFigure(GreenPaint, DarkPaint).TurnY(-40).At(15, 0, -12);
    plant += Farmland();
    return plant;
}

}  // namespace Modeller
