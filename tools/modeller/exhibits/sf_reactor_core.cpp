#include <algorithm>
#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/railing.h"
#include "modeller/machines/square_hall.h"
#include "modeller/machines/wall_walkway.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// The core of a sodium-cooled fast reactor, 4 m across, standing on its diagrid in a hall, its
// front right quarter cut away, and a walkway from the right wall that looks down on its map.
constexpr int Rings = 11;  ///< Round the middle subassembly: 397 in all.
constexpr float Pitch = 0.175f, Flat = 0.085f, Wall = 0.004f;  ///< Flat: half across the flats.
constexpr float SkirtTop = 0.8f, DiagridTop = 1.4f, DiagridRadius = 2.3f;
// Heights above the diagrid's top, where the subassemblies stand.
constexpr float ShieldTop = 0.5f, LowerBlanketTop = 0.8f, FuelTop = 1.8f, UpperBlanketTop = 2.1f;
constexpr float PlenumTop = 3.1f, BodyTop = 3.4f, HeadTop = 3.6f;
constexpr float Band = 0.03f;  ///< Thin, so that the cut does not show it as a zone.
constexpr float AbsorberBottom = 2.1f, AbsorberTop = 2.8f;  ///< Held above the fuel.
constexpr float HallHalf = 9, HallHeight = 10;
constexpr float WalkwayTop = 6.5f, WalkwayEnd = 2.4f, WalkwayZ = -0.6f;

const Material OuterFuel = Fuel.Shade(0.8f);
constexpr Material Blanket = Paint(0xa89560).Solid();  ///< Depleted uranium oxide.
constexpr Material Absorber = Paint(0x3a3f47).Solid();
constexpr Material Reflector = Stainless;

enum class Kind { InnerFuel, OuterFuel, Blanket, Reflector, Control };

struct Place {
    Vec3 at;
    Kind kind;
};

/// The map: inner and outer fuel, two rings of blanket, two of steel reflector, and control rods
/// in the middle, at the corners of the fourth ring and of the sixth.
std::vector<Place> Map() {
    std::vector<Place> map;
    for (int r = -Rings; r <= Rings; ++r) {
        for (int q = -Rings; q <= Rings; ++q) {
            const int ring = std::max({std::abs(q), std::abs(r), std::abs(q + r)});
            if (ring > Rings) continue;
            const bool corner = q == 0 || r == 0 || q + r == 0;
            Kind kind = ring <= 5   ? Kind::InnerFuel
                        : ring <= 7 ? Kind::OuterFuel
                        : ring <= 9 ? Kind::Blanket
                                    : Kind::Reflector;
            if (ring == 0 || ((ring == 3 || ring == 5) && corner)) kind = Kind::Control;
            map.push_back({{Pitch * (static_cast<float>(q) + static_cast<float>(r) / 2), 0,
                            Pitch * static_cast<float>(r) * std::sqrt(3.0f) / 2},
                           kind});
        }
    }
    return map;
}

Material Colour(Kind kind) {
    switch (kind) {
    case Kind::InnerFuel: return Fuel;
    case Kind::OuterFuel: return OuterFuel;
    case Kind::Blanket: return Blanket;
    case Kind::Control: return Absorber;
    case Kind::Reflector: break;
    }
    return Reflector;
}

/// A hexagonal prism or tube from `bottom` to `top`, its flats toward its neighbours along ±x.
Model Hexagon(float flat, float hole, float bottom, float top, Material material) {
    constexpr int Sides = 6;
    const float outer = flat / std::cos(Radians(30)), inner = hole / std::cos(Radians(30));
    if (hole <= 0)
        return Lathe({{0, bottom}, {outer, bottom}, {outer, top}, {0, top}}, material, Sides);
    return Lathe({{inner, bottom}, {outer, bottom}, {outer, top}, {inner, top}, {inner, bottom}},
                 material, Sides);
}

/// One subassembly at full size: its steel wrapper, what it holds in zones inside it, the band
/// at its top in the colour of its kind, as the core's map is drawn, and its handling head.
Model Subassembly(Kind kind) {
    const float inside = Flat - Wall - 0.0005f;
    Model sub = Hexagon(Flat, Flat - Wall, 0, BodyTop, Steel);
    const auto zone = [&](float bottom, float top, Material material) {
        sub += Hexagon(inside, 0, bottom + 0.0005f, top - 0.0005f, material);
    };
    switch (kind) {
    case Kind::InnerFuel:
    case Kind::OuterFuel:
        zone(0, ShieldTop, DarkSteel);
        zone(ShieldTop, LowerBlanketTop, Blanket);
        zone(LowerBlanketTop, FuelTop, Colour(kind));
        zone(FuelTop, UpperBlanketTop, Blanket);
        zone(UpperBlanketTop, PlenumTop, Steel);
        break;
    case Kind::Blanket:
        zone(0, ShieldTop, DarkSteel);
        zone(ShieldTop, UpperBlanketTop, Blanket);
        zone(UpperBlanketTop, PlenumTop, Steel);
        break;
    case Kind::Reflector: zone(0, PlenumTop, Reflector); break;
    case Kind::Control: zone(0, ShieldTop, DarkSteel); break;
    }
    zone(PlenumTop, BodyTop - Band, Kind::Reflector == kind ? Reflector : DarkSteel);
    zone(BodyTop - Band, BodyTop, Colour(kind));
    sub += Cylinder(0.032f, HeadTop - BodyTop, Stainless, -1, 10).At(0, BodyTop, 0);
    return sub;
}

/// The cut: the front right quarter, its planes a little off the axes of the middle rows, which
/// they lay open to show the zones inside.
constexpr float Off = Flat * 0.3f;
Region Cut() { return FrontQuarter({Off, 0, -Off}); }

/// The subassemblies at full size, and the absorbers of the control rods, which move.
Model Core(Model& absorbers) {
    Model core;
    const Model kinds[] = {Subassembly(Kind::InnerFuel), Subassembly(Kind::OuterFuel),
                           Subassembly(Kind::Blanket), Subassembly(Kind::Reflector),
                           Subassembly(Kind::Control)};
    const Model absorber = Hexagon(Flat - Wall - 0.012f, 0, AbsorberBottom, AbsorberTop, Absorber);
    for (const Place& place : Map()) {
        core += kinds[static_cast<int>(place.kind)].At(place.at);
        if (place.kind == Kind::Control) absorbers += absorber.At(place.at);
    }
    return core;
}

/// The table's core: the zones as nested hexagonal rings, cut as the full one is, and the map of
/// the subassemblies' tops in their colours.
Model TableCore() {
    const auto ring = [](int from, int to, float bottom, float top, Material material) {
        const float inner = from < 0 ? 0 : Pitch * (static_cast<float>(from) + 0.5f);
        const float outer = Pitch * (static_cast<float>(to) + 0.5f);
        std::vector<Vec2> profile{{0, bottom}, {outer, bottom}, {outer, top}, {0, top}};
        if (inner > 0)
            profile = {
                {inner, bottom}, {outer, bottom}, {outer, top}, {inner, top}, {inner, bottom}};
        return Lathe(profile, material, 6).TurnY(30);
    };
    Model core = ring(-1, Rings, 0, ShieldTop, DarkSteel);
    core += ring(-1, 9, ShieldTop, LowerBlanketTop, Blanket);
    core += ring(-1, 5, LowerBlanketTop, FuelTop, Fuel);
    core += ring(5, 7, LowerBlanketTop, FuelTop, OuterFuel);
    core += ring(7, 9, LowerBlanketTop, FuelTop, Blanket);
    core += ring(-1, 9, FuelTop, UpperBlanketTop, Blanket);
    core += ring(-1, 9, UpperBlanketTop, BodyTop - Band - 0.01f, Steel);
    core += ring(9, Rings, ShieldTop, BodyTop - Band - 0.01f, Reflector);
    for (const Place& place : Map())
        core += Hexagon(Flat, 0, BodyTop - Band, BodyTop, Colour(place.kind)).At(place.at);
    return core.Cut(Cut());
}

/// The diagrid that carries the core and feeds it sodium, on the skirt that stands on the floor.
Model Diagrid() {
    Model diagrid = Cylinder(DiagridRadius, DiagridTop - SkirtTop, DarkSteel).At(0, SkirtTop, 0);
    diagrid += Lathe({{0, 0},
                      {DiagridRadius * 0.9f, 0},
                      {DiagridRadius * 0.8f, 0.15f},
                      {DiagridRadius * 0.75f, SkirtTop},
                      {0, SkirtTop}},
                     Steel);
    // The sodium inlets round its side.
    for (int i = 0; i < 8; ++i) {
        diagrid += Cylinder(0.18f, 0.25f, DarkSteel, -1, 24)
                       .AlongZ()
                       .At(0, (SkirtTop + DiagridTop) / 2, -DiagridRadius + 0.05f)
                       .TurnY(45.0f * static_cast<float>(i) + 22.5f);
    }
    return diagrid.Cut(Cut());
}

Model Hall() {
    Model hall =
        SquareHall({.half = HallHalf, .height = HallHeight, .frontFloor = 0.5f, .lampSpacing = 6});
    hall += WallWalkway({.wall = HallHalf, .end = WalkwayEnd, .top = WalkwayTop, .z = WalkwayZ});
    hall += Railing({{-2.9f, 0, 0.5f}, {-2.9f, 0, -2.75f}, {2.9f, 0, -2.75f}, {2.9f, 0, 0.5f}});
    hall += Box({0.1f, 2.1f, 1.0f}, DarkPaint).At(-HallHalf + 0.05f, 0, -5.5f);
    hall += Box({0.08f, 0.04f, 0.12f}, Steel).At(-HallHalf + 0.13f, 1.0f, -5.15f);
    return hall.As(Surroundings);
}

}  // namespace

// The core of a sodium-cooled fast reactor on its diagrid, cut open at the front right.
ORVANTA_MODEL(sf_reactor_core) {
    Model absorbers;
    Model core = Core(absorbers).Cut(Cut()).At(0, DiagridTop, 0).As(Detail);
    core += TableCore().At(0, DiagridTop, 0).As(TableOnly);
    core += absorbers.Cut(Cut()).At(0, DiagridTop, 0).Moving("absorbers", {0, DiagridTop, 0});
    core += Diagrid();
    // The flags of the zones stand on the cut's front face, along the row it lays open.
    const auto onCut = [](float rings, float height) {
        return Vec3{Pitch * rings, DiagridTop + height, -Off};
    };
    const float fuelMiddle = (LowerBlanketTop + FuelTop) / 2;
    core.Anchor("inner_fuel", onCut(1.5f, fuelMiddle), 180);
    core.Anchor("outer_fuel", onCut(6.5f, fuelMiddle), 180);
    core.Anchor("blanket", onCut(8.5f, fuelMiddle), 180);
    core.Anchor("reflector", onCut(10.5f, 1.6f), 180);
    core.Anchor("control_rod", onCut(5, (AbsorberBottom + AbsorberTop) / 2), 180);
    core.Anchor("diagrid", {-0.8f, (SkirtTop + DiagridTop) / 2, -DiagridRadius}, 180);
    core.Anchor("map", {-0.5f, DiagridTop + BodyTop, 0.5f});
    core.Anchor("skirt", {-0.6f, 0.4f, -DiagridRadius * 0.78f}, 180);
    core.Anchor("walkway_end", {WalkwayEnd + 0.6f, WalkwayTop, WalkwayZ}, -90);
    core += Hall();
    return core;
}

}  // namespace Modeller
