#include "modeller/kit/twisted_tube.h"

#include "modeller/kit/extrusion.h"
#include "modeller/kit/surface.h"

namespace Modeller {

namespace {

/// The points of a swept surface, station by station.
using Grid = std::vector<std::vector<Vec3>>;

Grid Sample(const SweptPoint& point, int steps, int around, bool closed) {
    const int stations = closed ? steps : steps + 1;
    Grid grid(static_cast<std::size_t>(stations));
    for (int i = 0; i < stations; ++i) {
        for (int j = 0; j < around; ++j) {
            grid[static_cast<std::size_t>(i)].push_back(
                point(static_cast<float>(i) / static_cast<float>(steps),
                      static_cast<float>(j) / static_cast<float>(around)));
        }
    }
    return grid;
}

/// Each quad between two stations as its corners, in the order the grid gives them.
template <typename Visit>
void EachQuad(const Grid& grid, bool closed, Visit&& visit) {
    const std::size_t stations = grid.size(), around = grid.front().size();
    const std::size_t spans = closed ? stations : stations - 1;
    for (std::size_t i = 0; i < spans; ++i) {
        const auto& here = grid[i];
        const auto& next = grid[(i + 1) % stations];
        for (std::size_t j = 0; j < around; ++j) {
            const std::size_t k = (j + 1) % around;
            visit(here[j], next[j], next[k], here[k]);
        }
    }
}

/// Plus one when the grid's own winding faces out of the volume it walls, minus one if in.
float Winding(const Grid& grid, bool closed) {
    // The volume swept by the tube's faces about any point, here the first, has the sign of the
    // winding; the ends of an open tube add nothing that could turn it.
    const Vec3 origin = grid.front().front();
    double volume = 0;
    EachQuad(grid, closed, [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        for (const auto& [p, q, r] : {std::array{a, b, c}, std::array{a, c, d}})
            volume += glm::dot(p - origin, glm::cross(q - origin, r - origin));
    });
    return volume >= 0 ? 1.0f : -1.0f;
}

void AddWall(Surface& surface, const Grid& grid, bool closed, float facing) {
    EachQuad(grid, closed, [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        surface.Triangle(a, b, c, facing * glm::cross(b - a, c - a));
        surface.Triangle(a, c, d, facing * glm::cross(c - a, d - a));
    });
}

Vec3 Centre(const std::vector<Vec3>& section) {
    Vec3 sum{0};
    for (const Vec3 p : section) sum += p;
    return sum / static_cast<float>(section.size());
}

/// A flat end over a section, facing along `outward`.
void AddEnd(Surface& surface, const std::vector<Vec3>& section, Vec3 outward) {
    // Lay the section flat across the tube's direction, and cover it there.
    const Vec3 normal = Engine::Normalized(outward);
    const Vec3 side = Engine::Normalized(glm::cross(normal, section.front() - Centre(section)));
    const Vec3 up = glm::cross(side, normal);
    std::vector<Vec2> flat;
    for (const Vec3 p : section) flat.push_back({glm::dot(p, side), glm::dot(p, up)});
    float area = 0;
    for (std::size_t i = 0; i < flat.size(); ++i) {
        const Vec2 a = flat[i], b = flat[(i + 1) % flat.size()];
        area += a.x * b.y - b.x * a.y;
    }
    std::vector<std::uint32_t> order(section.size());
    for (std::uint32_t i = 0; i < order.size(); ++i)
        order[i] = area >= 0 ? i : static_cast<std::uint32_t>(order.size()) - 1 - i;
    std::vector<Vec2> outline;
    for (const std::uint32_t i : order) outline.push_back(flat[i]);
    const std::vector<std::uint32_t> cover = Triangulate(outline);
    for (std::size_t t = 0; t + 2 < cover.size(); t += 3) {
        surface.Triangle(section[order[cover[t]]], section[order[cover[t + 1]]],
                         section[order[cover[t + 2]]], outward);
    }
}

}  // namespace

Model TwistedRing(const SweptPoint& point, int steps, int around, Material material) {
    const Grid grid = Sample(point, steps, around, true);
    Surface surface{material};
    AddWall(surface, grid, true, Winding(grid, true));
    return std::move(surface).Smoothed();
}

Model TwistedShell(const SweptPoint& outer, const SweptPoint& inner, int steps, int around,
                   Material material) {
    const Grid out = Sample(outer, steps, around, true);
    const Grid in = Sample(inner, steps, around, true);
    Surface surface{material};
    AddWall(surface, out, true, Winding(out, true));
    AddWall(surface, in, true, -Winding(in, true));
    return std::move(surface).Smoothed();
}

Model TwistedBar(const SweptPoint& point, int steps, int around, Material material) {
    const Grid grid = Sample(point, steps, around, false);
    Surface surface{material};
    AddWall(surface, grid, false, Winding(grid, false));
    const Vec3 first = Centre(grid.front()), second = Centre(grid[1]);
    const Vec3 last = Centre(grid.back()), beforeLast = Centre(grid[grid.size() - 2]);
    AddEnd(surface, grid.front(), first - second);
    AddEnd(surface, grid.back(), last - beforeLast);
    return std::move(surface).Smoothed();
}

}  // namespace Modeller
