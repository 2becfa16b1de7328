#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/kit/terrain.h"
#include "modeller/machines/drive_train.h"
#include "modeller/machines/rotor.h"
#include "modeller/machines/service_vessel.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A tidal-stream turbine of about a megawatt on the sea bed, 38 m down, its 20 m rotor facing -z
// into the flood tide. The sea's surface is y = 0.
constexpr float SeaBed = -38;
constexpr float HubHeight = -18;
constexpr float HubZ = -1.2f;

// The nacelle: a sealed pod from just behind the spinner to its tapered tail.
constexpr float PodRadius = 1.6f, PodWall = 0.06f;
constexpr float PodFront = 0.0f, PodBack = 9.5f;
constexpr float ColumnZ = 4.4f, ColumnRadius = 1.0f;

// The tripod's feet stand this far out from the column, held down by ballast.
constexpr float FootReach = 10;
constexpr float NodeHeight = SeaBed + 5;

constexpr Material PodPaint = SafetyYellow;
constexpr Material FoundationPaint = Paint(0x4b5560);
constexpr Material CablePaint = Paint(0x2b2d30);
/// Sand seen through deep water: greyer and bluer the farther it lies.
constexpr Material SeaBedSand = Matte(0xb9ae8c);
constexpr Material DeepSea = Matte(0x2e5870);
constexpr Material LitSea = Matte(0x5d9cc4);
/// The sea's colour, thin enough that both faces of its surface let the machine below show.
constexpr Material SeaSurface = ClearWater.Clear(0.3f);

float BedHeight(Vec2 p) {
    // Ripples that the current leaves across its flow, and long low swells.
    return SeaBed + 0.12f * std::sin(p.y / 1.7f + std::sin(p.x / 9)) +
           0.8f * std::sin(p.x / 37) * std::cos(p.y / 53);
}

Material SeaBedAt(Vec3 p) {
    constexpr float Clear = 25, Lost = 220;
    const float far = std::clamp((std::hypot(p.x, p.z) - Clear) / (Lost - Clear), 0.0f, 1.0f);
    return SeaBedSand.Mix(DeepSea, 0.25f + 0.75f * far);
}

Model Rotor() {
    return HorizontalAxisRotor(TidalStreamRotor())
        .At(0, HubHeight, HubZ)
        .Moving("rotor", {0, HubHeight, HubZ});
}

DriveTrainShape Train() {
    DriveTrainShape train;
    train.axisHeight = 0.9f;
    train.shaftLength = 1.4f;
    train.shaftRadius = 0.25f;
    train.gearboxRadius = 0.75f;
    train.fastShaftRise = 0.25f;
    train.generatorRadius = 0.55f;
    train.generatorLength = 1.8f;
    return train;
}

/// The sealed pod as a thin shell, its right half cut away to show the train inside.
Model Pod() {
    const std::vector<Vec2> outside{{PodRadius * 0.86f, 0},
                                    {PodRadius, 0.5f},
                                    {PodRadius, PodBack - PodFront - 2.5f},
                                    {PodRadius * 0.7f, PodBack - PodFront - 0.8f},
                                    {PodRadius * 0.3f, PodBack - PodFront}};
    std::vector<Vec2> profile{{PodRadius * 0.86f - PodWall, 0}};
    profile.insert(profile.end(), outside.begin(), outside.end());
    for (auto point = outside.rbegin(); point != outside.rend(); ++point)
        profile.push_back({std::max(point->x - PodWall, PodRadius * 0.05f), point->y - PodWall});
    profile.back() = {PodRadius * 0.86f - PodWall, PodWall};
    profile.push_back({PodRadius * 0.86f - PodWall, 0});
    const Model shell = Lathe(profile, PodPaint).AlongZ().At(0, HubHeight, PodFront);
    constexpr float OffSeam = 0.02f;
    Model pod = shell.Cut(HalfSpace({OffSeam, 0, 0}, {1, 0, 0}));
    pod.Anchor("nacelle", {-PodRadius * 0.6f, HubHeight + PodRadius * 0.8f, PodBack - 3});
    return pod;
}

/// The main shaft, gearbox and generator on their bedplate, and the seal where the shaft leaves.
Model PodInside() {
    const DriveTrainShape train = Train();
    const float flange = PodFront + 0.35f;
    Model inside = GearedDriveTrain(train).At(0, HubHeight, flange);
    const float bedplateTop = HubHeight - train.axisHeight;
    inside += Box({1.8f, 0.3f, DriveTrainLength(train) + 0.2f}, GreyPaint)
                  .At(0, bedplateTop - 0.3f, flange + DriveTrainLength(train) / 2);
    // The shaft seal keeps the sea out where the shaft passes the pod's front.
    inside += Cylinder(0.5f, 0.4f, DarkSteel).AlongZ().At(0, HubHeight, PodFront - 0.15f);
    return inside;
}

/// The steel tripod: a column under the pod, three legs to feet held down by ballast blocks.
Model Foundation() {
    const float columnTop = HubHeight - PodRadius + 0.42f;
    Model base =
        Cylinder(ColumnRadius, columnTop - NodeHeight, FoundationPaint).At(0, NodeHeight, ColumnZ);
    // Where the column meets the pod, a yaw bearing lets the pod face the tide each way.
    base += Tube(ColumnRadius + 0.12f, ColumnRadius - 0.2f, 0.3f, DarkSteel)
                .At(0, columnTop - 0.55f, ColumnZ);
    base += Cylinder(ColumnRadius * 1.5f, 2.2f, FoundationPaint).At(0, NodeHeight - 1.2f, ColumnZ);
    for (int leg = 0; leg < 3; ++leg) {
        const float yaw = Radians(180 + 120.0f * static_cast<float>(leg));
        const Vec3 out{std::sin(yaw), 0, std::cos(yaw)};
        const Vec3 foot = Vec3{0, 0, ColumnZ} + out * FootReach;
        const float ground = BedHeight({foot.x, foot.z});
        const Vec3 node = Vec3{0, NodeHeight, ColumnZ} + out * 0.8f;
        base += Pipe({node, {foot.x, ground + 1.6f, foot.z}}, 0.45f, FoundationPaint);
        // A brace from higher up the column stiffens each leg.
        base += Pipe({Vec3{0, NodeHeight + 7, ColumnZ} + out * 0.6f,
                      Vec3{foot.x, ground + 1.8f, foot.z} - out * 1.5f},
                     0.25f, FoundationPaint);
        base += Cylinder(0.9f, 2.2f, FoundationPaint).At(foot.x, ground - 0.2f, foot.z);
        base += Box({3.4f, 1.4f, 3.4f}, Concrete).At(foot.x, ground - 0.3f, foot.z);
    }
    base.Anchor("foundation", {0, NodeHeight + 4, ColumnZ - ColumnRadius - 0.05f});
    return base;
}

/// The point `along` metres out from the column on the cable's way toward the shore.
Vec3 CableRoute(float along) {
    constexpr float Yaw = 300, Swing = 3, SwingLength = 25;
    const Vec3 out{std::sin(Radians(Yaw)), 0, std::cos(Radians(Yaw))};
    const Vec3 at =
        Vec3{0, 0, ColumnZ} + out * along + Vec3{0, 0, std::sin(along / SwingLength) * Swing};
    return {at.x, BedHeight({at.x, at.z}), at.z};
}

/// The export cable: down the column, out of its foot and along the sea bed toward the shore,
/// under a berm of rock near the turbine. Past the patch of bed the table shows, it is
/// surroundings.
Model Cable(const Bounds& bed) {
    constexpr float Radius = 0.14f;
    const Vec3 side = Engine::Normalized(CableRoute(1) - Vec3{0, CableRoute(1).y, ColumnZ}) *
                      (ColumnRadius + Radius);
    // Down the column and out over the bed, as two pipes that meet just inside the table's patch.
    std::vector<Vec3> near{Vec3{0, HubHeight - 3, ColumnZ} + side,
                           Vec3{0, NodeHeight + 1.4f, ColumnZ} + side};
    std::vector<Vec3> far;
    constexpr float Margin = 1.5f, Step = 3, Length = 120;
    const auto inside = [&](Vec3 p) {
        return std::abs(p.x) < bed.max.x - Margin && std::abs(p.z) < bed.max.z - Margin;
    };
    for (float along = Step; along < Length; along += Step) {
        const Vec3 at = CableRoute(along) + Vec3{0, Radius * 0.8f, 0};
        (inside(at) ? near : far).push_back(at);
    }
    far.insert(far.begin(), near.back());
    constexpr float Bend = 1.5f;
    constexpr int BendSteps = 3;
    Model cable = Pipe(Rounded(near, Bend, BendSteps), Radius, CablePaint, 10);
    cable += Pipe(Rounded(far, Bend, BendSteps), Radius, CablePaint, 10).As(Surroundings);
    // Clamps hold it to the column.
    for (float y = NodeHeight + 2; y < HubHeight - 3; y += 2.5f)
        cable +=
            Box({0.45f, 0.15f, 0.45f}, DarkSteel).At(Vec3{0, y, ColumnZ} + side * 0.95f).As(Detail);
    cable.Anchor("cable", CableRoute(13) + Vec3{0, Radius * 2, 0});
    // Rock dumped over the cable for a stretch keeps the current from moving it.
    for (float along = 16; along < 28; along += 1.3f) {
        cable += Lathe({{0, -0.2f}, {1.1f, -0.2f}, {0.7f, 0.35f}, {0, 0.5f}}, Rock, 7)
                     .TurnY(along * 37)
                     .At(CableRoute(along));
    }
    return cable;
}

/// Boulders and a few fish, for the size of things down here.
Model SeaLife() {
    Model life;
    constexpr std::array<Vec3, 6> Boulders{{{-14, 1.2f, -8},
                                            {12, 0.8f, -14},
                                            {-9, 0.6f, 16},
                                            {20, 1.4f, 8},
                                            {-22, 0.9f, 3},
                                            {6, 0.5f, -24}}};
    for (const Vec3 b : Boulders)
        life +=
            Lathe({{0, -0.3f}, {b.y, -0.3f}, {b.y * 0.9f, b.y * 0.5f}, {0, b.y * 0.8f}}, Rock, 9)
                .At(b.x, BedHeight({b.x, b.z}), b.z);
    // A small shoal swimming across the flow.
    Model fish = Lathe({{0, 0}, {0.09f, 0.1f}, {0.1f, 0.3f}, {0.04f, 0.5f}, {0, 0.55f}},
                       Steel.Shade(1.2f), 10)
                     .TurnZ(90);
    fish += Box({0.02f, 0.18f, 0.14f}, Steel).At(-0.6f, -0.09f, 0);
    for (int i = 0; i < 14; ++i) {
        const auto k = static_cast<float>(i);
        life += fish.At(-9 + 0.7f * std::sin(k * 2.3f) + k * 0.35f,
                        SeaBed + 5 + 0.6f * std::cos(k * 1.7f), -12 + 0.8f * std::sin(k * 3.1f))
                    .As(Detail);
    }
    return life;
}

// The patch of bed that the table shows, the bed round it where visitors stand, and the rest.
constexpr float Near = 44, Around = 90, Far = 400;
constexpr float BedBase = SeaBed - 4;
constexpr float SeaEdge = 170;  ///< Where the water fades to deep blue all round.

Bounds Square(float size) { return {{-size / 2, -100, -size / 2}, {size / 2, 10, size / 2}}; }

Model SeaAndBed() {
    Model sea =
        Terrain({Near, Near}, 36, BedHeight, BedBase, SeaBedSand).Painted(SeaBedAt).As(Walkable);
    sea += Terrain({Around, Around}, 60, BedHeight, BedBase, SeaBedSand)
               .Cut(BoxRegion(Square(Near)), SeaBedSand)
               .Painted(SeaBedAt)
               .As(Surroundings | Walkable);
    sea += Terrain({Far, Far}, 50, BedHeight, BedBase, SeaBedSand)
               .Cut(BoxRegion(Square(Around)), SeaBedSand)
               .Painted(SeaBedAt)
               .As(Surroundings);
    // Far off under water nothing shows but the sea's own blue, and looking up the sky shows
    // only through a window overhead: beyond it the surface reflects the deep water below.
    constexpr float Ceiling = -0.45f, Window = 42;
    // Both fade from the lit water near the window to the dark water far and deep.
    const auto shade = [](Vec3 p) {
        const float far =
            std::clamp((std::hypot(p.x, p.z) - Window) / (SeaEdge - Window), 0.f, 1.f);
        const float deepDown = std::clamp(-p.y / -BedBase, 0.0f, 1.0f);
        return LitSea.Mix(DeepSea, far).Mix(DeepSea.Shade(0.6f), deepDown);
    };
    Model deep = Tube(SeaEdge + 1, SeaEdge, Ceiling - BedBase, DeepSea).At(0, BedBase, 0);
    deep += Tube(SeaEdge + 1, Window, 0.1f, DeepSea).At(0, Ceiling - 0.1f, 0);
    sea += deep.Painted(shade).As(Surroundings | NoCollision);
    // A veil round the window's rim, so that the sky fades into the deep instead of ending.
    constexpr float Rim = 10;
    sea += Tube(Window + 0.5f, Window - Rim, 0.1f, SeaSurface)
               .At(0, Ceiling - 0.1f, 0)
               .As(Surroundings | NoCollision);
    // The surface: clear enough from above to make out the machine below.
    sea += Box({Far, 0.3f, Far}, SeaSurface).At(0, -0.3f, 0).As(Surroundings | NoCollision);
    return sea;
}

}  // namespace

// A tidal-stream turbine standing on the sea bed, its nacelle cut open to show the gearbox and
// generator, with its sea cable and the service vessel that tends it floating above.
ORVANTA_MODEL(marine_current_turbine) {
    Model turbine = Rotor() + Pod() + PodInside() + Foundation() + Cable(Square(Near)) + SeaLife();
    turbine += ServiceVessel({}).TurnY(-159).At(30, 0, -10).As(Surroundings);
    turbine += SeaAndBed();
    // The rotor turns, so its flag stands still just in front of it.
    turbine.Anchor("blade_anchor", {-5.5f, HubHeight + 4.5f, HubZ - 2.2f});
    return turbine;
}

}  // namespace Modeller
