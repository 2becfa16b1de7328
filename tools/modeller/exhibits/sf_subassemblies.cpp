#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/fuel_pin.h"
#include "modeller/machines/fuel_room.h"
#include "modeller/machines/fuel_stand.h"
#include "modeller/machines/inspection_bench.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A fuel subassembly of a sodium-cooled fast reactor, upright on its stand in a fuel-handling
// room with a window cut into it, and one of its pins on a bench, opened along its length.
// Heights are from the stand's socket plate.
constexpr int Rings = 8;  ///< Round the middle pin: 217 pins in all.
constexpr float Pitch = 0.0108f, PinRadius = 0.0042f, WireRadius = 0.00105f, Lead = 0.2f;
constexpr float WrapperFlat = 0.085f, WrapperWall = 0.0035f;  ///< Half across the flats.
constexpr float FootTop = 0.45f, WrapperTop = 3.55f, HeadTop = 4.0f;
constexpr float PinsBottom = 0.6f, PinLength = 2.7f;
constexpr float LowerBlanket = 0.3f, FuelColumn = 1.0f, UpperBlanket = 0.3f;
constexpr float WindowBottom = 0.78f, WindowTop = 3.15f;
constexpr float Pedestal = 0.45f;

constexpr Material Blanket = Paint(0xa89560).Solid();  ///< Depleted uranium oxide.

float Circumradius(float flat) { return flat / std::cos(Radians(30)); }

/// A hexagonal prism or tube about y with flats toward ±z, from `bottom` to `top`.
Model Hexagon(float flat, float hole, float bottom, float top, Material material) {
    constexpr int Sides = 6;
    const float outer = Circumradius(flat), inner = Circumradius(hole);
    std::vector<Vec2> profile{{0, bottom}, {outer, bottom}, {outer, top}, {0, top}};
    if (hole > 0)
        profile = {{inner, bottom}, {outer, bottom}, {outer, top}, {inner, top}, {inner, bottom}};
    // Turned so that its corners point along ±x, where the rows of pins end.
    return Lathe(profile, material, Sides).TurnY(30);
}

FuelPinShape PinShape(int segments) {
    return {.radius = PinRadius,
            .cladding = 0.0005f,
            .length = PinLength,
            .zones = {{LowerBlanket, Blanket}, {FuelColumn, Fuel}, {UpperBlanket, Blanket}},
            .segments = segments};
}

/// The pins' places on a triangular pitch, in rows along x.
std::vector<Vec3> PinPlaces() {
    std::vector<Vec3> places;
    for (int r = -Rings; r <= Rings; ++r) {
        for (int q = -Rings; q <= Rings; ++q) {
            if (std::max({std::abs(q), std::abs(r), std::abs(q + r)}) > Rings) continue;
            places.push_back({Pitch * (static_cast<float>(q) + static_cast<float>(r) / 2), 0,
                              Pitch * static_cast<float>(r) * std::sqrt(3.0f) / 2});
        }
    }
    return places;
}

/// The front right quarter between two heights. Its planes pass a little off the axes of the
/// middle rows, which they lay open along their length to show the zones inside the pins.
constexpr float Off = PinRadius * 0.3f;

Region Window() {
    Region window = FrontQuarter({Off, 0, -Off});
    for (const Region& plane :
         {HalfSpace({0, WindowBottom, 0}, {0, 1, 0}), HalfSpace({0, WindowTop, 0}, {0, -1, 0})})
        window.insert(window.end(), plane.begin(), plane.end());
    return window;
}

/// Whether a pin shows in the window: laid open by its planes, or just behind them.
bool ShowsInWindow(Vec3 at) {
    const bool right = at.x > -Pitch && at.z < 1.2f * Pitch;
    const bool front = at.z < Pitch && at.x > -1.2f * Pitch;
    return (right && at.z > -Pitch * 1.2f && at.z < Pitch * 1.2f) ||
           (front && at.x > -Pitch * 1.2f && at.x < Pitch * 1.2f) || (right && front);
}

/// The pins at full size, wires wound on those that the window shows.
Model Pins() {
    const Model pin = FuelPin(PinShape(8));
    const Model wire = WireWrap(PinShape(8), WireRadius, Lead, 0.03f, PinLength - 0.03f);
    Model pins;
    for (const Vec3& at : PinPlaces()) {
        pins += pin.At(at + Vec3{0, PinsBottom, 0});
        if (ShowsInWindow(at)) pins += wire.At(at + Vec3{0, PinsBottom, 0});
    }
    // The grid at the pins' feet that carries them.
    pins += Hexagon(WrapperFlat - WrapperWall - 0.001f, 0, PinsBottom - 0.04f, PinsBottom - 0.001f,
                    Stainless);
    return pins.Cut(Window()).As(Detail);
}

/// The table's pins: square bars in the zones' colours, whose cut shows those colours.
Model TablePins() {
    Model pins;
    for (const Vec3& at : PinPlaces()) {
        float bottom = PinsBottom;
        for (const auto& [length, material] : std::vector<std::pair<float, Material>>{
                 {LowerBlanket, Blanket},
                 {FuelColumn, Fuel},
                 {UpperBlanket, Blanket},
                 {PinLength - LowerBlanket - FuelColumn - UpperBlanket, Steel}}) {
            pins +=
                Cylinder(PinRadius, length - 0.001f, material, 0, 4).At(at + Vec3{0, bottom, 0});
            bottom += length;
        }
    }
    return pins.Cut(Window()).As(TableOnly);
}

/// The wrapper, the foot below it that stands in the diagrid and lets the sodium in, and the
/// handling head above it that the refuelling machine grips.
Model Body() {
    Model body = Hexagon(WrapperFlat, WrapperFlat - WrapperWall, FootTop, WrapperTop, Stainless)
                     .Cut(Window());
    // Pads that bear on the neighbours' wrappers.
    body += Hexagon(WrapperFlat + 0.002f, WrapperFlat - 0.001f, WrapperTop - 0.12f,
                    WrapperTop - 0.02f, Steel);
    body +=
        Hexagon(WrapperFlat + 0.002f, WrapperFlat - 0.001f, 0.36f + FootTop, 0.42f + FootTop, Steel)
            .Cut(Window());
    // The foot: a round spike with the inlet slots, below a shoulder that seats it.
    body += Lathe({{0, 0},
                   {0.035f, 0},
                   {0.05f, 0.06f},
                   {0.05f, FootTop - 0.08f},
                   {Circumradius(WrapperFlat) * 0.9f, FootTop - 0.02f},
                   {Circumradius(WrapperFlat) * 0.9f, FootTop + 0.02f},
                   {0, FootTop + 0.02f}},
                  DarkSteel, 24);
    for (int slot = 0; slot < 6; ++slot) {
        body += Box({0.02f, 0.12f, 0.006f}, Paint(0x23272c), 0)
                    .At(0, 0.14f, -0.0485f)
                    .TurnY(60.0f * static_cast<float>(slot));
    }
    // The head: a neck and a flange with the groove that the gripper's fingers catch.
    body += Lathe({{0, WrapperTop - 0.01f},
                   {0.07f, WrapperTop - 0.01f},
                   {0.05f, WrapperTop + 0.12f},
                   {0.05f, HeadTop - 0.16f},
                   {0.068f, HeadTop - 0.14f},
                   {0.068f, HeadTop - 0.08f},
                   {0.055f, HeadTop - 0.08f},
                   {0.055f, HeadTop - 0.05f},
                   {0.068f, HeadTop - 0.04f},
                   {0.068f, HeadTop},
                   {0, HeadTop}},
                  Stainless, 32);
    return body;
}

/// One pin on the bench, its front half taken away from end to end so that its zones show.
Model OpenedPin(const InspectionBenchShape& bench) {
    FuelPinShape shape = PinShape(16);
    shape.bevel = -1;
    // Half a segment round, so that the cut meets no edge end-on.
    Model pin = (FuelPin(shape) + WireWrap(shape, WireRadius, Lead, 0.03f, PinLength - 0.03f, 90))
                    .TurnY(180.0f / 16);
    pin = pin.Cut(HalfSpace({0, 0, 0}, {0, 0, -1}))
              .TurnZ(-90)
              .TurnX(60)
              .At(-PinLength / 2, BenchRodHeight(bench), 0);
    const float y = BenchRodHeight(bench) + PinRadius;
    pin.Anchor("pin_fuel", {-PinLength / 2 + 0.02f + LowerBlanket + FuelColumn / 2, y, 0}, 180);
    return pin;
}

}  // namespace

// A fuel subassembly of a sodium-cooled fast reactor on its stand, a window cut into it, and one
// of its pins opened on a bench.
ORVANTA_MODEL(sf_subassemblies) {
    Model subassembly = Pins() + TablePins() + Body();
    const float flat = WrapperFlat;
    subassembly.Anchor("wrapper", {-0.04f, 3.4f, -flat}, 180);
    subassembly.Anchor("wire_wrap", {Pitch * 5, 2.3f, -Off - PinRadius}, 180);
    subassembly.Anchor(
        "fuel", {Pitch * 3, PinsBottom + 0.02f + LowerBlanket + FuelColumn * 0.6f, -Off}, 180);
    subassembly.Anchor("axial_blanket", {Pitch * 6, PinsBottom + 0.02f + LowerBlanket / 2, -Off},
                       180);
    subassembly.Anchor("gas_plenum", {Pitch * 2, PinsBottom + 2.3f, -Off}, 180);
    subassembly.Anchor("foot", {0, 0.25f, -0.05f}, 180);
    subassembly.Anchor("handling_head", {0, HeadTop - 0.06f, -0.068f}, 180);
    Model exhibit = subassembly.At(0, Pedestal, 0);
    // A socket on the stand's plate takes the foot, as the diagrid does in the core.
    exhibit += Tube(0.062f, 0.0505f, 0.12f, Stainless).At(0, Pedestal, 0);
    exhibit += FuelStand({.pedestal = Pedestal,
                          .halfWidth = Circumradius(WrapperFlat + 0.002f),
                          .clamps = {1.2f, 3.0f},
                          .mastHeight = 3.9f});
    exhibit.Anchor("stand", {0.2f, 0.3f, -0.2f}, 180);
    exhibit.Anchor("mast", {0.07f, 3.5f, 0.45f}, 90);
    const InspectionBenchShape bench{.length = 3.1f, .rodRadius = PinRadius};
    exhibit += (InspectionBench(bench) + OpenedPin(bench)).At(-2.9f, 0, -1.2f).As(Surroundings);
    exhibit += FuelRoom({});
    return exhibit;
}

}  // namespace Modeller
