#include "modeller/machines/cooling_tower.h"

#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/lattice.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr int ShellSegments = 96;
constexpr int ShellRings = 24;
constexpr float BasinRim = 1.6f;  ///< The basin's wall above the ground.
constexpr Material ShellConcrete = Concrete;

Region OpenQuarter() { return Wedge({0, 0, 0}, 180, 270); }

/// In the open quarter, or within a little of its faces.
bool NearOpenQuarter(Vec3 p) {
    constexpr float Margin = 0.8f;
    return p.x < Margin && p.z < Margin;
}

/// r^2 = throat^2 + k (y - throatHeight)^2, with k fitted to the base; above the throat the
/// shell flares to the top radius on a curve of its own, as real towers do.
float Hyperbola(float throat, float at, float dy) {
    return std::sqrt(throat * throat + at * dy * dy);
}

}  // namespace

float CoolingTowerRadius(const CoolingTowerShape& s, float height) {
    const float throat = s.throatRadius;
    const auto fit = [&](float radius, float dy) {
        return dy == 0 ? 0.0f : (radius * radius - throat * throat) / (dy * dy);
    };
    const float dy = height - s.throatHeight;
    if (dy <= 0) return Hyperbola(throat, fit(s.baseRadius, s.columnHeight - s.throatHeight), dy);
    return Hyperbola(throat, fit(s.topRadius, s.height - s.throatHeight), dy);
}

namespace {

/// The shell, its rim and lintel, the columns and the basin, turned with `segments` sides.
Model Tower(const CoolingTowerShape& s, int segments, int rings, int columnPairs) {
    // The shell's profile: up the outside from its foot to the rim, and back down the inside.
    std::vector<Vec2> outside;
    for (int ring = 0; ring <= rings; ++ring) {
        const float y = s.columnHeight + (s.height - s.columnHeight) * static_cast<float>(ring) /
                                             static_cast<float>(rings);
        outside.push_back({CoolingTowerRadius(s, y), y});
    }
    std::vector<Vec2> profile = outside;
    for (auto point = outside.rbegin(); point != outside.rend(); ++point)
        profile.push_back({point->x - s.wall, point->y});
    profile.push_back(profile.front());
    Model tower = Lathe(profile, ShellConcrete, segments);
    const auto ring = [&](float outer, float inner, float height, Material material) {
        return Lathe({{inner, 0}, {outer, 0}, {outer, height}, {inner, height}, {inner, 0}},
                     material, segments);
    };
    // The stiffening ring round the rim, and the thicker lintel that spreads the columns' load.
    tower += ring(s.topRadius + 0.4f, s.topRadius - s.wall, 1.2f, ShellConcrete.Shade(0.95f))
                 .At(0, s.height - 1.2f, 0);
    tower += ring(s.baseRadius + 0.3f, s.baseRadius - s.wall - 0.8f, 1.5f, DarkConcrete)
                 .At(0, s.columnHeight - 0.4f, 0);

    // Raking columns in V pairs: each leg leans along the shell's circle, so the air can enter.
    std::vector<std::pair<Vec3, Vec3>> columns;
    const int pairs = std::max(columnPairs, 3);
    const float step = 2 * Pi / static_cast<float>(pairs);
    const float foot = s.baseRadius - s.wall / 2;
    const auto around = [](float radius, float angle, float y) {
        return Vec3{radius * std::sin(angle), y, radius * std::cos(angle)};
    };
    for (int i = 0; i < pairs; ++i) {
        const float angle = step * static_cast<float>(i);
        const Vec3 top = around(foot, angle, s.columnHeight - 0.2f);
        const Vec3 left = around(foot, angle - step / 2, BasinRim - 0.1f);
        const Vec3 right = around(foot, angle + step / 2, BasinRim - 0.1f);
        // An open quarter leaves out each pair that it would cut: their members overlap in one
        // solid, which a cut cannot close.
        if (s.openQuarter &&
            (NearOpenQuarter(top) || NearOpenQuarter(left) || NearOpenQuarter(right)))
            continue;
        columns.emplace_back(left, top);
        columns.emplace_back(right, top);
    }

    // The ring footing that the columns stand on is the basin's wall; the cooled water collects
    // inside it, under the fill.
    constexpr float Footing = 1.4f;
    tower += ring(foot + Footing, foot - Footing, BasinRim, DarkConcrete);
    tower += Lathe(
        {{0, 0}, {foot - Footing, 0}, {foot - Footing, BasinRim - 0.3f}, {0, BasinRim - 0.3f}},
        ColdWater, segments);
    if (s.openQuarter) tower = tower.Cut(OpenQuarter());
    return tower + Members(columns, 0.7f, ShellConcrete.Shade(0.9f));
}

}  // namespace

Model CoolingTower(const CoolingTowerShape& s) {
    // The table shows a coarser tower with fewer columns in place of the full one.
    constexpr int TableSegments = 32, TableRings = 10, TablePairs = 8;
    Model tower = Tower(s, ShellSegments, ShellRings, s.columnPairs).As(Detail);
    tower += Tower(s, TableSegments, TableRings, TablePairs).As(TableOnly);
    // The fill and its water distribution, as one deck seen between the columns.
    if (s.fillDeck) {
        tower += Lathe({{0, 0},
                        {s.baseRadius - s.wall - 1.0f, 0},
                        {s.baseRadius - s.wall - 1.0f, 1.2f},
                        {0, 1.2f}},
                       DarkPaint, ShellSegments)
                     .At(0, s.columnHeight + 1.5f, 0)
                     .As(Detail);
    }

    const float flagHeight = s.columnHeight + (s.height - s.columnHeight) / 3;
    tower.Anchor("cooling_tower", {0, flagHeight, -CoolingTowerRadius(s, flagHeight)});
    return tower;
}

namespace {

constexpr float FillBottom = 1.0f, FillDepth = 1.6f;  ///< Above the columns' top.
constexpr float SprayRise = 1.6f;                     ///< Of the distribution above the fill's top.
constexpr float EliminatorRise = 1.3f, EliminatorDepth = 0.6f;  ///< Above the distribution.
constexpr float GridPitch = 9;
constexpr float RingPitch = 8;
constexpr float NozzlePitch = 4;
constexpr float RiserRadius = 1.6f;
constexpr float SupplyHeight = 3.4f, SupplyRadius = 1.2f, SupplyZ = 2.5f;
constexpr Material FillPacks = GreyPaint;
constexpr Material Eliminators = WhitePaint;
constexpr Material WarmWater = HotWater;
constexpr Material Spray = ClearWater.Clear(0.35f);

/// Strips along z that cover a circle of `radius` at `y`, `width` wide with `gap` between them.
Model Strips(float radius, float y, float depth, float width, float gap, Material material) {
    Model strips;
    for (float x = -radius + gap + width / 2; x + width / 2 < radius - gap; x += width + gap) {
        const float far = std::abs(x) + width / 2;
        const float half = std::sqrt(radius * radius - far * far);
        if (half < 1) continue;
        strips += Box({width, depth, 2 * half}, material, 0.05f).At(x, y, 0);
    }
    return strips;
}

/// The middle of the strip nearest to `x`.
float StripMiddle(float radius, float width, float gap, float x) {
    const float first = -radius + gap + width / 2;
    return first + std::round((x - first) / (width + gap)) * (width + gap);
}

}  // namespace

Model CoolingTowerInterior(const CoolingTowerShape& s) {
    const float fillBottom = s.columnHeight + FillBottom;
    const float fillTop = fillBottom + FillDepth;
    const float sprays = fillTop + SprayRise;
    const float eliminators = sprays + EliminatorRise;
    const auto inside = [&](float y) { return CoolingTowerRadius(s, y) - s.wall - 0.4f; };

    // Columns on a square grid, clear of the middle, and the beams across them under the fill.
    Model frame;
    const float reach = inside(fillBottom) - 1;
    for (float x = GridPitch / 2; x < reach; x += GridPitch) {
        for (const float side : {-1.0f, 1.0f}) {
            const float half = std::sqrt(reach * reach - x * x);
            frame +=
                Box({2 * half, 0.6f, 0.5f}, DarkConcrete, 0.05f).At(0, fillBottom - 0.6f, side * x);
            for (float z = GridPitch / 2; z < half; z += GridPitch) {
                for (const float zSide : {-1.0f, 1.0f})
                    frame += Box({0.45f, fillBottom - 0.6f, 0.45f}, DarkConcrete, 0.05f)
                                 .At(zSide * z, 0, side * x);
            }
        }
    }
    Model interior = frame.As(Detail);
    constexpr float FillWidth = 1.8f, FillGap = 0.35f, BladeWidth = 1.2f, BladeGap = 0.25f;
    const float fillRadius = inside(fillTop);
    const float eliminatorRadius = inside(eliminators + EliminatorDepth);
    interior += Strips(fillRadius, fillBottom, FillDepth, FillWidth, FillGap, FillPacks);
    interior +=
        Strips(eliminatorRadius, eliminators, EliminatorDepth, BladeWidth, BladeGap, Eliminators);

    // The warm water rises in the middle, runs out along the mains and round the rings, and
    // leaves by nozzles that spray it down over the fill.
    Model distribution = Cylinder(RiserRadius, sprays + 0.5f, WarmWater, -1, 32);
    const float outer = inside(sprays) - 0.5f;
    for (int main = 0; main < 8; ++main) {
        distribution += Pipe({{0, sprays, 0}, {0, sprays, outer}}, 0.45f, WarmWater, 12)
                            .TurnY(45.0f * static_cast<float>(main) + 22.5f);
    }
    Model nozzles, cones;
    for (float radius = RingPitch; radius < outer; radius += RingPitch) {
        std::vector<Vec3> ring;
        constexpr int Points = 96;
        for (int i = 0; i <= Points; ++i) {
            const float a = 2 * Pi * static_cast<float>(i) / Points;
            ring.push_back({radius * std::sin(a), sprays, radius * std::cos(a)});
        }
        distribution += Pipe(ring, 0.22f, WarmWater, 8).As(Detail);
        const int count = static_cast<int>(2 * Pi * radius / NozzlePitch);
        for (int i = 0; i < count; ++i) {
            const float a = 2 * Pi * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
            const Vec3 at{radius * std::sin(a), sprays, radius * std::cos(a)};
            if (s.openQuarter && NearOpenQuarter(at)) continue;
            nozzles += Cylinder(0.09f, 0.5f, DarkSteel, 0.01f, 8).At(at - Vec3{0, 0.5f, 0});
            const float drop = sprays - 0.45f - fillTop - 0.05f;
            cones += Lathe({{0, 0}, {1.1f, 0}, {0.05f, drop}, {0, drop}}, Spray, 8)
                         .At(at.x, fillTop + 0.05f, at.z);
        }
    }
    interior += distribution;
    if (s.openQuarter) interior = interior.Cut(OpenQuarter());
    interior += nozzles.As(Detail) + cones.As(Detail | NoCollision);

    // The supply from the pump house comes in over the basin's wall from -x, just behind the
    // middle line.
    const float from = -s.baseRadius - 25;
    interior += Pipe(
        Rounded({{from, -1, SupplyZ}, {from, SupplyHeight, SupplyZ}, {0, SupplyHeight, SupplyZ}},
                3),
        SupplyRadius, WarmWater, 24);
    for (float x = 8; x < s.baseRadius + 20; x += 10) {
        interior +=
            Box({1.2f, SupplyHeight - SupplyRadius + 0.1f, 1.6f}, DarkConcrete).At(-x, 0, SupplyZ);
    }

    const float front = -0.01f;
    interior.Anchor("fill", {StripMiddle(fillRadius, FillWidth, FillGap, -14),
                             fillBottom + FillDepth / 2, front});
    interior.Anchor("sprays", {-2 * RingPitch, sprays, front});
    interior.Anchor("drift_eliminators", {StripMiddle(eliminatorRadius, BladeWidth, BladeGap, -10),
                                          eliminators + EliminatorDepth / 2, front});
    interior.Anchor("basin", {-30, 1.0f, front});
    interior.Anchor("warm_water",
                    {-s.baseRadius - 12, SupplyHeight, SupplyZ - SupplyRadius - 0.01f});
    return interior;
}

}  // namespace Modeller
