#pragma once

#include "engine/math/geometry.h"
#include "engine/navigation/nav_mesh_baker.h"
#include "engine/navigation/nav_mesh_file.h"

namespace Engine {

/// Bakes the square tiles of one level, each by itself.
class TileBaker {
public:
    struct Tile {
        int x = 0, z = 0;
        Bounds floor;                        ///< Around the walkable triangles that reach it.
        std::vector<NavTriangle> triangles;  ///< All that reach it, at any height.
    };

    /// `walkable` must already be cleared on triangles that are too steep.
    TileBaker(std::span<const NavTriangle> level, const NavBakeSettings& settings)
        : level(level), settings(settings) {}

    float TileSize() const { return Cells * settings.cellSize; }
    /// How far beyond its edge a tile must see for it to join its neighbours.
    float Margin() const { return static_cast<float>(BorderCells()) * settings.cellSize; }

    /// Empty when the tile has nowhere to stand.
    NavMeshFile::Bytes Bake(const Tile& tile) const;

private:
    static constexpr int Cells = 128;
    struct Work;

    int RadiusCells() const;
    int BorderCells() const { return RadiusCells() + 3; }
    void FindFloor(const Tile& tile, Work& work) const;
    void Outline(Work& work) const;
    bool KeepOpenFloor(const Tile& tile, Work& work) const;
    NavMeshFile::Bytes Pack(const Tile& tile, Work& work) const;

    std::span<const NavTriangle> level;
    NavBakeSettings settings;
};

}  // namespace Engine
