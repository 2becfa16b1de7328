#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/vector.h"

namespace Engine {

enum class NavPathStatus {
    Complete,
    Partial,  ///< The goal is on the mesh but cannot be reached; the path ends as near as it can.
    Invalid,  ///< An end is not on the mesh.
};

/// A path that is kept and filled again does not allocate.
struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vec3> corners;  ///< From the start to the end, both included.

    float Length() const;
};

/// The floor that can be walked on, in world space. It needs no world; one thread at a time may
/// query it.
class NavMesh final : public Asset {
public:
    /// A path's end counts as on the mesh when it is this near, in metres.
    static constexpr float PathReach = 2;

    /// Takes what `BakeNavMesh` made; throws `std::runtime_error` for anything else.
    explicit NavMesh(std::span<const std::uint8_t> baked);
    ~NavMesh() override;
    static std::shared_ptr<NavMesh> Decode(const std::filesystem::path& file);

    /// The point of the mesh nearest to `point`, if it is within `radius`.
    std::optional<Vec3> SamplePosition(Vec3 point, float radius) const;

    NavPathStatus CalculatePath(Vec3 from, Vec3 to, NavPath& path) const;

    /// Where a short step from a point of the mesh ends, sliding along edges and following slopes.
    Vec3 Slide(Vec3 from, Vec3 to) const;

private:
    struct Detour;
    std::unique_ptr<Detour> detour;
};

}  // namespace Engine
