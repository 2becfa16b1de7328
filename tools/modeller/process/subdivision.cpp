/*
 * Refines a model in rounds, each of which marks long edges, counts what splitting them would
 * cost, and only then splits. Marks finds edges by position, so faces with separate vertices agree
 * on a cut, while Split makes new vertices by index, so each side keeps its own attributes. Every
 * mesh is marked before the first is split, because the budget is judged for the whole model.
 */
#include "modeller/process/subdivision.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace Modeller {
namespace {

/// Each round splits edges down to this share of the longest, so that the budget, when it stops
/// the rounds, leaves the faces evenly fine.
constexpr float RoundShare = 0.7f;
// Bounds the work even if the longest edge never comes down to the target.
constexpr int MostRounds = 64;

using EdgeKey = std::uint64_t;

// The smaller index goes in the high half, so both directions of an edge give one key: (7, 3) and
// (3, 7) both become 3 << 32 | 7.
EdgeKey KeyOf(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return std::uint64_t{a} << 32 | b;
}

float LengthSquared(const Mesh& mesh, std::uint32_t a, std::uint32_t b) {
    const Vec3 edge = mesh.vertices[b].position - mesh.vertices[a].position;
    return glm::dot(edge, edge);
}

/// Which corner starts the longest edge of the triangle at `first`.
std::size_t LongestEdge(const Mesh& mesh, std::size_t first) {
    std::size_t longest = 0;
    // Starting below zero lets even a triangle shrunk to a point choose its first edge; on a tie
    // the earlier edge stays.
    float length = -1;
    for (std::size_t k = 0; k < 3; ++k) {
        const float here =
            LengthSquared(mesh, mesh.indices[first + k], mesh.indices[first + (k + 1) % 3]);
        if (here > length) {
            length = here;
            longest = k;
        }
    }
    return longest;
}

float LongestEdgeOf(const Model& model) {
    float longest = 0;
    for (const Mesh& mesh : model.meshes) {
        for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
            const std::size_t k = LongestEdge(mesh, first);
            longest = std::max(longest, LengthSquared(mesh, mesh.indices[first + k],
                                                      mesh.indices[first + (k + 1) % 3]));
        }
    }
    return std::sqrt(longest);
}

/// The edges to split in one mesh, by the positions at their ends.
class Marks {
public:
    // The table covers the vertices present now, so later queries must use indices from before the
    // split.
    explicit Marks(const Mesh& mesh) : mesh(mesh), first(FirstAtSamePosition(mesh.vertices)) {}

    void MarkLongerThan(float length) {
        const float limit = length * length;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const std::size_t k = LongestEdge(mesh, t);
            const std::uint32_t a = mesh.indices[t + k];
            const std::uint32_t b = mesh.indices[t + (k + 1) % 3];
            // Only a triangle's longest edge is marked here, but its neighbours may mark the
            // others, so a face can end up with none to three cuts.
            if (LengthSquared(mesh, a, b) > limit) marked.insert(KeyOf(first[a], first[b]));
        }
    }

    bool Marked(std::uint32_t a, std::uint32_t b) const {
        return marked.contains(KeyOf(first[a], first[b]));
    }

    /// How many triangles splitting the marked edges adds.
    std::size_t Added() const {
        // Each cut adds one triangle to a face: one cut gives two, two give three, three give
        // four. An edge between two faces counts once for each.
        std::size_t added = 0;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            for (std::size_t k = 0; k < 3; ++k)
                added += Marked(mesh.indices[t + k], mesh.indices[t + (k + 1) % 3]) ? 1 : 0;
        }
        return added;
    }

    bool Empty() const { return marked.empty(); }

private:
    const Mesh& mesh;
    std::vector<std::uint32_t> first;
    std::unordered_set<EdgeKey> marked;
};

/// The vertex halfway along an edge, made once for each pair of vertices.
std::uint32_t Middle(Mesh& mesh, std::unordered_map<EdgeKey, std::uint32_t>& made, std::uint32_t a,
                     std::uint32_t b) {
    // The index offered is that of the next vertex to be appended, so it is right only if the
    // vertex is added at once.
    const auto [found, added] =
        made.try_emplace(KeyOf(a, b), static_cast<std::uint32_t>(mesh.vertices.size()));
    if (added) {
        const Vertex& from = mesh.vertices[a];
        const Vertex& to = mesh.vertices[b];
        // Attributes not blended below come from the first end.
        Vertex middle = from;
        middle.position = (from.position + to.position) * 0.5f;
        const Vec3 normal = Engine::Normalized(from.normal + to.normal);
        // Opposite normals cancel out and give no direction, so the first end's normal stays.
        if (normal != Vec3{0}) middle.normal = normal;
        middle.color = (from.color + to.color) * 0.5f;
        mesh.vertices.push_back(middle);
    }
    return found->second;
}

void Split(Mesh& mesh, const Marks& marks) {
    std::unordered_map<EdgeKey, std::uint32_t> made;
    std::vector<std::uint32_t> split;
    split.reserve(mesh.indices.size() * 2);
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        split.insert(split.end(), {a, b, c});
    };
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        std::array<std::uint32_t, 3> corner{mesh.indices[t], mesh.indices[t + 1],
                                            mesh.indices[t + 2]};
        std::array<bool, 3> cut{};
        int cuts = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            // The corners come from the old index list, which stays whole until the loop ends, so
            // the marks still fit them.
            cut[k] = marks.Marked(corner[k], corner[(k + 1) % 3]);
            cuts += cut[k] ? 1 : 0;
        }
        if (cuts == 0) {
            add(corner[0], corner[1], corner[2]);
            continue;
        }
        // Turn the corners so that the cut edges come first: edge k runs from corner k.
        while (!cut[0] || (cuts == 2 && !cut[1])) {
            // Turning keeps the winding. Cuts of {1, 0, 1} become {0, 1, 1}, then {1, 1, 0}, where
            // the loop stops.
            std::rotate(corner.begin(), corner.begin() + 1, corner.end());
            std::rotate(cut.begin(), cut.begin() + 1, cut.end());
        }
        const std::uint32_t m0 = Middle(mesh, made, corner[0], corner[1]);
        if (cuts == 1) {
            add(corner[0], m0, corner[2]);
            add(m0, corner[1], corner[2]);
            continue;
        }
        const std::uint32_t m1 = Middle(mesh, made, corner[1], corner[2]);
        if (cuts == 2) {
            add(m0, corner[1], m1);
            // Cutting off corner 1 leaves a four-sided piece, divided from corner 0 to m1; that
            // line lies inside the face, so no neighbour needs to match it.
            add(corner[0], m0, m1);
            add(corner[0], m1, corner[2]);
            continue;
        }
        const std::uint32_t m2 = Middle(mesh, made, corner[2], corner[0]);
        add(corner[0], m0, m2);
        add(m0, corner[1], m1);
        add(m2, m1, corner[2]);
        add(m0, m1, m2);
    }
    mesh.indices = std::move(split);
}

}  // namespace

void Subdivide(Model& model, float longestEdge, std::size_t budget) {
    if (longestEdge <= 0) return;
    for (int round = 0; round < MostRounds; ++round) {
        const float longest = LongestEdgeOf(model);
        if (longest <= longestEdge) return;
        // With a longest edge of 10 and a target of 1, this round's limit is 7; at 1.2 the share
        // gives 0.84, so the target itself is the limit.
        const float limit = std::max(longestEdge, longest * RoundShare);

        std::vector<Marks> marks;
        marks.reserve(model.meshes.size());
        std::size_t triangles = model.TriangleCount();
        for (const Mesh& mesh : model.meshes) {
            marks.emplace_back(mesh).MarkLongerThan(limit);
            triangles += marks.back().Added();
        }
        // Nothing has been split yet in this round, so stopping here leaves the model as the last
        // full round made it.
        if (triangles > budget) return;
        for (std::size_t m = 0; m < model.meshes.size(); ++m) {
            if (!marks[m].Empty()) Split(model.meshes[m], marks[m]);
        }
    }
}

}  // namespace Modeller
