/*
 * Turns the triangles of a level into the bytes of a navigation mesh, tile by tile. Steep floors
 * lose their walkable mark, the walkable triangles then decide which tiles exist, and a second
 * pass gives those tiles every triangle that reaches them. The passes cannot be merged, since an
 * obstacle met before the floor near it would find no tile and be lost.
 */
#include "engine/navigation/nav_mesh_baker.h"

#include <map>
#include <stdexcept>

#include "engine/navigation/tile_baker.h"

namespace Engine {
namespace {

/// No site reaches this far from its origin, in metres.
constexpr float FarthestCoordinate = 20000;

std::vector<NavTriangle> WithoutSteepFloors(std::span<const NavTriangle> triangles,
                                            float maxSlope) {
    std::vector<NavTriangle> level{triangles.begin(), triangles.end()};
    const float leastRise = std::cos(Radians(maxSlope));
    for (NavTriangle& triangle : level) {
        for (const Vec3 corner : {triangle.a, triangle.b, triangle.c}) {
            // Written so that NaN fails the comparison and reaches the throw.
            if (glm::length(corner) < FarthestCoordinate) continue;
            throw std::runtime_error("a triangle of the level is not finite or is too far away");
        }
        const Vec3 normal = triangle.Normal();
        // Comparing with the scaled length avoids a division: a triangle without area gives 0 > 0
        // and is not walkable, and one that faces down has a negative `y`.
        triangle.walkable &= normal.y > leastRise * glm::length(normal);
    }
    return level;
}

Bounds BoundsOf(const NavTriangle& triangle) {
    return {glm::min(triangle.a, glm::min(triangle.b, triangle.c)),
            glm::max(triangle.a, glm::max(triangle.b, triangle.c))};
}

template <typename Visit>
void ForEachTileUnder(const Bounds& bounds, const TileBaker& baker, Visit visit) {
    // With default settings a tile is 16 m wide and the margin 0.625 m, so a triangle from x =
    // 15.5 to 15.8 reaches tiles 0 and 1. Flooring puts x = -0.7 into tile -1.
    const glm::ivec3 first{glm::floor((bounds.min - baker.Margin()) / baker.TileSize())};
    const glm::ivec3 last{glm::floor((bounds.max + baker.Margin()) / baker.TileSize())};
    for (int z = first.z; z <= last.z; ++z) {
        for (int x = first.x; x <= last.x; ++x) visit(std::pair{x, z});
    }
}

}  // namespace

std::vector<std::uint8_t> BakeNavMesh(std::span<const NavTriangle> triangles,
                                      const NavBakeSettings& settings) {
    const std::vector<NavTriangle> level = WithoutSteepFloors(triangles, settings.maxSlope);
    // The baker keeps a view of `level`, which must outlive it.
    const TileBaker baker{level, settings};

    // Being sorted by place, the tiles are written in an order that does not depend on that of the
    // triangles.
    std::map<std::pair<int, int>, TileBaker::Tile> tiles;
    for (const NavTriangle& triangle : level) {
        if (!triangle.walkable) continue;
        const Bounds bounds = BoundsOf(triangle);
        ForEachTileUnder(bounds, baker, [&](auto place) { tiles[place].floor.Include(bounds); });
    }
    for (const NavTriangle& triangle : level) {
        ForEachTileUnder(BoundsOf(triangle), baker, [&](auto place) {
            const auto tile = tiles.find(place);
            if (tile != tiles.end()) tile->second.triangles.push_back(triangle);
        });
    }

    NavMeshFile file{.tileSize = baker.TileSize()};
    for (auto& [place, tile] : tiles) {
        std::tie(tile.x, tile.z) = place;
        if (auto bytes = baker.Bake(tile); !bytes.empty()) file.tiles.push_back(std::move(bytes));
    }
    if (file.tiles.empty()) throw std::runtime_error("the level has no floor to stand on");
    return file.Write();
}

}  // namespace Engine
