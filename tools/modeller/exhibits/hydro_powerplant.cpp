#include <cmath>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/kit/terrain.h"
#include "modeller/machines/gravity_dam.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A concrete gravity dam 64 m high across a valley that runs along z, the reservoir behind it
// toward +z and the river flowing away toward the visitor at -z. The power house stands at the
// dam's toe on the right bank, fed by three penstocks down the dam's face.
const GravityDamShape Dam{};
const SpillwayShape Gates{};
constexpr float DamEnd = 154;  ///< Either side of the middle, where the dam meets the benches.
constexpr float RoadTop = 64.4f;
constexpr float RoadMiddle = -4, RoadWidth = 6;

// The valley: a flat floor, sides at one in one, benches level with the crest, then hills.
constexpr float FloorHalfWidth = 75;
constexpr float Bench = 64.1f;
constexpr float SideSlope = 0.85f;
constexpr float HillsFrom = 200;
constexpr float ValleyHeadFrom = 450;  ///< Upstream of this the floor climbs out of the lake.
constexpr float RiverLevel = -0.6f, ChannelBed = -3;

// The power house: three units in a row across the valley, at the dam's toe.
constexpr float HouseLeft = 36, HouseRight = 74, HouseUpstream = -53, HouseDownstream = -81;
constexpr float HallFloor = 1, HallEaves = 18;
constexpr std::array<float, 3> Units{45, 55, 65};
constexpr float UnitZ = -66.5f;

// The viewpoint on the left bank, below the bench.
constexpr Vec2 Viewpoint{-112, -140};
constexpr float ViewpointFloor = 32;

// What the table shows: the dam, the lake behind it and the river below, as a block of ground.
constexpr Vec2 CoreMin{-170, -190}, CoreMax{170, 120};
constexpr float GroundBase = -20;

constexpr Material PenstockPaint = Paint(0x5b6770);
constexpr Material RiverBank = Gravel;

/// The distance from a point to the segment a-b.
float ToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float t = std::clamp(glm::dot(p - a, along) / glm::dot(along, along), 0.0f, 1.0f);
    return glm::distance(p, a + along * t);
}

/// The ground cut down to a channel at `distance` from its line: a flat bed, then banks up to
/// the ground around.
float Channel(float ground, float distance, float halfWidth) {
    constexpr float Banks = 6;
    if (distance > halfWidth + Banks) return ground;
    return std::min(ground, ChannelBed * (1 - std::max(distance - halfWidth, 0.0f) / Banks));
}

constexpr std::array<Vec2, 2> River{{{0, -48}, {0, -950}}};
constexpr std::array<Vec2, 3> Tailrace{{{55, -81}, {55, -118}, {10, -172}}};
constexpr float RiverHalfWidth = 12, TailraceHalfWidth = 14;

float ValleyHeight(Vec2 p) {
    const float across = std::abs(p.x);
    float height = std::clamp((across - FloorHalfWidth) * SideSlope, 0.0f, Bench);
    // Rough slopes, smooth floor and benches.
    const float onSlope = height > 0 && height < Bench ? std::sin(Pi * height / Bench) : 0;
    height += onSlope * 4 * std::sin(p.x / 23) * std::cos(p.y / 31);
    constexpr float HillTops = 110;
    if (across > HillsFrom)
        height += std::min((across - HillsFrom) * 0.35f, HillTops) *
                  (0.8f + 0.2f * std::sin(p.y / 110) * std::cos(p.x / 80));
    // The lake's far shore curves round, like a valley's head.
    constexpr float HeadBend = 0.003f, HeadWidth = 150;
    const float bend = HeadBend * std::min(p.x * p.x, HeadWidth * HeadWidth);
    height = std::max(height, (p.y - ValleyHeadFrom + bend) * 0.3f);
    // Below the dam the river and the tailrace are cut into the floor.
    if (p.y < River[0].y)
        height = Channel(height, ToSegment(p, River[0], River[1]), RiverHalfWidth);
    if (p.y < Tailrace[0].y + 0.5f) {
        for (std::size_t i = 0; i + 1 < Tailrace.size(); ++i) {
            const float distance = ToSegment(p, Tailrace[i], Tailrace[i + 1]);
            height = Channel(height, distance, TailraceHalfWidth);
        }
    }
    // The viewpoint's terrace is dug level into the slope.
    const float fromViewpoint = glm::distance(p, Viewpoint);
    const float level = std::clamp((fromViewpoint - 9) / 8, 0.0f, 1.0f);
    return ViewpointFloor + (height - ViewpointFloor) * level;
}

/// Grass on the land, gravel along the water, soil where a cut shows the ground's inside.
Material GroundAt(Vec3 p) {
    const float surface = ValleyHeight({p.x, p.z});
    if (p.y < surface - 0.5f) return Soil;
    return surface < -0.2f ? RiverBank : Grass;
}

Model Ground() {
    const Vec2 coreSize = CoreMax - CoreMin, coreMiddle = (CoreMin + CoreMax) / 2.0f;
    const auto coreHeight = [&](Vec2 p) { return ValleyHeight(p + coreMiddle); };
    Model ground = Terrain(coreSize, 56, coreHeight, GroundBase, Grass)
                       .At(coreMiddle.x, 0, coreMiddle.y)
                       .Painted(GroundAt);
    constexpr float Size = 1900;
    const Bounds core{{CoreMin.x, -100, CoreMin.y}, {CoreMax.x, 500, CoreMax.y}};
    ground += Terrain({Size, Size}, 76, ValleyHeight, GroundBase, Grass)
                  .Cut(BoxRegion(core), Grass)
                  .Painted(GroundAt)
                  .As(Surroundings);
    return ground;
}

/// A spruce of about 18 m, standing on the origin.
Model Tree(float scale) {
    constexpr int Sides = 8;
    Model tree = Lathe({{0, 0}, {0.3f, 0}, {0.3f, 3}, {0, 3}}, Wood, Sides);
    tree += Lathe({{0, 2}, {3.2f, 2}, {0, 18}}, Foliage, Sides);
    return tree.Scaled(scale);
}

/// Spruces scattered over the valley's sides and benches, clear of the water and of the works.
Model Forest() {
    Model core, beyond;
    constexpr int Tries = 900;
    constexpr float Spread = 900;
    for (int i = 0; i < Tries; ++i) {
        // A fixed scatter: the same trees on every run.
        const auto k = static_cast<float>(i);
        const auto scatter = [](float seed) {
            const float wild = std::sin(seed) * 43758.547f;
            return wild - std::floor(wild);
        };
        const Vec2 p{Spread * (scatter(k * 12.9898f) - 0.5f),
                     Spread * (scatter(k * 78.233f + 1.7f) - 0.5f)};
        const float ground = ValleyHeight(p);
        const bool wet = ground < Dam.reservoir + 0.5f && p.y > 0;
        const bool works = std::abs(p.x) < 175 && p.y > -150 && p.y < 25;
        const bool floor = ground < 2;
        const bool terrace = glm::distance(p, Viewpoint) < 20;
        if (wet || works || floor || terrace) continue;
        const Model tree =
            Tree(0.8f + 0.4f * std::fmod(k * 0.37f, 1.0f)).At(p.x, ground - 0.5f, p.y);
        const bool inCore =
            p.x > CoreMin.x && p.x < CoreMax.x && p.y > CoreMin.y && p.y < CoreMax.y;
        (inCore ? core : beyond) += tree;
    }
    return core.As(Detail) + beyond.As(Surroundings);
}

/// A flat sheet of water along a line, wide enough to reach up the banks on both sides.
Model WaterAlong(Vec2 a, Vec2 b, float halfWidth) {
    const Vec2 along = b - a;
    const float yaw = std::atan2(along.x, along.y) * 180 / Pi;
    const float depth = RiverLevel - ChannelBed + 0.3f;
    return Box({2 * (halfWidth + 5), depth, glm::length(along) + 2 * halfWidth}, OpenWater)
        .TurnY(yaw)
        .At(Vec3{(a.x + b.x) / 2, ChannelBed - 0.3f, (a.y + b.y) / 2});
}

/// The lake up to its level, the river below the dam and the tailrace that joins it.
Model Water() {
    Model water = Box({520, Dam.reservoir + 1, 720}, OpenWater).At(0, -1, 360);
    water += WaterAlong(River[0], River[1], RiverHalfWidth);
    for (std::size_t i = 0; i + 1 < Tailrace.size(); ++i)
        water += WaterAlong(Tailrace[i], Tailrace[i + 1], TailraceHalfWidth);
    const Bounds core{{CoreMin.x, -100, CoreMin.y}, {CoreMax.x, 500, CoreMax.y}};
    water = water.As(NoCollision);
    return water.Within(BoxRegion(core)) + water.Cut(BoxRegion(core)).As(Surroundings);
}

/// A thin round bar standing on the origin: posts, poles, bushings.
Model Rod(float radius, float height, Material material) {
    constexpr int Sides = 12;
    return Lathe({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, material, Sides);
}

/// The dam's two solid blocks either side of the spillway, the road and parapets on the crest.
Model DamAndCrest() {
    const float half = SpillwayWidth(Gates) / 2;
    Model dam = GravityDam(Dam, DamEnd - half).At(-DamEnd, 0, 0);
    dam += GravityDam(Dam, DamEnd - half).At(half, 0, 0);
    dam += Spillway(Dam, Gates);
    // The road goes on along the benches, as far as the table's block reaches.
    const float RoadEnd = CoreMax.x - 2;
    const float thickness = RoadTop - Dam.crest;
    dam +=
        Box({2 * RoadEnd, thickness, RoadWidth}, Asphalt).At(0, Dam.crest, RoadMiddle).As(Walkable);
    // A parapet on the lake's side, and on the valley's a railing that visitors can look over.
    constexpr float ParapetHeight = 1.1f;
    dam += Box({2 * DamEnd, ParapetHeight + thickness, 0.4f}, Concrete).At(0, Dam.crest, -0.3f);
    const float railing = -Dam.crestWidth + 0.25f;
    for (float x = -DamEnd + 1; x < DamEnd; x += 2.5f)
        dam += Rod(0.03f, ParapetHeight, Steel).At(x, RoadTop, railing).As(Detail);
    for (const float height : {0.5f, ParapetHeight - 0.05f})
        dam += Box({2 * DamEnd, 0.05f, 0.05f}, Steel).At(0, RoadTop + height, railing);
    dam += Box({2 * DamEnd, 0.3f, 0.5f}, Concrete).At(0, RoadTop - 0.2f, railing);
    // Lamps along the crest.
    for (float x = -DamEnd + 10; x < DamEnd; x += 28) {
        dam += Rod(0.09f, 6, GreyPaint).At(x, RoadTop, -0.3f);
        dam += Box({0.3f, 0.2f, 1.2f}, GreyPaint).At(x, RoadTop + 6, -0.8f);
    }
    dam.Anchor("dam", {-80, 35.3f, -DownstreamFace(Dam, 35) - 0.3f});
    return dam;
}

/// The intake tower on the upstream face: trash rack, gate hoists and the rack cleaner.
Model Intake() {
    constexpr float Left = 38, Right = 72, Reach = 10;
    const float middle = (Left + Right) / 2, width = Right - Left;
    Model intake =
        Box({width, RoadTop + Dam.footing, Reach}, Concrete).At(middle, -Dam.footing, Reach / 2);
    // The rack's bars stand in front of the openings, up out of the water.
    constexpr float RackFoot = 20;
    intake += Row(Box({0.12f, RoadTop - RackFoot, 0.25f}, DarkSteel), 100, {width / 100, 0, 0})
                  .At(Left + 0.15f, RackFoot, Reach + 0.2f)
                  .As(Detail);
    intake += Box({width, 0.6f, 0.5f}, DarkSteel).At(middle, Dam.reservoir + 1.5f, Reach + 0.35f);
    for (const float x : Units) {
        intake += Box({5, 3.6f, 4}, GreyPaint).At(x, RoadTop, Reach / 2 - 1);
        intake += Box({5.6f, 0.3f, 4.6f}, DarkPaint).At(x, RoadTop + 3.6f, Reach / 2 - 1);
        intake += Box({1.0f, 2.1f, 0.1f}, DarkPaint).At(x + 1.2f, RoadTop, Reach / 2 + 1.05f);
    }
    // The rack cleaner: a yellow gantry on rails that rakes out leaves and branches.
    Model cleaner;
    for (const float x : {-2.5f, 2.5f}) {
        cleaner += Box({0.5f, 5, 0.5f}, SafetyYellow).At(x, 0, -1.5f);
        cleaner += Box({0.5f, 5, 0.5f}, SafetyYellow).At(x, 0, 1.5f);
    }
    cleaner += Box({6, 1.6f, 3.6f}, SafetyYellow).At(0, 5, 0);
    cleaner += Box({0.4f, 0.4f, 2.5f}, DarkSteel).At(0, 4.2f, 2.6f);
    intake += cleaner.At(Left + 4, RoadTop, Reach - 2);
    for (const float z : {Reach - 3.5f, Reach - 0.5f})
        intake += Box({width, 0.15f, 0.3f}, Steel).At(middle, RoadTop, z);
    intake.Anchor("intake", {Units[1], RoadTop + 3.9f, Reach / 2 - 1});
    return intake;
}

/// Three steel pipes from the intake, out of the dam's face, down it and into the power house.
Model Penstocks() {
    constexpr float Radius = 2.4f, Out = 3.0f;
    const Vec2 normal = glm::normalize(Vec2{1, Dam.slope});
    const Vec2 down = Vec2{Dam.slope, -1} / std::hypot(Dam.slope, 1.0f);
    // Along the face, its centre `Out` off it; (u, y) with u downstream.
    const float topY = 46, footY = 10;
    const Vec2 top = Vec2{DownstreamFace(Dam, topY), topY} + normal * Out;
    const Vec2 foot = top + down * ((topY - footY) / -down.y);
    const std::vector<Vec2> path{
        {4, top.y}, top, foot, {foot.x + 5, 4.5f}, {-HouseUpstream + 3, 4.5f}};
    Model pipes;
    for (const float x : Units) {
        std::vector<Vec3> line;
        for (const Vec2 p : path) line.push_back({x, p.y, -p.x});
        pipes += Pipe(Rounded(line, 8, 5), Radius, PenstockPaint, 24);
        // Stiffening rings along the face, and the anchor block that holds the bend.
        for (float along = 4; along < 44; along += 5) {
            const Vec2 at = top + down * along;
            pipes += Cylinder(Radius + 0.12f, 0.35f, PenstockPaint.Shade(0.85f))
                         .Along({0, down.y, -down.x})
                         .At(x, at.y, -at.x)
                         .As(Detail);
        }
        pipes += Box({7, foot.y + 2, 8}, Concrete).At(x, -1, -foot.x - 2);
    }
    const Vec2 flag = top + down * 20.0f + normal * Radius;
    pipes.Anchor("penstocks", {Units[1], flag.y + 0.2f, -flag.x});
    return pipes;
}

/// One turbine-generator's top in the hall: the generator's housing and its turning top.
Model GeneratorUnit(float x) {
    const float top = HallFloor + 2.4f;
    Model unit = Cylinder(4.2f, 2.4f, GreenPaint).At(x, HallFloor, UnitZ);
    // The yellow line painted round it on the hall's floor.
    constexpr int RingSides = 32;
    unit += Lathe({{4.2f, 0}, {4.6f, 0}, {4.6f, 0.1f}, {4.2f, 0.1f}}, SafetyYellow, RingSides)
                .At(x, HallFloor, UnitZ);
    Model rotor = Cylinder(2.0f, 0.5f, DarkSteel);
    for (int spoke = 0; spoke < 4; ++spoke)
        rotor +=
            Box({3.8f, 0.3f, 0.35f}, Steel).At(0, 0.5f, 0).TurnY(45.0f * static_cast<float>(spoke));
    rotor += Cylinder(0.6f, 1.0f, Steel).At(0, 0.5f, 0);
    unit += rotor.At(x, top, UnitZ).Moving("generator_rotor", {x, top, UnitZ});
    return unit;
}

/// The power house, its roof cut open over the generator hall.
Model PowerHouse() {
    const float middleX = (HouseLeft + HouseRight) / 2, width = HouseRight - HouseLeft;
    const float middleZ = (HouseUpstream + HouseDownstream) / 2,
                depth = HouseUpstream - HouseDownstream;
    constexpr float Wall = 0.6f, Below = 6;
    Model house = Box({width, Below + HallFloor, depth}, Concrete).At(middleX, -Below, middleZ);
    Model shell;
    for (const float z : {HouseUpstream - Wall / 2, HouseDownstream + Wall / 2})
        shell += Box({width, HallEaves - HallFloor, Wall}, Plaster).At(middleX, HallFloor, z);
    for (const float x : {HouseLeft + Wall / 2, HouseRight - Wall / 2})
        shell += Box({Wall, HallEaves - HallFloor, depth}, Plaster).At(x, HallFloor, middleZ);
    shell += Box({width + 0.6f, 0.8f, depth + 0.6f}, DarkConcrete).At(middleX, HallEaves, middleZ);
    // Tall windows on the two sides that face the visitor.
    for (int i = 0; i < 6; ++i) {
        const float x = HouseLeft + 4 + 6 * static_cast<float>(i);
        shell += Box({3.2f, 8, 0.1f}, WindowPane).At(x, 7, HouseDownstream - 0.05f);
    }
    for (const float z : {-72.0f, -77.0f})
        shell += Box({0.1f, 8, 3.2f}, WindowPane).At(HouseLeft - 0.05f, 7, z);
    // The truck door and a person's door, up two steps, toward the yard.
    shell += Box({0.15f, 6.5f, 6}, GreyPaint).At(HouseLeft - 0.08f, 0, -60);
    shell += Box({0.12f, 2.1f, 1.0f}, DarkPaint).At(HouseLeft - 0.06f, 0.34f, -66.5f);
    for (int step = 0; step < 2; ++step)
        shell += Box({0.3f, 0.17f * static_cast<float>(step + 1), 1.6f}, DarkConcrete)
                     .At(HouseLeft - 0.75f + 0.3f * static_cast<float>(step), 0, -66.5f);
    // The hall's travelling crane, on rails along the long walls.
    for (const float z : {HouseUpstream - 1.1f, HouseDownstream + 1.1f})
        shell += Box({width - 2 * Wall, 0.5f, 0.8f}, DarkSteel).At(middleX, 13, z);
    shell += Box({1.4f, 1.5f, depth - 2 * Wall - 0.2f}, SafetyYellow).At(50, 13.5f, middleZ);
    shell += Box({1.8f, 1.0f, 2.2f}, SafetyYellow).At(50, 15.0f, -62);
    // The roof is cut away over most of the hall so that the generators show.
    Region open = HalfSpace({0, 15.5f, 0}, {0, 1, 0});
    const Region left = HalfSpace({64, 0, 0}, {-1, 0, 0});
    open.insert(open.end(), left.begin(), left.end());
    house += shell.Cut(open);
    // The draft tubes' outlets into the tailrace.
    for (const float x : Units)
        house += Box({7, 2.6f, 0.2f}, DarkPaint).At(x, -2, HouseDownstream - 0.1f);
    for (const float x : Units) house += GeneratorUnit(x);
    house.Anchor("power_house", {70, HallEaves + 0.8f, -58});
    return house;
}

/// A step-up transformer: tank, cooling radiators and three bushings on the lid.
Model Transformer() {
    Model t = Box({4.6f, 0.4f, 3.6f}, Concrete);
    t += Box({3.4f, 2.8f, 2.2f}, GreyPaint).At(0, 0.4f, 0);
    for (const float side : {-1.0f, 1.0f})
        t += Row(Box({0.06f, 2.2f, 0.9f}, GreyPaint.Shade(0.9f)), 8, {0.18f, 0, 0})
                 .At(-0.65f, 0.7f, side * 1.6f)
                 .As(Detail);
    for (int i = 0; i < 3; ++i)
        t += Rod(0.13f, 1.3f, Porcelain).At(-1.0f + static_cast<float>(i), 3.2f, 0);
    return t;
}

/// A car, for the size of things.
Model Car(Material paint) {
    Model car = Box({1.8f, 0.75f, 4.3f}, paint).At(0, 0.35f, 0);
    car += Box({1.6f, 0.6f, 2.2f}, WindowPane).At(0, 1.1f, -0.2f);
    for (const float x : {-0.82f, 0.82f})
        for (const float z : {-1.4f, 1.4f})
            car += Rod(0.33f, 0.22f, Rubber).TurnZ(90).At(x + (x > 0 ? 0.11f : -0.11f), 0.33f, z);
    return car;
}

/// The paved yard beside the power house, with its transformers and a car.
Model Yard() {
    constexpr float Left = 19, Right = 35.5f, Top = 0.08f;
    Model yard = Box({Right - Left, Top + 0.3f, 46}, Asphalt)
                     .At((Left + Right) / 2, -0.3f, -77)
                     .As(Walkable);
    for (const float z : {-68.0f, -76.0f}) yard += Transformer().At(30, Top, z);
    yard += Car(RedPaint).At(24, Top, -96);
    // A railing along the river's bank.
    for (float z = -56; z > -100; z -= 2.5f)
        yard += Rod(0.03f, 1.05f, Steel).At(Left + 0.2f, Top, z);
    yard += Box({0.05f, 0.05f, 44}, Steel).At(Left + 0.2f, Top + 1.0f, -78);
    return yard;
}

/// The terrace on the left bank with its railing toward the valley.
Model Terrace() {
    constexpr float Size = 12;
    Model terrace = Box({Size, 1.2f, Size}, Gravel)
                        .At(Viewpoint.x, ViewpointFloor - 0.9f, Viewpoint.y)
                        .As(Walkable);
    const float top = ViewpointFloor + 0.3f, edge = Viewpoint.x + Size / 2 - 0.3f;
    for (float z = Viewpoint.y - Size / 2 + 0.5f; z < Viewpoint.y + Size / 2; z += 1.5f)
        terrace += Rod(0.03f, 1.05f, Steel).At(edge, top, z);
    terrace += Box({0.05f, 0.05f, Size - 0.6f}, Steel).At(edge, top + 1.0f, Viewpoint.y);
    terrace += Box({2.0f, 0.45f, 0.5f}, Wood).At(Viewpoint.x - 3, top, Viewpoint.y + 3);
    return terrace;
}

}  // namespace

// A gravity dam in its valley: the lake, the dam with its spillway, the intake, penstocks down
// the face, the power house at the toe and its tailrace back to the river.
ORVANTA_MODEL(hydro_powerplant) {
    Model plant = DamAndCrest() + Intake() + Penstocks() + PowerHouse() + Yard() + Terrace();
    plant += Car(BluePaint).TurnY(90).At(-30, RoadTop, RoadMiddle + 1.5f);
    plant += Ground() + Water() + Forest();
    plant.Anchor("reservoir", {-40, Dam.reservoir, 200});
    plant.Anchor("tailrace", {55, RiverLevel, -105});
    return plant;
}

}  // namespace Modeller
