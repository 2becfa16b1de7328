#pragma once

#include <gtest/gtest.h>

#include "modeller/model/model.h"

namespace Testing {

/// Sum of the area vectors: zero for a closed surface, whichever way it faces. Summed in double,
/// since a float sum over thousands of faces metres from the origin drifts as far as a gap.
inline Modeller::Vec3 OpenArea(const Modeller::Mesh& mesh) {
    glm::dvec3 sum{0};
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) sum += glm::dvec3(mesh.AreaVector(t));
    return Modeller::Vec3(sum);
}

/// The enclosed volume, positive when the faces point out.
inline float Volume(const Modeller::Mesh& mesh) {
    double volume = 0;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const auto& v = mesh.vertices;
        const auto& i = mesh.indices;
        volume +=
            glm::dot(v[i[t]].position, glm::cross(v[i[t + 1]].position, v[i[t + 2]].position));
    }
    return static_cast<float>(volume / 6);
}

inline float Volume(const Modeller::Model& model) {
    float volume = 0;
    for (const Modeller::Mesh& mesh : model.meshes) volume += Volume(mesh);
    return volume;
}

/// Every mesh is closed, and each vertex normal leans the way its triangle faces.
inline void ExpectClosedAndOutward(const Modeller::Model& model, const char* what) {
    for (const Modeller::Mesh& mesh : model.meshes) {
        // A gap, or one triangle turned round, leaves area over; rounding leaves next to none.
        float area = 0;
        for (std::size_t t = 0; t < mesh.indices.size(); t += 3)
            area += glm::length(mesh.AreaVector(t));
        EXPECT_LT(glm::length(OpenArea(mesh)), area * 1e-6f) << what << ": the surface has a gap";
        std::size_t inward = 0;
        for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
            for (std::size_t k = 0; k < 3; ++k) {
                if (glm::dot(mesh.vertices[mesh.indices[t + k]].normal, mesh.AreaVector(t)) < 0)
                    ++inward;
            }
        }
        EXPECT_EQ(inward, 0u) << what << ": normals against their faces";
    }
    EXPECT_GT(Volume(model), 0.0f) << what << ": the faces point in";
}

}  // namespace Testing
