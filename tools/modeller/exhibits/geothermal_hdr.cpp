#include <cmath>
#include <optional>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/electric_machine.h"
#include "modeller/machines/railing.h"
#include "modeller/machines/roadside_trees.h"
#include "modeller/machines/standing_figure.h"
#include "modeller/machines/turbine_blading.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A hot dry rock plant: two wells drilled kilometres down into granite, the rock between them
// cracked open by pumping water in under pressure, and on the surface the plant that takes the
// heat out of the water that comes up. The ground is cut open along z = 0 through both wells and
// taken away in front down to a meadow at the block's foot. Above ground all is at true size;
// below it the depth is squeezed, so that one kilometre is Kilometre metres, as a scale shows.
constexpr float Kilometre = 40;
constexpr float Depth = 6 * Kilometre;  ///< Of the block, and of the meadow below the surface.
constexpr float BlockLeft = -130, BlockRight = 130, BlockBack = 90;
constexpr float InjectionX = -30, ProductionX = 30;

// The surface plant, behind the cut.
constexpr float ExchangerZ = 22, TurbineZ = 40, CoolersZ = 62;
constexpr float PipeHeight = 1.4f;
constexpr float YardLeft = -55, YardRight = 55, YardFront = 1.5f, YardBack = 80;

/// How far the table's slabs stand in front of the cut: its copy is small, and what stands a few
/// centimetres apart at full size would meet there.
constexpr float TableOut = 1.5f;
constexpr Material CasingSteel = Paint(0x5b6770);
constexpr Material Sediment = Matte(0x9c8466).Solid(), Granite = Matte(0x8a7f7a).Solid();
constexpr Material LoopPaint = Paint(0x6f8f4a);  ///< The organic working fluid's pipes.

/// Takes away what lies in front of the cut, at z < `at`.
Region Front(float at) { return HalfSpace({0, 0, at}, {0, 0, -1}); }

/// Layers of the ground, cut open: soil, two layers of sediment and the granite beneath, across
/// `width` about x = 0 and back from the cut by `depth`, a hole left where `hole` is.
Model Layers(float width, float depth, std::optional<Bounds> hole) {
    const auto layer = [&](float top, float bottom, Material material, Material face) {
        Model slab =
            Box({width, top - bottom, depth + 1}, material, 0).At(0, bottom, depth / 2 - 0.5f);
        if (hole) slab = slab.Cut(BoxRegion(*hole), face);
        return slab.Cut(Front(0), face);
    };
    Model ground = layer(0, -1.2f, Grass, Soil);
    ground += layer(-1.2f, -0.7f * Kilometre, Sand, Sand);
    ground += layer(-0.7f * Kilometre, -1.6f * Kilometre, Sediment, Sediment);
    ground += layer(-1.6f * Kilometre, -Depth, Granite, Granite);
    return ground;
}

/// The block under the plant, and round it the same ground out to the horizon, with the meadow
/// in front of the cut and far hills.
Model Ground() {
    constexpr float Width = BlockRight - BlockLeft;
    const Bounds block{{BlockLeft, -Depth - 1, -2}, {BlockRight, 1, BlockBack}};
    Model ground = Layers(Width, BlockBack, std::nullopt);
    // The table's simplified layers would blur into each other at the cut, so there it shows a
    // plain slab of each from TableOut in front of it back into it, behind the wells and cracks
    // that stand out of it.
    const auto plate = [&](float top, float bottom, Material material) {
        return Box({Width - 0.4f, top - bottom - 0.02f, 5}, material, 0)
            .At(0, bottom + 0.01f, 2.5f - TableOut)
            .As(TableOnly);
    };
    ground += plate(-1.2f, -0.7f * Kilometre, Sand);
    ground += plate(-0.7f * Kilometre, -1.6f * Kilometre, Sediment);
    ground += plate(-1.6f * Kilometre, -Depth + 0.2f, Granite);
    constexpr float Size = 1400;
    Model land = Layers(Size, Size / 2, block);
    land += Box({Size, 1, Size / 2}, Grass, 0).At(0, -Depth - 1, -Size / 4);
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<float>(i);
        land += Lathe({{0, -1}, {160 + 30 * k, -1}, {0, 45 + 12 * std::sin(k * 2.1f)}}, Grass, 24)
                    .At(-500 + 250 * k, 0, 520 + 40 * std::cos(k * 1.3f));
    }
    return ground + land.As(Surroundings);
}

/// A well seen in the cut: its steel casing and the water in it, the back halves in the rock.
/// Drawn far wider than the real ones, which are a fifth of a metre across.
Model Well(const std::vector<Vec2>& line, Material water, float out) {
    std::vector<Vec3> path;
    for (const Vec2 p : line) path.push_back({p.x, p.y, 0});
    const std::vector<Vec3> bent = Rounded(path, 20, 8);
    Model well = Pipe(bent, 1.2f, CasingSteel, 16).At(0, 0, -out).Cut(Front(-0.05f - out));
    well += Pipe(bent, 0.8f, water, 16).At(0, 0, -out).Cut(Front(-0.1f - out));
    return well;
}

/// The colour of water that has gone a share of the way from the injection well to the
/// production well through the hot rock.
Material Warmed(float share) {
    const Vec3 cold{0x2a, 0x76, 0xdd}, hot{0xdc, 0x3a, 0x2e};
    const Vec3 c = glm::mix(cold, hot, std::clamp(share, 0.0f, 1.0f));
    const auto channel = [](float v) { return static_cast<int>(std::lround(v)); };
    return Paint((channel(c.x) << 16) | (channel(c.y) << 8) | channel(c.z)).Clear(0.9f);
}

/// The cracks that the pumping opened in the granite between the wells' feet, each a little
/// further out of the cut than the one before so that where they cross none lies on another.
Model Fractures(float out) {
    Model cracks;
    constexpr int Count = 60;
    const auto scatter = [](float seed) {
        const float wild = std::sin(seed) * 43758.547f;
        return wild - std::floor(wild);
    };
    constexpr float Left = -78, Right = 72, Top = -4.2f * Kilometre, Bottom = -5.3f * Kilometre;
    for (int i = 0; i < Count; ++i) {
        const auto k = static_cast<float>(i);
        const Vec2 at{Left + (Right - Left) * scatter(k * 12.9898f + 3),
                      Bottom + (Top - Bottom) * scatter(k * 78.233f + 5)};
        const float length = 14 + 22 * scatter(k * 4.7f), angle = -35 + 70 * scatter(k * 9.1f);
        const float proud = 0.045f + (0.0015f + 0.02f * out) * k + out;
        cracks += Box({length, 0.45f, proud + 0.05f}, Warmed((at.x - Left) / (Right - Left)), 0.02f)
                      .TurnZ(angle)
                      .At(at.x, at.y, -proud);
    }
    cracks.Anchor("fractured_rock", {-5, -4.8f * Kilometre, -0.3f - 1.6f * out});
    return cracks;
}

/// A ruler on the cut beside the wells, a band for each kilometre of depth.
Model DepthScale(float out) {
    constexpr float X = BlockLeft + 12;
    Model scale;
    for (int km = 0; km < 6; ++km) {
        const Material band = km % 2 ? DarkPaint : WhitePaint;
        const float top = -Kilometre * static_cast<float>(km);
        scale += Box({3, Kilometre, 0.12f + out}, band, 0).At(X, top - Kilometre, -0.1f - out / 2);
        scale +=
            Box({6, 0.6f, 0.14f + out}, DarkPaint, 0).At(X + 1.5f, top - 0.6f, -0.12f - out / 2);
    }
    scale.Anchor("depth_scale", {X, -2.5f * Kilometre, -0.25f - out});
    return scale;
}

/// A wellhead on its cellar: the master valves, the wing valve to the pipeline, painted as the
/// pipeline is, and a cap.
Model Wellhead(Material pipe) {
    Model head = Box({3, 0.3f, 3}, Concrete).At(0, -0.2f, 0);
    head += Cylinder(0.3f, 2.6f, CasingSteel).At(0, 0, 0);
    for (const float y : {0.5f, 1.3f}) {
        head += Box({0.7f, 0.5f, 0.7f}, RedPaint).At(0, y, 0);
        head += Cylinder(0.3f, 0.06f, DarkSteel).TurnX(90).At(0, y + 0.25f, -0.55f);
    }
    head += Cylinder(0.4f, 0.2f, DarkSteel).At(0, 2.6f, 0);
    head += Cylinder(0.22f, 1.6f, pipe).TurnZ(-90).At(0.2f, 2.0f, 0);
    return head;
}

/// The front upper quarter of anything lying along x at height `axis`. Its planes miss the round
/// parts' seams, which lie on the axis's level and in its plane.
Region FrontTop(float axis) {
    Region region = HalfSpace({0, axis + 0.004f, 0}, {0, 1, 0});
    const Region ahead = HalfSpace({0, 0, -0.004f}, {0, 0, -1});
    region.insert(region.end(), ahead.begin(), ahead.end());
    return region;
}

/// A horizontal shell-and-tube heat exchanger on two saddles, its front cut open to show the
/// tubes that the hot water runs through while the working fluid boils round them.
Model HeatExchanger(float length) {
    constexpr float Radius = 0.8f, Axis = 1.6f;
    Model shell = Tube(Radius, Radius - 0.05f, length, WhitePaint, 0.01f).TurnZ(-90);
    for (const float x : {-0.05f, length - 0.2f})
        shell += Cylinder(Radius + 0.1f, 0.25f, GreyPaint).TurnZ(-90).At(x, 0, 0);
    shell = shell.Cut(FrontTop(0));
    Model tubes;
    for (int row = -2; row <= 2; ++row) {
        for (int col = -2; col <= 2; ++col) {
            if (row * row + col * col > 6) continue;
            tubes +=
                Cylinder(0.06f, length - 0.1f, HotWater, 0.01f, 10)
                    .TurnZ(-90)
                    .At(0.05f, 0.22f * static_cast<float>(row), 0.22f * static_cast<float>(col));
        }
    }
    Model exchanger = (shell + tubes).At(0, Axis, 0);
    for (const float x : {1.0f, length - 1.0f})
        exchanger += Box({0.5f, Axis - 0.5f, 1.4f}, Concrete).At(x, 0, 0);
    exchanger.Anchor("heat_exchanger", {length / 2, Axis - Radius * 0.7f, -Radius * 0.75f});
    return exchanger;
}

/// The organic-cycle turbine and its generator on one skid. The working fluid, which boils far
/// below water's boiling point, expands through three stages in a casing whose front upper
/// quarter is cut away; its shaft drives the generator beside it.
Model TurbineSet() {
    constexpr float Axis = 1.5f, Casing = 0.95f, Length = 2.4f;
    const StageRows rows{.inlet = 0.35f,
                         .exhaust = Length - 0.35f,
                         .stages = 3,
                         .drumRadius = 0.38f,
                         .firstBlade = 0.14f,
                         .lastBlade = 0.36f};
    Model casing = Tube(Casing, Casing - 0.06f, Length, GreyPaint, 0.01f).TurnZ(-90);
    for (const float x : {-0.1f, Length - 0.1f})
        casing += Tube(Casing + 0.1f, 0.2f, 0.2f, GreyPaint.Shade(0.85f)).TurnZ(-90).At(x, 0, 0);
    casing = casing.Cut(FrontTop(0));
    casing += FixedVaneRows(rows, Casing - 0.05f);
    Model rotor = MovingBladeRows(rows);
    rotor += Cylinder(rows.drumRadius, Length - 0.1f, Steel).TurnZ(-90).At(0.05f, 0, 0);
    rotor += Cylinder(0.12f, 5.4f, Steel).TurnZ(-90).At(-0.5f, 0, 0);
    rotor += Cylinder(0.3f, 0.25f, Steel).TurnZ(-90).At(Length + 0.55f, 0, 0);
    Model set = (casing + rotor.Moving("turbine_rotor")).At(0, Axis, 0);
    // Bearing pedestals at either end, the generator beyond the coupling.
    for (const float x : {-0.35f, Length + 0.2f})
        set += Box({0.3f, Axis - 0.1f, 0.9f}, DarkPaint).At(x, 0.3f, 0);
    set += ElectricMachine(
               {.radius = 0.85f, .length = 2.2f, .axisHeight = Axis - 0.3f, .paint = GreenPaint})
               .At(Length + 0.9f, Axis, 0);
    set += Box({Length + 4.6f, 0.3f, 2.2f}, DarkPaint).At(Length / 2 + 1.3f, 0, 0);
    set.Anchor("turbine", {Length * 0.4f, Axis - Casing * 0.8f, -Casing * 0.7f});
    return set;
}

/// The air-cooled condenser: cells of finned tube bundles on a steel frame, a fan under a ring
/// in each that draws the air up through the bundles, where the working fluid condenses.
Model AirCoolers(int cells) {
    constexpr float Cell = 7, Legs = 5, Bundle = 1.2f;
    const float width = Cell * static_cast<float>(cells);
    Model coolers;
    for (int i = 0; i <= cells; ++i) {
        const float x = -width / 2 + Cell * static_cast<float>(i);
        for (const float z : {-Cell / 2, Cell / 2})
            coolers += Box({0.3f, Legs, 0.3f}, GreyPaint).At(x, 0, z);
    }
    coolers += Box({width + 0.3f, Bundle, Cell + 0.3f}, Paint(0x7d8790)).At(0, Legs, 0);
    // Fins: thin plates across the bundle's front, the way the air goes.
    coolers += Row(Box({0.05f, Bundle - 0.1f, 0.1f}, Steel, 0.005f), 80, {width / 80, 0, 0})
                   .At(-width / 2 + 0.1f, Legs + 0.05f, -Cell / 2 - 0.18f)
                   .As(Detail);
    coolers += Box({width + 0.3f, 0.25f, Cell + 0.3f}, GreyPaint).At(0, Legs + Bundle, 0);
    Model fans;
    for (int i = 0; i < cells; ++i) {
        const float x = -width / 2 + Cell * (static_cast<float>(i) + 0.5f);
        const float top = Legs + Bundle + 0.25f;
        coolers += Tube(3.2f, 2.9f, 1.6f, GreyPaint).At(x, top, 0);
        Model fan = Cylinder(0.35f, 0.3f, DarkPaint);
        for (int blade = 0; blade < 4; ++blade)
            fan += Box({2.6f, 0.05f, 0.5f}, DarkSteel, 0.01f)
                       .TurnX(12)
                       .At(1.5f, 0.15f, 0)
                       .TurnY(90.0f * static_cast<float>(blade));
        coolers += Box({0.3f, 0.5f, 0.3f}, DarkPaint).At(x, top, 0);
        fans += fan.At(x, top + 0.5f, 0).Moving("fan", {x, top + 0.5f, 0});
    }
    // The header that brings the vapour in along the top.
    coolers += Cylinder(0.45f, width, LoopPaint)
                   .TurnZ(-90)
                   .At(-width / 2, Legs + Bundle + 0.7f, -Cell / 2 + 0.5f);
    coolers.Anchor("air_coolers", {-width / 2 + 2, Legs + Bundle * 0.5f, -Cell / 2 - 0.25f});
    return coolers + fans;
}

/// A pipe on short supports along a path of points at pipe height.
Model Pipeline(const std::vector<Vec3>& path, float radius, Material paint) {
    Model line = Pipe(Rounded(path, radius * 3, 6), radius, paint, 16);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3 a = path[i], b = path[i + 1];
        if (std::abs(a.y - b.y) > 0.1f || a.y < 0.5f) continue;
        const int supports = static_cast<int>(glm::distance(a, b) / 6);
        for (int k = 1; k <= supports; ++k) {
            const Vec3 at =
                glm::mix(a, b, static_cast<float>(k) / static_cast<float>(supports + 1));
            line += Box({0.25f, at.y - radius + 0.02f, 0.6f}, Concrete).At(at.x, 0, at.z);
        }
    }
    return line;
}

/// The plant above ground: the two wellheads, the pipelines to and from the heat exchanger,
/// the turbine set, the air coolers, the control building and the yard.
Model SurfacePlant() {
    Model plant = Wellhead(BluePaint).At(InjectionX, 0, 0).Cut(Front(0.02f));
    plant += Wellhead(RedPaint).TurnY(180).At(ProductionX, 0, 0).Cut(Front(0.02f));
    plant.Anchor("wellhead", {ProductionX + 0.36f, 1.2f, 0.3f});
    constexpr float ExchangerLength = 12;
    plant += HeatExchanger(ExchangerLength).At(-ExchangerLength / 2, 0, ExchangerZ);
    plant += TurbineSet().At(-3, 0.3f, TurbineZ);
    plant += AirCoolers(4).At(0, 0, CoolersZ);
    // Hot water from the production well to the exchanger, and back cooled to the injection well.
    const float h = PipeHeight;
    plant += Pipeline({{ProductionX - 1.4f, 2.0f, 0.3f},
                       {ProductionX - 3, 2.0f, 0.3f},
                       {ProductionX - 3, h, 3},
                       {ProductionX - 3, h, ExchangerZ},
                       {ExchangerLength / 2 + 0.1f, h + 0.2f, ExchangerZ}},
                      0.22f, RedPaint);
    plant += Pipeline({{-ExchangerLength / 2 - 0.1f, h + 0.2f, ExchangerZ},
                       {InjectionX + 3, h, ExchangerZ},
                       {InjectionX + 3, h, 3},
                       {InjectionX + 3, 2.0f, 0.3f},
                       {InjectionX + 1.4f, 2.0f, 0.3f}},
                      0.22f, BluePaint);
    // The working fluid's loop: vapour from the exchanger to the turbine, from the turbine to
    // the coolers, and the liquid back through its pump.
    plant += Pipeline({{0, 2.4f, ExchangerZ},
                       {0, 4.2f, ExchangerZ},
                       {0, 4.2f, TurbineZ - 3},
                       {-1.8f, 4.2f, TurbineZ - 3},
                       {-1.8f, 2.6f, TurbineZ}},
                      0.25f, LoopPaint);
    plant += Pipeline({{-1.0f, 2.4f, TurbineZ + 0.5f},
                       {-1.0f, 2.4f, TurbineZ + 6},
                       {-1.0f, 7.4f, TurbineZ + 6},
                       {-1.0f, 7.4f, CoolersZ - 3.2f}},
                      0.45f, LoopPaint);
    plant += Pipeline({{12, 5, CoolersZ - 3.6f},
                       {12, h, CoolersZ - 6},
                       {12, h, ExchangerZ + 1.4f},
                       {ExchangerLength / 2 - 1.5f, h, ExchangerZ + 1.4f},
                       {ExchangerLength / 2 - 1.5f, 1.6f, ExchangerZ + 0.5f}},
                      0.15f, LoopPaint);
    // The feed pump under the liquid's pipe, and its motor.
    Model pump = Box({1.8f, 0.25f, 0.9f}, DarkPaint);
    pump += Box({0.5f, 0.4f, 0.4f}, DarkPaint).At(-0.4f, 0.25f, 0);
    pump += Cylinder(0.38f, 0.34f, LoopPaint).TurnX(90).At(-0.4f, 0.85f, -0.17f);
    pump += Cylinder(0.12f, 0.35f, LoopPaint).At(-0.4f, 1.15f, 0);
    pump +=
        ElectricMachine({.radius = 0.25f, .length = 0.7f, .axisHeight = 0.6f}).At(-0.15f, 0.85f, 0);
    plant += pump.At(12.4f, 0, ExchangerZ + 8);
    // The step-up transformer beside the control building.
    Model transformer = Box({3.4f, 0.3f, 2.6f}, Concrete);
    transformer += Box({2.4f, 2.2f, 1.5f}, GreyPaint).At(0, 0.3f, 0);
    for (const float side : {-1.0f, 1.0f})
        transformer += Row(Box({0.05f, 1.7f, 0.6f}, GreyPaint.Shade(0.9f)), 7, {0.3f, 0, 0})
                           .At(-0.9f, 0.55f, side * 1.0f);
    for (int i = 0; i < 3; ++i)
        transformer +=
            Cylinder(0.1f, 0.9f, Porcelain).At(-0.7f + 0.7f * static_cast<float>(i), 2.5f, 0);
    plant += transformer.At(34, 0, 30);
    // The control building, with its door and windows.
    Model house = Box({12, 4, 8}, Plaster).At(34, 0, 40);
    house += Box({12.6f, 0.4f, 8.6f}, DarkConcrete).At(34, 4, 40);
    house += Box({1.1f, 2.2f, 0.1f}, DarkPaint).At(30, 0, 35.97f);
    for (const float x : {33.0f, 36.0f, 39.0f})
        house += Box({1.8f, 1.3f, 0.1f}, WindowPane).At(x, 1.2f, 35.97f);
    plant += house;
    // The yard that visitors walk on, a railing along the cut.
    plant += Box({YardRight - YardLeft, 0.25f, YardBack - YardFront}, Gravel, 0.02f)
                 .At(0, -0.2f, (YardFront + YardBack) / 2)
                 .As(Walkable);
    plant += Railing(
        {{YardLeft + 1, 0.05f, YardFront + 0.3f}, {InjectionX - 3, 0.05f, YardFront + 0.3f}});
    plant += Railing(
        {{InjectionX + 3, 0.05f, YardFront + 0.3f}, {ProductionX - 3, 0.05f, YardFront + 0.3f}});
    plant += Railing(
        {{ProductionX + 3, 0.05f, YardFront + 0.3f}, {YardRight - 1, 0.05f, YardFront + 0.3f}});
    return plant;
}

/// Trees round the yard, and people and a car for the size of things.
Model Things() {
    Model things;
    for (int i = 0; i < 14; ++i) {
        const auto k = static_cast<float>(i);
        const float x =
            i < 7 ? -70 - 8 * std::fmod(k * 0.7f, 3.0f) : 70 + 8 * std::fmod(k * 0.9f, 3.0f);
        const float z = 12 + 11 * static_cast<float>(i % 7);
        things +=
            (i % 3 ? BroadleafTree(10 + std::fmod(k * 1.3f, 4.0f)) : ConiferTree(16)).At(x, 0, z);
    }
    things = things.As(Detail);
    things += StandingFigure(SafetyYellow, BluePaint).TurnY(20).At(-8, 0.05f, 17);
    things += StandingFigure(WhitePaint, DarkPaint).TurnY(-40).At(8, 0.05f, 36);
    Model car = Box({1.8f, 0.75f, 4.3f}, RedPaint).At(0, 0.35f, 0);
    car += Box({1.6f, 0.6f, 2.2f}, WindowPane).At(0, 1.1f, -0.2f);
    for (const float x : {-0.93f, 0.93f})
        for (const float z : {-1.4f, 1.4f})
            car += Cylinder(0.33f, 0.22f, Rubber).TurnZ(90).At(x + (x > 0 ? 0.11f : 0), 0.33f, z);
    things += car.TurnY(90).At(30, 0.05f, 50);
    return things;
}

}  // namespace

// A hot dry rock power plant, cut open: the injection and production wells down to the fractured
// granite and, on the surface, the heat exchanger, the organic-cycle turbine and generator, and
// the air coolers.
ORVANTA_MODEL(geothermal_hdr) {
    // What the cut shows, and a copy for the table that stands out of the table's slabs.
    const auto section = [](float out) {
        Model cut = DepthScale(out) + Fractures(out);
        cut += Well({{InjectionX, -0.4f}, {InjectionX, -3 * Kilometre}, {-72, -5.2f * Kilometre}},
                    ColdWater, out);
        cut +=
            Well({{ProductionX, -0.4f}, {ProductionX, -2.8f * Kilometre}, {66, -4.9f * Kilometre}},
                 HotWater, out);
        cut.Anchor("injection_well", {InjectionX + 0.9f, -1.2f * Kilometre, -0.15f - out});
        cut.Anchor("production_well", {ProductionX - 0.9f, -1.4f * Kilometre, -0.15f - out});
        return cut;
    };
    Model plant = Ground() + section(0).As(Detail);
    Model table = section(TableOut).As(TableOnly);
    for (const char* name :
         {"injection_well", "production_well", "fractured_rock", "depth_scale"}) {
        const Node* node = table.Find(name);
        plant.Anchor(std::string("table_") + name, node->pose.position);
    }
    plant += table.Frozen();
    plant += SurfacePlant() + Things();
    // A patch of the meadow at the block's foot, from which the cut is seen whole.
    plant +=
        Box({16, 0.2f, 16}, Grass, 0.02f).At(0, -Depth - 0.1f, -70).As(Walkable | Surroundings);
    return plant;
}

}  // namespace Modeller
