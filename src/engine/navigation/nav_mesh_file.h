#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// What a baked navigation file holds: square tiles on a grid through the origin, each in Detour's
/// own layout.
struct NavMeshFile {
    using Bytes = std::vector<std::uint8_t>;

    float tileSize = 0;
    std::vector<Bytes> tiles;

    Bytes Write() const;
    /// Throws `std::runtime_error` if the bytes are cut short or changed: Detour trusts its tiles.
    static NavMeshFile Read(std::span<const std::uint8_t> bytes);
};

}  // namespace Engine
