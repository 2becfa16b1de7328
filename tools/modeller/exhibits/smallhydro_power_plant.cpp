#include <cmath>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/kit/terrain.h"
#include "modeller/machines/cross_flow_turbine.h"
#include "modeller/machines/electric_machine.h"
#include "modeller/machines/roadside_trees.h"
#include "modeller/machines/standing_figure.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A small run-of-river plant on a meadow. The river, 16 m wide, flows toward the visitor (-z);
// a weir across it raises the water so that a headrace on the right bank can lead part of it
// along the bank to the machine house, whose turbine gives it back through the tailrace. A fish
// pass on the left bank lets fish past the weir.
constexpr float RiverHalf = 8, BankSlope = 2.4f;
constexpr float UpstreamLevel = -0.4f, DownstreamLevel = -2.6f;
constexpr float UpstreamBed = -1.8f, DownstreamBed = -3.6f;
constexpr float WeirUpstream = 11, WeirDownstream = 7.5f, WeirCrest = -0.5f;

// The headrace: a concrete channel sunk in the right bank from the intake to the forebay.
constexpr float RaceLeft = 11.2f, RaceRight = 13.8f, RaceWall = 0.3f;
constexpr float RaceTop = 0.2f, RaceBed = -1.6f;
constexpr float IntakeFront = 12, IntakeBack = 15.2f;  ///< The bay from the river, along z.
constexpr float RaceEnd = -10.4f;                      ///< Its end wall toward the house.

// The machine house over the tailrace, its floor below the meadow.
constexpr float HouseLeft = 9.5f, HouseRight = 16.5f, HouseBack = -10.6f, HouseFront = -17.4f;
constexpr float HouseFloor = -1.9f, HouseEaves = 3.0f, HouseRidge = 5.0f;
constexpr Vec3 TurbineAxis{12.5f, -1.4f, -13.3f};

// The fish pass: pools down the left bank beside the weir.
constexpr float PassLeft = -11.8f, PassRight = -9.6f, PassTop = 13, PassBottom = -4;
constexpr int Pools = 10;

// The tailrace from under the house back to the river.
constexpr std::array<Vec2, 2> Tailrace{{{12.5f, -17}, {7, -27}}};
constexpr float TailHalf = 1.6f;

constexpr Vec2 CoreMin{-26, -36}, CoreMax{30, 30};
constexpr float GroundBase = -8;
constexpr Material Coping = Matte(0xb8b5ac);

float ToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float t = std::clamp(glm::dot(p - a, along) / glm::dot(along, along), 0.0f, 1.0f);
    return glm::distance(p, a + along * t);
}

bool Inside(Vec2 p, Vec2 min, Vec2 max) {
    return p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y;
}

/// The bed of one fish-pass pool, stepping down from the weir's pool to the river below it.
float PoolBed(float z) {
    const float length = (PassTop - PassBottom) / Pools;
    const int pool = std::clamp(static_cast<int>((PassTop - z) / length), 0, Pools - 1);
    const float drop = (UpstreamLevel - DownstreamLevel) / Pools;
    return UpstreamLevel - drop * static_cast<float>(pool + 1) - 0.9f;
}

float GroundHeight(Vec2 p) {
    // A meadow that rises gently away from the river.
    float height = 0.02f * std::max(std::abs(p.x) - 25, 0.0f) +
                   0.3f * std::sin(p.y / 17) * std::cos(p.x / 23) * (std::abs(p.x) > 25);
    const float bed = p.y > WeirDownstream ? UpstreamBed : DownstreamBed;
    const float across = std::abs(p.x) - RiverHalf;
    height = std::min(height, bed + std::max(across, 0.0f) * (0 - bed) / BankSlope);
    // What the works are sunk into: channels, the house's floor, the fish pass.
    constexpr float Margin = 0.35f;
    if (Inside(p, {RaceLeft - RaceWall - Margin, RaceEnd - Margin},
               {RaceRight + RaceWall + Margin, IntakeBack + RaceWall + Margin}) ||
        Inside(p, {RiverHalf, IntakeFront - RaceWall - Margin},
               {RaceRight, IntakeBack + RaceWall + Margin}))
        height = std::min(height, RaceBed - 0.45f);
    if (Inside(p, {HouseLeft - Margin, HouseFront - Margin}, {HouseRight + Margin, HouseBack}))
        height = std::min(height, HouseFloor - 0.45f);
    if (Inside(p, {PassLeft - 0.3f - Margin, PassBottom - 2}, {-RiverHalf, PassTop + Margin}))
        height = std::min(height, PoolBed(p.y) - 0.3f);
    const float tail = ToSegment(p, Tailrace[0], Tailrace[1]);
    if (tail < TailHalf + 2)
        height = std::min(height, -3.3f + std::max(tail - TailHalf, 0.0f) * 1.6f);
    return height;
}

Material GroundAt(Vec3 p) {
    const float surface = GroundHeight({p.x, p.z});
    if (p.y < surface - 0.4f) return Soil;
    return surface < -0.5f ? Gravel : Grass;
}

Model Ground() {
    const Vec2 size = CoreMax - CoreMin, middle = (CoreMin + CoreMax) / 2.0f;
    const auto height = [&](Vec2 p) { return GroundHeight(p + middle); };
    Model ground = Terrain(size, 60, height, GroundBase, Grass)
                       .At(middle.x, 0, middle.y)
                       .Painted(GroundAt)
                       .As(Walkable);
    const Bounds core{{CoreMin.x, -50, CoreMin.y}, {CoreMax.x, 50, CoreMax.y}};
    ground += Terrain({400, 400}, 50, GroundHeight, GroundBase, Grass)
                  .Cut(BoxRegion(core), Grass)
                  .Painted(GroundAt)
                  .As(Surroundings);
    return ground;
}

/// Takes the region from each solid on its own, so that each gets its own cap.
Model CutEach(const Model& model, const Region& region) {
    Model cut;
    for (const Mesh& mesh : model.meshes) cut += Model(mesh).Cut(region);
    return cut;
}

/// The river above and below the weir, kept to the table's block.
Model River() {
    constexpr float Reach = 200, Wide = RiverHalf + BankSlope;
    Model water = Box({2 * Wide, UpstreamLevel - UpstreamBed + 0.3f, Reach}, OpenWater)
                      .At(0, UpstreamBed - 0.3f, WeirUpstream - 0.3f + Reach / 2);
    water += Box({2 * Wide, DownstreamLevel - DownstreamBed + 0.3f, Reach}, OpenWater)
                 .At(0, DownstreamBed - 0.3f, WeirDownstream + 0.5f - Reach / 2);
    // The tailrace's water, from under the house to the river.
    const Vec2 along = Tailrace[1] - Tailrace[0];
    water += Box({2 * TailHalf + 0.6f, 1.2f, glm::length(along) + 2.5f}, OpenWater)
                 .TurnY(std::atan2(along.x, along.y) * 180 / Pi)
                 .At(Vec3{(Tailrace[0].x + Tailrace[1].x) / 2, DownstreamLevel - 1.2f,
                          (Tailrace[0].y + Tailrace[1].y) / 2});
    const Bounds core{{CoreMin.x, -50, CoreMin.y}, {CoreMax.x, 50, CoreMax.y}};
    water = water.As(NoCollision);
    Model river = water.Within(BoxRegion(core)) + water.Cut(BoxRegion(core)).As(Surroundings);
    river.Anchor("tailrace", {Tailrace[1].x + 1.5f, DownstreamLevel, Tailrace[1].y + 3});
    return river;
}

/// The weir: a concrete sill across the river with its sloping face, the water running over it,
/// and a footbridge on piers above it.
Model Weir() {
    const float bankTop = 0.1f, width = 2 * (RiverHalf + BankSlope) + 1;
    const std::vector<Vec2> section{{WeirUpstream, UpstreamBed - 1},
                                    {WeirUpstream, WeirCrest},
                                    {WeirUpstream - 1.0f, WeirCrest + 0.05f},
                                    {WeirDownstream + 0.8f, DownstreamBed + 0.5f},
                                    {WeirDownstream - 1.5f, DownstreamBed + 0.1f},
                                    {WeirDownstream - 1.5f, DownstreamBed - 1}};
    const auto across = [&](const std::vector<Vec2>& outline, float from, float to,
                            Material material) {
        std::vector<Vec2> mirrored;
        for (const Vec2 p : outline) mirrored.push_back({-p.x, p.y});
        return Extrude(mirrored, to - from, material).TurnY(90).At(from, 0, 0);
    };
    Model weir = across(section, -width / 2, width / 2, Concrete);
    // The sheet of water over the crest and down the face.
    const std::vector<Vec2> sheet{{WeirUpstream + 0.3f, UpstreamLevel},
                                  {WeirUpstream - 1.0f, UpstreamLevel - 0.05f},
                                  {WeirDownstream + 0.8f, DownstreamBed + 0.68f},
                                  {WeirDownstream - 0.2f, DownstreamLevel + 0.02f},
                                  {WeirDownstream - 0.6f, DownstreamLevel - 0.2f},
                                  {WeirDownstream + 0.7f, DownstreamBed + 0.45f},
                                  {WeirUpstream - 1.0f, WeirCrest + 0.02f},
                                  {WeirUpstream + 0.3f, WeirCrest - 0.1f}};
    weir += across(sheet, -RiverHalf - 0.5f, RiverHalf + 0.5f, OpenWater).As(NoCollision);
    // The footbridge over the crest, on three piers, with railings.
    const float deckZ = WeirUpstream - 0.6f, deckY = bankTop + 0.6f;
    Model bridge = Box({width - 0.5f, 0.15f, 1.6f}, Steel).At(0, deckY - 0.15f, deckZ);
    bridge = bridge.As(Walkable);
    for (const float x : {-4.0f, 4.0f})
        bridge += Box({0.5f, deckY - WeirCrest, 0.5f}, Concrete).At(x, WeirCrest, deckZ);
    for (const float z : {deckZ - 0.78f, deckZ + 0.78f}) {
        for (float x = -width / 2 + 0.6f; x < width / 2; x += 1.5f)
            bridge += Box({0.04f, 1.05f, 0.04f}, GreenPaint).At(x, deckY, z).As(Detail);
        bridge += Box({width - 0.8f, 0.05f, 0.05f}, GreenPaint).At(0, deckY + 1.0f, z);
        bridge += Box({width - 0.8f, 0.04f, 0.04f}, GreenPaint).At(0, deckY + 0.5f, z);
    }
    weir += bridge;
    weir.Anchor("weir", {-3, WeirCrest + 0.05f, WeirUpstream - 1.05f});
    weir.Anchor("bridge_deck", {3, deckY, deckZ});
    return weir;
}

/// Walls and floor of a sunk channel from `min` to `max` in x and z, open at the given ends.
Model Channel(Vec2 min, Vec2 max, float bed, float top, bool openLeft, bool openBack,
              bool openFront) {
    const Vec2 middle = (min + max) / 2.0f, size = max - min;
    const float w = RaceWall, height = top - bed + 0.4f;
    Model channel =
        Box({size.x + 2 * w, 0.4f, size.y + 2 * w}, Concrete).At(middle.x, bed - 0.4f, middle.y);
    if (!openLeft)
        channel +=
            Box({w, height, size.y + 2 * w}, Concrete).At(min.x - w / 2, bed - 0.4f, middle.y);
    channel += Box({w, height, size.y + 2 * w}, Concrete).At(max.x + w / 2, bed - 0.4f, middle.y);
    if (!openFront)
        channel += Box({size.x, height, w}, Concrete).At(middle.x, bed - 0.4f, min.y - w / 2);
    if (!openBack)
        channel += Box({size.x, height, w}, Concrete).At(middle.x, bed - 0.4f, max.y + w / 2);
    return channel;
}

/// The intake bay off the river with its trash rack, the headrace along the bank and the forebay
/// at its end, where the penstock leaves for the turbine.
Model Headrace() {
    Model race = Channel({RaceLeft, RaceEnd}, {RaceRight, IntakeFront}, RaceBed, RaceTop, false,
                         true, false);
    race += Channel({RiverHalf + 0.6f, IntakeFront}, {RaceRight, IntakeBack}, RaceBed, RaceTop,
                    true, false, true);
    // Kerbs of coping along both sides, over the ground's edge.
    for (const float x : {RaceLeft - RaceWall - 0.5f, RaceRight + RaceWall + 0.5f})
        race += Box({1.0f, 0.25f, IntakeFront - RaceEnd}, Coping)
                    .At(x, -0.15f, (IntakeFront + RaceEnd) / 2);
    race += Box({RaceRight - RiverHalf + 1, 0.25f, 1.0f}, Coping)
                .At((RaceRight + RiverHalf) / 2 + 0.5f, -0.15f, IntakeBack + RaceWall + 0.5f);
    // The water, its sides tucked into the walls.
    Model water = Box({RaceRight - RaceLeft + 0.2f, UpstreamLevel - RaceBed + 0.1f,
                       IntakeFront - RaceEnd + 0.2f},
                      OpenWater)
                      .At((RaceLeft + RaceRight) / 2, RaceBed - 0.1f, (IntakeFront + RaceEnd) / 2);
    water += Box({RaceRight - RiverHalf, UpstreamLevel - RaceBed + 0.1f,
                  IntakeBack - IntakeFront + 0.2f},
                 OpenWater)
                 .At((RaceRight + RiverHalf) / 2, RaceBed - 0.1f, (IntakeFront + IntakeBack) / 2);
    race += water.As(NoCollision);
    // The trash rack across the bay's mouth, leaning back, and the deck over it.
    const float rackX = RiverHalf + 0.9f;
    Model rack = Row(Box({0.03f, RaceTop - RaceBed + 0.6f, 0.1f}, DarkSteel, 0.005f), 30,
                     {0, 0, (IntakeBack - IntakeFront) / 30})
                     .TurnZ(-12)
                     .At(rackX, RaceBed, IntakeFront + 0.05f);
    race += rack.As(Detail);
    race += Box({1.6f, 0.12f, IntakeBack - IntakeFront + 0.6f}, Steel)
                .At(rackX + 0.4f, RaceTop + 0.4f, (IntakeFront + IntakeBack) / 2);
    for (const float z : {IntakeFront - 0.2f, IntakeBack + 0.2f})
        race += Box({0.3f, 0.8f, 0.3f}, Concrete).At(rackX + 0.6f, RaceTop - 0.4f, z);
    // The intake gate behind the rack, with its hoist.
    const float gateX = RaceLeft - 0.5f;
    race += Box({0.12f, 1.2f, IntakeBack - IntakeFront}, DarkPaint)
                .At(gateX, RaceBed + 0.6f, (IntakeFront + IntakeBack) / 2);
    for (const float z : {IntakeFront - 0.15f, IntakeBack + 0.15f})
        race += Box({0.3f, 2.6f, 0.3f}, GreyPaint).At(gateX, RaceTop, z);
    race += Box({0.5f, 0.5f, IntakeBack - IntakeFront + 0.6f}, GreyPaint)
                .At(gateX, RaceTop + 2.6f, (IntakeFront + IntakeBack) / 2);
    race += Box({0.6f, 0.5f, 0.6f}, SafetyYellow).At(gateX, RaceTop + 3.1f, IntakeFront + 1.6f);
    race.Anchor("trash_rack", {rackX + 0.5f, RaceTop + 0.52f, IntakeFront + 1.6f});
    race.Anchor("headrace", {RaceLeft - RaceWall, RaceTop + 0.4f, 2});
    // A railing along the headrace's river side.
    for (float z = RaceEnd + 0.5f; z < IntakeFront; z += 2)
        race += Box({0.04f, 1.0f, 0.04f}, GreenPaint)
                    .At(RaceLeft - RaceWall - 0.6f, 0.1f, z)
                    .As(Detail);
    race += Box({0.05f, 0.05f, IntakeFront - RaceEnd - 0.8f}, GreenPaint)
                .At(RaceLeft - RaceWall - 0.6f, 1.05f, (IntakeFront + RaceEnd) / 2);
    return race;
}

/// The fish pass: a stair of pools down the left bank, each a little lower, with a slot in
/// each cross wall through which fish swim up against the current.
Model FishPass() {
    const float length = (PassTop - PassBottom) / Pools;
    Model pass;
    const float w = 0.25f, x = (PassLeft + PassRight) / 2, width = PassRight - PassLeft;
    constexpr float Top = 0.15f;
    for (int i = 0; i < Pools; ++i) {
        const float z0 = PassTop - length * static_cast<float>(i + 1), z1 = z0 + length;
        const float bed = PoolBed(z0 + length / 2);
        const float level = bed + 0.9f;
        pass +=
            Box({width + 2 * w, 0.4f, length + 0.02f}, Concrete).At(x, bed - 0.4f, (z0 + z1) / 2);
        for (const float side : {PassLeft - w / 2, PassRight + w / 2})
            pass += Box({w, Top - bed + 0.4f, length + 0.02f}, Concrete)
                        .At(side, bed - 0.4f, (z0 + z1) / 2);
        // The cross wall at the pool's lower end, its slot toward the river.
        if (i + 1 < Pools)
            pass +=
                Box({width - 0.45f, level + 0.25f - bed, 0.2f}, Concrete).At(x - 0.22f, bed, z0);
        pass += Box({width + 0.1f, 0.9f, length + 0.1f}, OpenWater)
                    .At(x, bed, (z0 + z1) / 2)
                    .As(NoCollision);
    }
    pass.Anchor("fish_pass", {PassRight + w, Top, 4});
    return pass;
}

/// The machine house, its downstream wall and that half of its roof cut away to show the
/// turbine and generator inside, with the penstock from the forebay.
Model MachineHouse() {
    const float middleX = (HouseLeft + HouseRight) / 2, width = HouseRight - HouseLeft;
    const float middleZ = (HouseBack + HouseFront) / 2, depth = HouseBack - HouseFront;
    constexpr float Wall = 0.35f;
    Model shell;
    shell += Box({width, HouseEaves - HouseFloor, Wall}, Plaster)
                 .At(middleX, HouseFloor, HouseBack - Wall / 2);
    shell += Box({width, HouseEaves - HouseFloor, Wall}, Plaster)
                 .At(middleX, HouseFloor, HouseFront + Wall / 2);
    for (const float x : {HouseLeft + Wall / 2, HouseRight - Wall / 2})
        shell += Box({Wall, HouseEaves - HouseFloor, depth}, Plaster).At(x, HouseFloor, middleZ);
    // A gable roof of tiles, ridge along x.
    const float half = depth / 2 + 0.5f, rise = HouseRidge - HouseEaves;
    const float slope = std::hypot(half, rise), pitch = std::atan2(rise, half) * 180 / Pi;
    for (const float side : {-1.0f, 1.0f})
        shell += Box({width + 0.8f, 0.2f, slope}, RoofTile)
                     .At(0, 0, -side * slope / 2)
                     .TurnX(-side * pitch)
                     .At(middleX, HouseRidge - 0.1f, middleZ);
    for (const float x : {HouseLeft + Wall / 2, HouseRight - Wall / 2})
        shell += Extrude({{-depth / 2, 0}, {depth / 2, 0}, {0, rise - 0.15f}}, Wall, Plaster)
                     .TurnY(90)
                     .At(x - Wall / 2, HouseEaves, middleZ);
    // The door toward the yard, and windows on the river side.
    shell += Box({1.2f, 2.2f, 0.1f}, DarkPaint).At(15, 0, HouseFront - 0.03f);
    for (const float z : {-12.5f, -15.5f})
        shell += Box({0.1f, 1.2f, 1.4f}, WindowPane).At(HouseLeft - 0.03f, 0.9f, z);
    // Cut away the downstream half above the machine floor.
    Region open = HalfSpace({0, 0, middleZ - 0.4f}, {0, 0, -1});
    const Region above = HalfSpace({0, HouseFloor + 0.6f, 0}, {0, 1, 0});
    open.insert(open.end(), above.begin(), above.end());
    Model house = CutEach(shell, open);
    house += Box({width, 0.5f, depth}, Concrete).At(middleX, HouseFloor - 0.5f, middleZ);
    // The tailrace leaves through an opening under the house's downstream wall.
    house += Box({3.4f, 0.9f, 0.1f}, DarkPaint)
                 .At(TurbineAxis.x, HouseFloor - 0.45f, HouseFront - 0.02f);
    // Inside: the turbine and its generator, and the penstock through the back wall.
    CrossFlowTurbineShape turbine;
    house += CrossFlowTurbine(turbine).At(TurbineAxis);
    house +=
        Box({1.1f, 0.12f, 1.1f}, DarkSteel).At(TurbineAxis.x + 0.02f, HouseFloor, TurbineAxis.z);
    const float generatorAt = turbine.runnerWidth / 2 + turbine.shaftLength + 0.01f;
    const ElectricMachineShape generator{.radius = 0.28f, .length = 0.85f, .axisHeight = 0.5f};
    house += ElectricMachine(generator).At(TurbineAxis + Vec3{generatorAt, 0, 0});
    const Vec3 inlet = TurbineAxis + Vec3{0, 0.227f, 1.24f};
    house +=
        Pipe({inlet, {inlet.x, inlet.y, RaceEnd + 0.1f}}, turbine.inletRadius, Paint(0x5b6770));
    house += Box({1.2f, 2.0f, 0.5f}, GreyPaint).At(10.6f, HouseFloor, -11.3f);
    house += StandingFigure(SafetyYellow, DarkPaint).TurnY(200).At(14.8f, HouseFloor, -15.6f);
    house.Anchor("machine_house", {HouseRight - 0.05f, 1.5f, -12.2f});
    return house;
}

/// People, a car and a bench, for the size of things, and trees along the banks.
Model ThingsAround() {
    Model things;
    things += StandingFigure(RedPaint, BluePaint).TurnY(20).At(-13, 0, -2);
    things += StandingFigure(GreenPaint, DarkPaint).TurnY(-30).At(6, 0.7f, WeirUpstream - 0.9f);
    Model car = Box({1.8f, 0.75f, 4.3f}, BluePaint).At(0, 0.35f, 0);
    car += Box({1.6f, 0.6f, 2.2f}, WindowPane).At(0, 1.1f, -0.2f);
    for (const float x : {-0.93f, 0.93f})
        for (const float z : {-1.4f, 1.4f})
            car += Cylinder(0.33f, 0.22f, Rubber, -1, 16).TurnZ(90).At(x + 0.11f, 0.33f, z);
    things += car.TurnY(90).At(20, 0, -14);
    things += Box({1.8f, 0.45f, 0.5f}, Wood).At(-14, 0, 2);
    Model trees;
    const std::array<Vec3, 12> spots{{{-16, 0, 18},
                                      {-19, 0, 6},
                                      {-17, 0, -12},
                                      {-20, 0, -25},
                                      {19, 0, 20},
                                      {22, 0, 8},
                                      {28, 0, 12},
                                      {-22, 0, -33},
                                      {-24, 0, 25},
                                      {27, 0, 24},
                                      {-12, 0, -30},
                                      {26, 0, -20}}};
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Vec3 p = spots[i];
        const float ground = GroundHeight({p.x, p.z}) - 0.3f;
        const float height = 9 + 3 * std::fmod(static_cast<float>(i) * 0.37f, 1.0f);
        trees +=
            (i % 3 == 0 ? ConiferTree(height * 1.4f) : BroadleafTree(height)).At(p.x, ground, p.z);
    }
    return things.As(Detail) + trees.As(Detail);
}

}  // namespace

// A small hydro plant on a river: the weir, the fish pass beside it, the intake's trash rack,
// the headrace along the bank, the machine house with its cross-flow turbine, and the tailrace.
ORVANTA_MODEL(smallhydro_power_plant) {
    Model plant = Weir() + Headrace() + FishPass() + MachineHouse() + River();
    plant += ThingsAround() + Ground();
    return plant;
}

}  // namespace Modeller
