#include <array>
#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/fuel_pin.h"
#include "modeller/machines/fuel_room.h"
#include "modeller/machines/fuel_stand.h"
#include "modeller/machines/spacer_grid.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// Four 10 × 10 bundles of a boiling-water reactor, each in its channel, standing round the
// cross-shaped control blade as they do in the core. Heights are from the stand's socket plate.
constexpr int Rods = 10;
constexpr float Pitch = 0.0129f, RodRadius = 0.00515f;
constexpr float Cell = 0.1524f;  ///< From one bundle's axis to the next.
constexpr float ChannelHalf = 0.0695f, ChannelWall = 0.0025f;
constexpr float ChannelBottom = 0.2f, ChannelTop = 4.36f;
constexpr float NoseTop = 0.14f, TiePlate = 0.03f;  ///< The lower tie plate sits on its nose.
constexpr float RodsBottom = NoseTop + TiePlate + 0.005f, RodLength = 4.1f;
constexpr float PartLength = 2.6f;  ///< Of the part-length rods, which end below the top.
constexpr float UpperPlate = RodsBottom + RodLength + 0.005f;
constexpr float GridHeight = 0.03f;
constexpr std::array<float, 8> GridHeights{0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 3.95f};
constexpr float WindowBottom = 1.15f, WindowTop = 3.3f;
constexpr float BladeHalf = 0.0040f, BladeReach = 0.124f;
constexpr float BladeBottom = 0.05f, BladeTop = 4.2f;
constexpr float WaterRodRadius = 0.0125f;
constexpr float Pedestal = 0.45f;

constexpr Material Zircaloy = Metal(0xc9ccc8);
constexpr Material Absorber = Paint(0x3a3f47).Solid();

/// Where each bundle's axis stands, front left first.
constexpr std::array<Vec3, 4> Bundles{{
    {-Cell / 2, 0, -Cell / 2},
    {Cell / 2, 0, -Cell / 2},
    {-Cell / 2, 0, Cell / 2},
    {Cell / 2, 0, Cell / 2},
}};

/// The two water rods stand on a diagonal, each in the place of a square of four fuel rods.
constexpr std::array<std::array<int, 2>, 2> WaterRods{{{3, 5}, {5, 3}}};

bool InWaterRod(int row, int column) {
    for (const auto& [r, c] : WaterRods)
        if ((row == r || row == r + 1) && (column == c || column == c + 1)) return true;
    return false;
}

/// The part-length rods: a ring of them inside the outer row, which leaves the bundle's upper
/// part more room for steam.
bool IsPartLength(int row, int column) {
    const bool ring = row == 1 || row == Rods - 2 || column == 1 || column == Rods - 2;
    const bool inside = row >= 1 && row <= Rods - 2 && column >= 1 && column <= Rods - 2;
    return ring && inside && (row + column) % 3 == 0;
}

Vec3 WaterRodPoint(int which) {
    const auto& [row, column] = WaterRods[which];
    return (LatticePoint(Rods, Pitch, row, column) +
            LatticePoint(Rods, Pitch, row + 1, column + 1)) /
           2.0f;
}

/// The cut takes the front half of each front bundle between two heights, so that the blade's
/// front wing shows between them. Its planes pass a little off the axes of a middle row of rods,
/// which they lay open lengthwise, and clear of the blade.
constexpr float WindowOff = Pitch * 0.62f;

std::array<Region, 2> Cuts() {
    std::array<Region, 2> cuts;
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        Region& cut = cuts[static_cast<std::size_t>(i)];
        for (const Region& plane :
             {HalfSpace({0, 0, Bundles[0].z - WindowOff}, {0, 0, -1}),
              HalfSpace({side * (BladeHalf + 0.001f), 0, 0}, {side, 0, 0}),
              HalfSpace({0, WindowBottom, 0}, {0, 1, 0}), HalfSpace({0, WindowTop, 0}, {0, -1, 0})})
            cut.insert(cut.end(), plane.begin(), plane.end());
    }
    return cuts;
}

Model CutAway(Model model, Material face, bool ownColour) {
    for (const Region& region : Cuts())
        model = ownColour ? model.Cut(region) : model.Cut(region, face);
    return model;
}

/// One bundle's rods, water rods and spacers at full size.
Model Lattice() {
    const FuelPinShape full{.radius = RodRadius, .length = RodLength, .zones = {{3.8f, Fuel}}};
    const FuelPinShape part{.radius = RodRadius, .length = PartLength, .zones = {{2.45f, Fuel}}};
    const Model rod = FuelPin(full).At(0, RodsBottom, 0);
    const Model shortRod = FuelPin(part).At(0, RodsBottom, 0);
    Model lattice;
    for (int row = 0; row < Rods; ++row) {
        for (int column = 0; column < Rods; ++column) {
            if (InWaterRod(row, column)) continue;
            lattice += (IsPartLength(row, column) ? shortRod : rod)
                           .At(LatticePoint(Rods, Pitch, row, column));
        }
    }
    // The water rods carry water that does not boil up the middle of the bundle.
    for (int which = 0; which < 2; ++which) {
        const Vec3 at = WaterRodPoint(which) + Vec3{0, RodsBottom, 0};
        lattice +=
            Tube(WaterRodRadius, WaterRodRadius - 0.0007f, RodLength, Zircaloy, 0, 16).At(at);
        lattice += Cylinder(WaterRodRadius - 0.0008f, RodLength - 0.002f, ColdWater, 0, 16)
                       .At(at + Vec3{0, 0.001f, 0});
    }
    const Model grid = SpacerGrid(Rods, Pitch, GridHeight, Zircaloy);
    for (const float height : GridHeights) lattice += grid.At(0, height, 0);
    return lattice;
}

/// The table's bundle: few-sided bars whose cut shows the fuel.
Model TableLattice() {
    const Model rod = Cylinder(RodRadius, RodLength, Zircaloy, 0, 4).At(0, RodsBottom, 0);
    Model lattice;
    for (int row = 0; row < Rods; ++row) {
        for (int column = 0; column < Rods; ++column)
            if (!InWaterRod(row, column)) lattice += rod.At(LatticePoint(Rods, Pitch, row, column));
    }
    for (int which = 0; which < 2; ++which)
        lattice += Cylinder(WaterRodRadius, RodLength, ColdWater, 0, 8)
                       .At(WaterRodPoint(which) + Vec3{0, RodsBottom, 0});
    return lattice;
}

/// The channel: a square sleeve of zirconium alloy that keeps each bundle's flow to itself.
Model Channel() {
    const float height = ChannelTop - ChannelBottom;
    Model channel;
    for (const float side : {-1.0f, 1.0f}) {
        channel += Box({2 * ChannelHalf, height, ChannelWall}, Zircaloy, 0.001f)
                       .At(0, ChannelBottom, side * (ChannelHalf - ChannelWall / 2));
        channel +=
            Box({ChannelWall, height * 0.999f, 2 * ChannelHalf - 2 * ChannelWall}, Zircaloy, 0)
                .At(side * (ChannelHalf - ChannelWall / 2), ChannelBottom + height * 0.0005f, 0);
    }
    return channel;
}

/// The lower tie plate on its nose, which stands in the core's support, and the upper tie plate
/// with the handle by which the bundle is lifted.
Model TiePlates() {
    const float half = Pitch * Rods / 2 + 0.002f;
    Model plates =
        Lathe({{0, 0}, {0.03f, 0}, {0.05f, NoseTop * 0.7f}, {0.06f, NoseTop}, {0, NoseTop}},
              Stainless, 16);
    plates += Box({2 * half, TiePlate, 2 * half}, Stainless, 0.002f).At(0, NoseTop, 0);
    plates += Box({2 * half, 0.02f, 2 * half}, Stainless, 0.002f).At(0, UpperPlate, 0);
    // The handle: a bar across on two posts at opposite corners.
    const float top = UpperPlate + 0.02f, rise = 0.1f;
    for (const float side : {-1.0f, 1.0f})
        plates +=
            Box({0.012f, rise, 0.012f}, Stainless).At(side * half * 0.7f, top, side * half * 0.7f);
    plates +=
        Box({0.015f, 0.018f, 2 * half * 0.7f * 1.414f}, Stainless).TurnY(45).At(0, top + rise, 0);
    return plates;
}

/// The cross-shaped blade: four wings of steel sheath filled with absorber tubes, a handle on
/// top and the velocity limiter below, by which its drive pushes it up between the bundles.
Model ControlBlade() {
    const float height = BladeTop - BladeBottom - 0.3f;
    Model blade;
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        Model wing = Box({2 * BladeHalf, height, BladeReach - 0.01f}, Steel, 0.001f)
                         .At(0, BladeBottom + 0.3f, (BladeReach + 0.01f) / 2);
        // The absorber tubes show as a ribbed face through the sheath's holes.
        for (float along = 0.02f; along < BladeReach - 0.01f; along += 0.018f)
            wing += Cylinder(BladeHalf * 1.15f, height - 0.04f, Absorber, 0, 6)
                        .At(0, BladeBottom + 0.32f, along)
                        .As(Detail);
        blade += wing.TurnY(yaw);
    }
    blade += Box({0.02f, 0.04f, 0.02f}, Steel).At(0, BladeBottom + 0.3f + height, 0);
    blade += Box({0.012f, 0.1f, 0.012f}, Steel).At(0, BladeBottom + 0.34f + height, 0);
    blade += Box({0.08f, 0.02f, 0.02f}, Steel).At(0, BladeBottom + 0.42f + height, 0);
    blade +=
        Lathe({{0, 0}, {0.02f, 0}, {0.045f, 0.3f}, {0, 0.3f}}, DarkSteel, 16).At(0, BladeBottom, 0);
    blade += Cylinder(0.02f, BladeBottom, DarkSteel, -1, 12);
    return blade.Moving("blade", {0, BladeBottom, 0});
}

}  // namespace

// Four fuel bundles of a boiling-water reactor round their control blade, upright on a stand,
// with the front bundles cut open.
ORVANTA_MODEL(bwr_fuel_assembly) {
    const Model lattice = Lattice(), tableLattice = TableLattice();
    Model bundles, tableBundles;
    for (const Vec3& at : Bundles) {
        bundles += lattice.At(at);
        tableBundles += tableLattice.At(at);
        bundles += (Channel() + TiePlates()).At(at);
    }
    Model module = CutAway(bundles.Frozen(), CutFace, true);
    module = module.As(Detail) + CutAway(tableBundles, Fuel, false).As(TableOnly);
    // The blade stands clear of both cuts.
    module += ControlBlade();
    const Vec3 front = Bundles[0];
    const float handle = UpperPlate + 0.02f + 0.1f + 0.018f;
    module.Anchor("channel", front + Vec3{-0.03f, 3.6f, -ChannelHalf}, 180);
    module.Anchor("fuel_rods", front + Vec3{-Pitch * 2.5f, 2.0f, -WindowOff}, 180);
    module.Anchor("water_rods", front + Vec3{Pitch, 2.7f, -WindowOff}, 180);
    module.Anchor("spacer", front + Vec3{Pitch * 3.5f, GridHeights[4] + GridHeight, -WindowOff},
                  180);
    module.Anchor("upper_tie_plate", front + Vec3{0, handle, 0}, 180);
    module.Anchor("lower_tie_plate", front + Vec3{0, NoseTop + TiePlate / 2, -0.0665f}, 180);
    module.Anchor("control_blade", {BladeHalf + 0.0006f, 2.4f, -0.1f}, 90);
    Model exhibit = module.At(0, Pedestal, 0);
    const float outer = Cell / 2 + ChannelHalf;
    exhibit += FuelStand({.pedestal = Pedestal,
                          .halfWidth = outer,
                          .clamps = {0.9f, 3.75f},
                          .mastHeight = 4.4f,
                          .mastBack = 0.55f});
    exhibit.Anchor("stand", {0.2f, 0.3f, -0.31f}, 180);
    exhibit += FuelRoom({.railingHalf = 0.85f, .railingFront = -0.8f, .railingBack = 0.95f});
    return exhibit;
}

}  // namespace Modeller
