#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/math/pose.h"
#include "engine/render/mesh.h"

namespace Engine {

/// An oval cross-section, in the x-y plane of its pose. The tube runs along the pose's +z.
struct TubeSection {
    Pose pose;
    Vec2 radii{0};
    float squareness = 0;  ///< 0 is an ellipse, 1 nearly a rectangle.
};

/// Smooth tubes with domed ends in one mesh: fingers, a palm, a controller's handle.
class TubeMesh {
public:
    /// `domes` is how far the first and the last end bulge out. It takes two sections or more.
    void Add(std::span<const TubeSection> sections, Vec2 domes, Color color);

    /// Starts again and keeps the memory, so laying the same tubes anew does not allocate.
    void Clear();

    const MeshData& Data() const { return data; }

private:
    void AddRing(const TubeSection& section);
    void AddDome(const TubeSection& end, float bulge);
    void JoinRings(std::size_t firstVertex);

    MeshData data;
};

}  // namespace Engine
