#include <algorithm>
#include <optional>

#include "modeller/model/model.h"
#include "modeller/model/palette.h"

// Cutting a solid by a convex region: the surface is split plane by plane, and each plane that
// meets the solid gets a cap, filled slab by slab from the solid's cross-section in that plane.
namespace Modeller {
namespace {

using Polygon = std::vector<Vertex>;

/// What a cut keeps of a solid, and what its caps look like.
struct Cutting {
    const Region& region;
    bool keepInside;               ///< Within keeps the region; Cut keeps the rest.
    std::optional<Material> face;  ///< None for the solid's own colour.
};

/// The point where an edge meets a plane, worked out from the end behind it, so that the two
/// triangles that share the edge agree on it to the bit.
Vertex Crossing(const Vertex& a, float da, const Vertex& b, float db) {
    const bool aBehind = da < 0;
    const Vertex& behind = aBehind ? a : b;
    const Vertex& front = aBehind ? b : a;
    const float dBehind = aBehind ? da : db;
    const float dFront = aBehind ? db : da;
    const float t = dBehind / (dBehind - dFront);
    Vertex crossing = behind;
    crossing.position = behind.position + (front.position - behind.position) * t;
    const Vec3 normal = Engine::Normalized(behind.normal + (front.normal - behind.normal) * t);
    if (normal != Vec3{0}) crossing.normal = normal;
    crossing.color = behind.color + (front.color - behind.color) * t;
    return crossing;
}

/// Splits a convex polygon into what lies behind the plane and what lies in front of it.
std::pair<Polygon, Polygon> Split(const Polygon& polygon, const Engine::Plane& plane) {
    Polygon behind, front;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const float da = plane.SignedDistance(a.position);
        const float db = plane.SignedDistance(b.position);
        (da < 0 ? behind : front).push_back(a);
        if ((da < 0) != (db < 0)) {
            const Vertex crossing = Crossing(a, da, b, db);
            behind.push_back(crossing);
            front.push_back(crossing);
        }
    }
    if (behind.size() < 3) behind.clear();
    if (front.size() < 3) front.clear();
    return {std::move(behind), std::move(front)};
}

void AddFan(const Polygon& polygon, Mesh& mesh) {
    if (polygon.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), polygon.begin(), polygon.end());
    for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
}

/// Adds what the cut keeps of one triangle of `source` to `cut`.
void CutTriangle(const Mesh& source, std::size_t first, const Cutting& cutting, Mesh& cut) {
    const std::uint32_t* corners = &source.indices[first];
    bool allFront = true;
    for (const Engine::Plane& plane : cutting.region) {
        int behind = 0;
        for (int k = 0; k < 3; ++k)
            behind += plane.SignedDistance(source.vertices[corners[k]].position) < 0 ? 1 : 0;
        if (behind == 3) {
            // Wholly outside the region.
            if (!cutting.keepInside) cut.indices.insert(cut.indices.end(), corners, corners + 3);
            return;
        }
        allFront = allFront && behind == 0;
    }
    if (allFront) {
        if (cutting.keepInside) cut.indices.insert(cut.indices.end(), corners, corners + 3);
        return;
    }
    Polygon rest{source.vertices[corners[0]], source.vertices[corners[1]],
                 source.vertices[corners[2]]};
    for (const Engine::Plane& plane : cutting.region) {
        auto [behind, front] = Split(rest, plane);
        if (!cutting.keepInside) AddFan(behind, cut);
        rest = std::move(front);
        if (rest.empty()) return;
    }
    if (cutting.keepInside) AddFan(rest, cut);
}

/// Where a solid's surface crosses a plane, and which way round it goes there.
struct Segment {
    Vec2 a, b;
    float turn;  ///< +1 or -1, by the surface's facing: the winding that crossing it adds.
    Vertex look;
};

/// The plane's own flat coordinates.
struct PlaneFrame {
    Vec3 origin, u, v;

    explicit PlaneFrame(const Engine::Plane& plane) : origin(plane.point) {
        const Vec3 normal = plane.normal;
        u = Engine::Normalized(
            glm::cross(normal, std::abs(normal.y) < 0.9f ? Engine::Axis::Up : Engine::Axis::Right));
        v = glm::cross(normal, u);
    }
    Vec2 Flat(Vec3 p) const { return {glm::dot(p - origin, u), glm::dot(p - origin, v)}; }
    Vec3 Space(Vec2 p) const { return origin + u * p.x + v * p.y; }
};

std::vector<Segment> CrossSection(const Mesh& mesh, const Engine::Plane& plane,
                                  const PlaneFrame& frame) {
    std::vector<Segment> segments;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        std::vector<Vertex> ends;
        for (int k = 0; k < 3; ++k) {
            const Vertex& a = mesh.vertices[mesh.indices[t + k]];
            const Vertex& b = mesh.vertices[mesh.indices[t + (k + 1) % 3]];
            const float da = plane.SignedDistance(a.position);
            const float db = plane.SignedDistance(b.position);
            if ((da < 0) != (db < 0)) ends.push_back(Crossing(a, da, b, db));
        }
        if (ends.size() != 2) continue;
        const Vec3 along = glm::cross(plane.normal, mesh.AreaVector(t));
        const float upward = glm::dot(along, frame.v);
        Segment segment{frame.Flat(ends[0].position), frame.Flat(ends[1].position),
                        upward < 0 ? -1.0f : 1.0f, ends[0]};
        if (segment.a.y != segment.b.y) segments.push_back(segment);
    }
    return segments;
}

float XAt(const Segment& s, float y) {
    return s.a.x + (s.b.x - s.a.x) * (y - s.a.y) / (s.b.y - s.a.y);
}

/// Fills the cross-section by the non-zero rule, so that solids that overlap are one, in
/// trapezoids between each pair of neighbouring heights at which a segment starts or ends.
std::vector<Polygon> Fill(std::vector<Segment> segments, const PlaneFrame& frame) {
    const auto low = [](const Segment& s) { return std::min(s.a.y, s.b.y); };
    const auto high = [](const Segment& s) { return std::max(s.a.y, s.b.y); };
    std::vector<float> heights;
    for (const Segment& s : segments) heights.insert(heights.end(), {s.a.y, s.b.y});
    std::ranges::sort(heights);
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    std::ranges::sort(segments, {}, low);

    std::vector<Polygon> pieces;
    std::vector<const Segment*> active;
    std::size_t next = 0;
    for (std::size_t h = 0; h + 1 < heights.size(); ++h) {
        const float y0 = heights[h], y1 = heights[h + 1], middle = (y0 + y1) / 2;
        std::erase_if(active, [&](const Segment* s) { return high(*s) <= y0; });
        for (; next < segments.size() && low(segments[next]) <= y0; ++next) {
            if (high(segments[next]) > y0) active.push_back(&segments[next]);
        }
        std::ranges::sort(active, {}, [&](const Segment* s) { return XAt(*s, middle); });
        float winding = 0;
        const Segment* left = nullptr;
        for (const Segment* s : active) {
            const bool wasInside = winding != 0;
            winding += s->turn;
            if (!wasInside && winding != 0) left = s;
            if (!wasInside || winding != 0 || !left) continue;
            Polygon piece;
            for (const Vec2 corner : {Vec2{XAt(*left, y0), y0}, Vec2{XAt(*s, y0), y0},
                                      Vec2{XAt(*s, y1), y1}, Vec2{XAt(*left, y1), y1}}) {
                Vertex vertex = left->look;
                vertex.position = frame.Space(corner);
                piece.push_back(vertex);
            }
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

/// Closes the cut solid where it meets the region's face in plane `index`.
void Cap(const Mesh& source, std::size_t index, const Cutting& cutting, Mesh& cut) {
    const Engine::Plane& plane = cutting.region[index];
    const PlaneFrame frame{plane};
    const Vec3 outward = cutting.keepInside ? -plane.normal : plane.normal;
    for (Polygon piece : Fill(CrossSection(source, plane, frame), frame)) {
        for (std::size_t other = 0; other < cutting.region.size() && !piece.empty(); ++other) {
            if (other != index) piece = Split(piece, cutting.region[other]).second;
        }
        for (Vertex& vertex : piece) {
            vertex.normal = outward;
            if (cutting.face) {
                vertex.color = cutting.face->Linear();
                vertex.shading = cutting.face->shading;
            }
        }
        const std::size_t first = cut.indices.size();
        AddFan(piece, cut);
        // A trapezoid that narrows to a point leaves a triangle with no area.
        std::size_t kept = first;
        for (std::size_t t = first; t < cut.indices.size(); t += 3) {
            const float facing = glm::dot(cut.AreaVector(t), outward);
            if (facing == 0) continue;
            std::copy_n(cut.indices.begin() + static_cast<std::ptrdiff_t>(t), 3,
                        cut.indices.begin() + static_cast<std::ptrdiff_t>(kept));
            if (facing < 0) std::swap(cut.indices[kept + 1], cut.indices[kept + 2]);
            kept += 3;
        }
        cut.indices.resize(kept);
    }
}

Model CutModel(const Model& model, const Region& region, bool keepInside,
               std::optional<Material> face) {
    Model cut = model;
    cut.meshes.clear();
    for (const Mesh& source : model.meshes) {
        const Cutting cutting{region, keepInside, source.solidColor ? std::nullopt : face};
        Mesh mesh = source;
        mesh.indices.clear();
        for (std::size_t t = 0; t + 2 < source.indices.size(); t += 3)
            CutTriangle(source, t, cutting, mesh);
        for (std::size_t i = 0; i < region.size(); ++i) Cap(source, i, cutting, mesh);
        mesh.DropUnusedVertices();
        if (!mesh.indices.empty()) cut.meshes.push_back(std::move(mesh));
    }
    return cut;
}

}  // namespace

Model Model::Cut(const Region& region) const { return Cut(region, CutFace); }

Model Model::Cut(const Region& region, Material face) const {
    return CutModel(*this, region, false, face);
}

Model Model::Within(const Region& region) const {
    return CutModel(*this, region, true, std::nullopt);
}

}  // namespace Modeller
