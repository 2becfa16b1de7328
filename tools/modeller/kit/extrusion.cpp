/*
 * Builds bevelled prisms by stacking four rings of corners, joining them with quads and covering
 * the two ends with triangles. Extrude first drops repeated corners and turns the outline
 * anticlockwise, because Inset, Triangulate and the side normals all take the left of an edge as
 * the inside. Box writes an outline for Extrude, and Strut lays a Box between two points.
 */
#include "modeller/kit/extrusion.h"

#include "modeller/kit/lathe.h"
#include "modeller/kit/surface.h"

namespace Modeller {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float SignedArea(const std::vector<Vec2>& outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area / 2;
}

// Strict on all three sides, so a corner that only touches the triangle's edge does not stop an
// ear from being clipped.
bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) > 0;
}

/// The outline moved inward by `distance`, each corner along its bisector.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    std::vector<Vec2> moved;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 before = glm::normalize(outline[i] - outline[(i + n - 1) % n]);
        const Vec2 after = glm::normalize(outline[(i + 1) % n] - outline[i]);
        const Vec2 inBefore{-before.y, before.x}, inAfter{-after.y, after.x};
        const Vec2 bisector = inBefore + inAfter;
        // Dividing by `reach` moves both edges in by exactly `distance`: at a square corner the
        // normals (1, 0) and (0, 1) add up to (1, 1), `reach` is 1 and the corner moves by
        // (distance, distance). Where the outline doubles back the normals cancel and `reach`
        // nears 0, so one normal is used alone.
        const float reach = glm::dot(bisector, inAfter);
        moved.push_back(outline[i] +
                        (reach > 1e-3f ? bisector / reach * distance : inAfter * distance));
    }
    return moved;
}

}  // namespace

std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<std::uint32_t> left(outline.size()), triangles;
    for (std::uint32_t i = 0; i < left.size(); ++i) left[i] = i;
    while (left.size() > 3) {
        const std::size_t n = left.size();
        bool clipped = false;
        // Ends at the first ear found, as the erase leaves `n` and the later positions out of
        // date.
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const std::uint32_t a = left[(i + n - 1) % n], b = left[i], c = left[(i + 1) % n];
            if (Cross(outline[b] - outline[a], outline[c] - outline[b]) <= 0) continue;
            const bool empty = std::ranges::none_of(left, [&](std::uint32_t other) {
                return other != a && other != b && other != c &&
                       Inside(outline[other], outline[a], outline[b], outline[c]);
            });
            if (!empty) continue;
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // Only an outline that crosses itself has no ear; cover what is left as a fan.
        if (!clipped) break;
    }
    // Covers the last three corners as well, so a simple outline of 6 gives 3 ears and 1 more
    // triangle; fewer than three corners give none.
    for (std::size_t i = 1; i + 1 < left.size(); ++i)
        triangles.insert(triangles.end(), {left[0], left[i], left[i + 1]});
    return triangles;
}

Model Extrude(const std::vector<Vec2>& given, float depth, Material material, float bevel) {
    // Corners that a zero bevel leaves twice would give edges no direction.
    std::vector<Vec2> outline;
    for (const Vec2 point : given) {
        if (outline.empty() || point != outline.back()) outline.push_back(point);
    }
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    // At the cap of half the depth the two middle rings coincide, and Surface drops the side quads
    // between them as having no area.
    const float b = std::min(bevel < 0 ? DefaultBevel(depth) : bevel, depth / 2);
    const std::vector<Vec2> inset = Inset(outline, b);
    const auto at = [](Vec2 p, float z) { return Vec3{p, z}; };
    const std::vector<std::pair<const std::vector<Vec2>*, float>> rings{
        {&inset, 0}, {&outline, b}, {&outline, depth - b}, {&inset, depth}};

    Surface surface{material};
    const std::size_t n = outline.size();
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        const auto& [lower, z0] = rings[r];
        const auto& [upper, z1] = rings[r + 1];
        const float lean = r == 0 ? -1.0f : r == 2 ? 1.0f : 0.0f;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            const Vec2 edge = outline[j] - outline[i];
            const Vec3 outward = Vec3{glm::normalize(Vec2{edge.y, -edge.x}), lean};
            surface.Quad(at((*lower)[i], z0), at((*lower)[j], z0), at((*upper)[j], z1),
                         at((*upper)[i], z1), outward);
        }
    }
    const std::vector<std::uint32_t> cover = Triangulate(inset);
    for (std::size_t t = 0; t + 2 < cover.size(); t += 3) {
        const Vec2 a = inset[cover[t]], c = inset[cover[t + 1]], d = inset[cover[t + 2]];
        surface.Triangle(at(a, 0), at(c, 0), at(d, 0), {0, 0, -1});
        surface.Triangle(at(a, depth), at(c, depth), at(d, depth), {0, 0, 1});
    }
    return std::move(surface).Smoothed();
}

Model Box(Vec3 size, Material material, float bevel) {
    // The smallest side sets the default, so a box 2 by 1 by 0.1 gets 0.008; passing `b` on keeps
    // Extrude from working out another from the depth alone.
    const float b = bevel < 0 ? DefaultBevel(std::min({size.x, size.y, size.z})) : bevel;
    const float x = size.x / 2;
    const std::vector<Vec2> outline{{-x + b, 0},      {x - b, 0},      {x, b},
                                    {x, size.y - b},  {x - b, size.y}, {-x + b, size.y},
                                    {-x, size.y - b}, {-x, b}};
    return Extrude(outline, size.z, material, b).At(0, 0, -size.z / 2);
}

Model Strut(Vec3 a, Vec3 b, float width, Material material) {
    const float length = glm::length(b - a);
    // The box stands with its foot at the origin, so it is turned first and moved after; the other
    // way round the turn would carry its foot away from `a`.
    return Box({width, length, width}, material).Along(b - a).At(a);
}

}  // namespace Modeller
