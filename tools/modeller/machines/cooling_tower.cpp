#include "modeller/machines/cooling_tower.h"

#include <cmath>

#include "modeller/kit/lathe.h"
#include "modeller/kit/lattice.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr int ShellSegments = 96;
constexpr int ShellRings = 24;
constexpr float BasinRim = 1.6f;  ///< The basin's wall above the ground.
constexpr Material ShellConcrete = Concrete;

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
        columns.emplace_back(around(foot, angle - step / 2, BasinRim - 0.1f), top);
        columns.emplace_back(around(foot, angle + step / 2, BasinRim - 0.1f), top);
    }
    tower += Members(columns, 0.7f, ShellConcrete.Shade(0.9f));

    // The ring footing that the columns stand on is the basin's wall; the cooled water collects
    // inside it, under the fill.
    constexpr float Footing = 1.4f;
    tower += ring(foot + Footing, foot - Footing, BasinRim, DarkConcrete);
    tower += Lathe(
        {{0, 0}, {foot - Footing, 0}, {foot - Footing, BasinRim - 0.3f}, {0, BasinRim - 0.3f}},
        ColdWater, segments);
    return tower;
}

}  // namespace

Model CoolingTower(const CoolingTowerShape& s) {
    // The table shows a coarser tower with fewer columns in place of the full one.
    constexpr int TableSegments = 32, TableRings = 10, TablePairs = 8;
    Model tower = Tower(s, ShellSegments, ShellRings, s.columnPairs).As(Detail);
    tower += Tower(s, TableSegments, TableRings, TablePairs).As(TableOnly);
    // The fill and its water distribution, as one deck seen between the columns.
    tower += Lathe({{0, 0},
                    {s.baseRadius - s.wall - 1.0f, 0},
                    {s.baseRadius - s.wall - 1.0f, 1.2f},
                    {0, 1.2f}},
                   DarkPaint, ShellSegments)
                 .At(0, s.columnHeight + 1.5f, 0)
                 .As(Detail);

    const float flagHeight = s.columnHeight + (s.height - s.columnHeight) / 3;
    tower.Anchor("cooling_tower", {0, flagHeight, -CoolingTowerRadius(s, flagHeight)});
    return tower;
}

}  // namespace Modeller
