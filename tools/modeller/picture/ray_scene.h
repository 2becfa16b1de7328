#pragma once

#include <optional>

#include "modeller/model/mesh.h"

struct RTCSceneTy;

namespace Modeller {

/// The triangles of some meshes, ready for rays from any number of threads at once.
class RayScene {
public:
    struct Hit {
        float distance = 0;
        std::size_t mesh = 0;      ///< Index into Meshes().
        std::size_t triangle = 0;  ///< Its first index is 3 * triangle.
        float u = 0;               ///< Barycentric weights of the second and third corner.
        float v = 0;
    };

    /// Copies the meshes, so that they may go once this is made.
    explicit RayScene(std::vector<Mesh> meshes);
    ~RayScene();
    RayScene(const RayScene&) = delete;
    RayScene& operator=(const RayScene&) = delete;

    /// The nearest triangle along `direction` (unit length) between `near` and `far`.
    std::optional<Hit> Intersect(Vec3 origin, Vec3 direction, float near, float far) const;
    /// Whether anything lies along `direction` between `near` and `far`.
    bool Occluded(Vec3 origin, Vec3 direction, float near, float far) const;

    const std::vector<Mesh>& Meshes() const { return meshes; }
    /// The size of the box around every triangle.
    float Diagonal() const { return diagonal; }

private:
    std::vector<Mesh> meshes;
    float diagonal = 0;
    RTCSceneTy* handle = nullptr;
};

}  // namespace Modeller
