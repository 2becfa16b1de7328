#include <array>
#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/fuel_pin.h"
#include "modeller/machines/fuel_room.h"
#include "modeller/machines/fuel_stand.h"
#include "modeller/machines/inspection_bench.h"
#include "modeller/machines/spacer_grid.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A 17 × 17 assembly of a pressurised-water reactor, standing on its stand in a fuel-handling
// room, a window cut into its front right quarter. Heights are from the stand's socket plate.
constexpr int Rods = 17;
constexpr float Pitch = 0.0126f;
constexpr float Half = Pitch * Rods / 2 + 0.0015f;  ///< To the grids' outside.
constexpr float NozzleHeight = 0.075f, RodsBottom = 0.085f, RodLength = 3.85f;
constexpr float TopPlate = 3.96f, TopNozzleTop = 4.05f;
constexpr float GridHeight = 0.04f;
constexpr std::array<float, 8> GridHeights{0.3f, 0.82f, 1.34f, 1.86f, 2.38f, 2.9f, 3.42f, 3.84f};
constexpr float WindowBottom = 0.95f, WindowTop = 2.75f;
constexpr float SpiderBottom = 4.45f, RodletLength = 3.3f;
constexpr float GuideOuter = 0.00612f, GuideInner = 0.00572f, RodletRadius = 0.00485f;
constexpr float Pedestal = 0.45f;

constexpr Material Zircaloy = Metal(0xc9ccc8);
constexpr Material Absorber = Paint(0x3a3f47).Solid();

/// The lattice's guide tubes, by row and column; the middle holds the instrument tube.
constexpr std::array<std::array<int, 2>, 24> GuidePositions{{
    {2, 5},  {2, 8},   {2, 11},  {3, 3},  {3, 13},  {5, 2},  {5, 5},  {5, 8},
    {5, 11}, {5, 14},  {8, 2},   {8, 5},  {8, 11},  {8, 14}, {11, 2}, {11, 5},
    {11, 8}, {11, 11}, {11, 14}, {13, 3}, {13, 13}, {14, 5}, {14, 8}, {14, 11},
}};

bool IsGuide(int row, int column) {
    if (row == Rods / 2 && column == Rods / 2) return true;
    for (const auto& [r, c] : GuidePositions)
        if (r == row && c == column) return true;
    return false;
}

FuelPinShape RodShape(int segments) {
    return {.length = RodLength, .zones = {{3.66f, Fuel}}, .segments = segments};
}

/// The front right quarter, between two heights: the window through which the lattice shows.
/// Its planes pass a little off the middle row's axes, so the rods there are laid open lengthwise.
Region Window() {
    constexpr float Off = Pitch * 0.12f;
    Region window = FrontQuarter({Off, 0, -Off});
    for (const Engine::Plane& plane : HalfSpace({0, WindowBottom, 0}, {0, 1, 0}))
        window.push_back(plane);
    for (const Engine::Plane& plane : HalfSpace({0, WindowTop, 0}, {0, -1, 0}))
        window.push_back(plane);
    return window;
}

/// The rods, guide tubes and grids at full size: too fine for the table.
Model Lattice() {
    const Model rod = FuelPin(RodShape(8)).At(0, RodsBottom, 0);
    const float guideLength = TopPlate - NozzleHeight;
    const Model guide =
        Tube(GuideOuter, GuideInner, guideLength, Stainless, 0, 10).At(0, NozzleHeight, 0);
    Model lattice;
    for (int row = 0; row < Rods; ++row) {
        for (int column = 0; column < Rods; ++column) {
            const Vec3 at = LatticePoint(Rods, Pitch, row, column);
            lattice += (IsGuide(row, column) ? guide : rod).At(at);
        }
    }
    const Model grid = SpacerGrid(Rods, Pitch, GridHeight, Zircaloy);
    for (const float height : GridHeights) lattice += grid.At(0, height, 0);
    return lattice.Cut(Window()).As(Detail);
}

/// The table's lattice: the same rods as few-sided bars, the window showing their fuel.
Model TableLattice() {
    const Model rod = Cylinder(0.0048f, RodLength, Zircaloy, 0, 4).At(0, RodsBottom, 0);
    Model lattice;
    for (int row = 0; row < Rods; ++row) {
        for (int column = 0; column < Rods; ++column)
            lattice += rod.At(LatticePoint(Rods, Pitch, row, column));
    }
    for (const float height : GridHeights)
        lattice += Box({2 * Half, GridHeight, 2 * Half}, Zircaloy, 0).At(0, height, 0);
    return lattice.Cut(Window(), Fuel).As(TableOnly);
}

Model BottomNozzle() {
    constexpr float Leg = 0.035f, Plate = 0.022f;
    Model nozzle =
        Box({2 * Half, Plate, 2 * Half}, Stainless, 0.002f).At(0, NozzleHeight - Plate, 0);
    // The flow holes that let the water in, as dark bores on the plate's skirt.
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sz : {-1.0f, 1.0f}) {
            nozzle += Box({Leg, NozzleHeight - Plate, Leg}, Stainless, 0.002f)
                          .At(sx * (Half - Leg / 2), 0, sz * (Half - Leg / 2));
        }
    }
    nozzle += Box({2 * Half - 2 * Leg, 0.02f, 0.004f}, Stainless, 0).At(0, 0.02f, -Half + 0.002f);
    nozzle.Anchor("bottom_nozzle", {Half * 0.3f, NozzleHeight * 0.5f, -Half}, 180);
    return nozzle;
}

/// The top nozzle: the adapter plate, the open box round it, and the leaf springs on top that
/// hold the assembly down against the water's push.
Model TopNozzle() {
    constexpr float Plate = 0.015f, Wall = 0.008f;
    Model nozzle = Box({2 * Half, Plate, 2 * Half}, Stainless, 0.002f).At(0, TopPlate, 0);
    const float wallHeight = TopNozzleTop - TopPlate - Plate;
    for (const float side : {-1.0f, 1.0f}) {
        nozzle += Box({2 * Half, wallHeight, Wall}, Stainless, 0.002f)
                      .At(0, TopPlate + Plate, side * (Half - Wall / 2));
        nozzle += Box({Wall, wallHeight, 2 * Half - 2 * Wall}, Stainless, 0.002f)
                      .At(side * (Half - Wall / 2), TopPlate + Plate, 0);
    }
    // Two diagonally opposite clamps, each with a stack of curved leaf springs over two sides.
    for (const float corner : {0.0f, 180.0f}) {
        Model clamp =
            Box({0.04f, 0.02f, 0.04f}, Stainless).At(Half - 0.02f, TopNozzleTop, -Half + 0.02f);
        for (int leaf = 0; leaf < 3; ++leaf) {
            std::vector<Vec3> points;
            const float lift = 0.012f + 0.006f * static_cast<float>(leaf);
            Model spring;
            for (int i = 0; i <= 6; ++i) {
                const float t = static_cast<float>(i) / 6;
                const float x = Half - 0.04f - t * (2 * Half - 0.08f);
                const float y =
                    TopNozzleTop + lift * (1 - t) * 1.0f + 0.003f * static_cast<float>(leaf);
                spring += Box({0.03f, 0.003f, 0.024f}, Steel, 0).At(x, y, -Half + 0.014f);
            }
            clamp += spring;
        }
        nozzle += clamp.TurnY(corner);
    }
    nozzle.Anchor("top_nozzle", {-Half * 0.5f, TopNozzleTop - 0.05f, -Half}, 180);
    return nozzle;
}

/// The control cluster: a spider of vanes round a hub, and the absorber rodlets that hang from it
/// into the guide tubes. It rides up and down as the drive moves it.
Model ControlCluster() {
    Model cluster = Cylinder(0.022f, 0.16f, Stainless, -1, 16).At(0, SpiderBottom, 0);
    cluster += Cylinder(0.012f, 0.25f, Stainless, -1, 12).At(0, SpiderBottom + 0.16f, 0);
    for (const auto& [row, column] : GuidePositions) {
        const Vec3 at = LatticePoint(Rods, Pitch, row, column);
        cluster += Cylinder(RodletRadius, RodletLength, Absorber, 0, 8)
                       .At(at.x, SpiderBottom + 0.03f - RodletLength, at.z);
        cluster += Cylinder(0.0065f, 0.04f, Stainless, 0, 8).At(at.x, SpiderBottom, at.z);
        // A vane from the hub out to the rodlet's finger.
        const float reach = std::hypot(at.x, at.z);
        cluster += Box({0.003f, 0.03f, reach}, Stainless, 0)
                       .At(0, SpiderBottom + 0.01f, reach / 2)
                       .TurnY(glm::degrees(std::atan2(at.x, at.z)));
    }
    // The cut window shows the rodlets within the guide tubes.
    return cluster.Cut(Window()).Moving("control_rods", {0, SpiderBottom, 0});
}

/// A single rod laid on the bench, opened at its top end over the last pellets and the spring.
Model OpenedRod(const InspectionBenchShape& bench) {
    const FuelPinShape shape{.length = RodLength, .zones = {{3.66f, Fuel}}, .segments = 24};
    constexpr float OpenFrom = 3.15f;
    Model rod = OpenedFuelPin(shape, 0.0098f, OpenFrom, RodLength - shape.plug - 0.01f);
    rod = rod.TurnZ(-90).TurnX(60).At(-RodLength / 2, BenchRodHeight(bench), 0);
    rod.Anchor("pellets", {-RodLength / 2 + 3.4f, BenchRodHeight(bench) + 0.006f, -0.004f}, 180);
    return rod;
}

}  // namespace

// A fuel assembly of a pressurised-water reactor, upright on its stand, with a window cut into
// its lattice, and one of its rods opened on a bench beside it.
ORVANTA_MODEL(pwr_fuel_assembly) {
    Model assembly = Lattice() + TableLattice() + BottomNozzle() + TopNozzle() + ControlCluster();
    // The lattice's anchor is on its uncut front; the fuel's and the guide tube's on the rods that
    // the window's front face lays open along their length.
    assembly.Anchor("rod_lattice", {-Pitch * 4, 1.6f, -Pitch * 8 - 0.0048f}, 180);
    assembly.Anchor("fuel", {Pitch * 4, 1.4f, -Pitch * 0.12f}, 180);
    assembly.Anchor("guide_tube", {Pitch * 6, 2.1f, -Pitch * 0.12f}, 180);
    assembly.Anchor("spacer_grid", {-Half * 0.4f, GridHeights[5] + GridHeight / 2, -Half}, 180);
    assembly.Anchor("control_cluster", {Half * 0.5f, TopNozzleTop, -Half + 0.004f}, 180);
    Model exhibit = assembly.At(0, Pedestal, 0);
    exhibit += FuelStand({.pedestal = Pedestal,
                          .halfWidth = Half,
                          .clamps = {0.3f + GridHeight + 0.05f, 3.42f + GridHeight + 0.05f},
                          .mastHeight = 4.0f});
    exhibit.Anchor("stand", {0.2f, 0.3f, -0.12f}, 180);
    const InspectionBenchShape bench{.length = 4.2f};
    // The bench belongs to the room: on the table a rod would be thinner than a hair.
    exhibit += (InspectionBench(bench) + OpenedRod(bench)).At(-3.3f, 0, -1.2f).As(Surroundings);
    exhibit += FuelRoom({});
    return exhibit;
}

}  // namespace Modeller
