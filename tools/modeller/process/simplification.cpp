#include "modeller/process/simplification.h"

#include <array>

#include <meshoptimizer.h>

namespace Modeller {
namespace {

/// Errors are shares of each mesh's size: first what keeps the shape, then anything.
constexpr std::array<float, 3> Tolerances{0.01f, 0.05f, 1.0f};
constexpr int GentleTries = 4;
constexpr int MostTries = 10;

std::vector<std::uint32_t> Reduced(const Mesh& mesh, std::size_t triangles, float tolerance,
                                   bool sloppy) {
    std::vector<std::uint32_t> kept(mesh.indices.size());
    const auto* positions = &mesh.vertices.front().position.x;
    const std::size_t count =
        sloppy ? meshopt_simplifySloppy(kept.data(), mesh.indices.data(), mesh.indices.size(),
                                        positions, mesh.vertices.size(), sizeof(Vertex),
                                        triangles * 3, tolerance, nullptr)
               : meshopt_simplify(kept.data(), mesh.indices.data(), mesh.indices.size(), positions,
                                  mesh.vertices.size(), sizeof(Vertex), triangles * 3, tolerance, 0,
                                  nullptr);
    kept.resize(count);
    return kept;
}

/// The mesh cut down toward `triangles`, trying gentler ways first.
std::vector<std::uint32_t> ReducedToward(const Mesh& mesh, std::size_t triangles, bool sloppy) {
    std::vector<std::uint32_t> best = mesh.indices;
    for (const float tolerance : Tolerances) {
        best = Reduced(mesh, triangles, tolerance, sloppy);
        if (best.size() <= triangles * 3) break;
    }
    return best;
}

}  // namespace

Model Simplified(Model model, std::size_t budget) {
    const Model original = model;
    const std::size_t total = original.TriangleCount();
    if (total <= budget) return model;

    // A small solid cannot lose its share, so the others are asked for more until all fit.
    const double firstShare = static_cast<double>(budget) / static_cast<double>(total);
    double share = firstShare;
    for (int attempt = 0; attempt < MostTries; ++attempt) {
        const bool sloppy = attempt >= GentleTries;
        // What the gentle ways fell short by says nothing of the sloppy way, which would
        // otherwise start from a share so small that every solid vanished.
        if (attempt == GentleTries) share = firstShare;
        for (std::size_t m = 0; m < model.meshes.size(); ++m) {
            const Mesh& source = original.meshes[m];
            if (source.TriangleCount() == 0) continue;
            const auto wanted =
                static_cast<std::size_t>(static_cast<double>(source.TriangleCount()) * share);
            Mesh& mesh = model.meshes[m];
            mesh.indices = ReducedToward(source, wanted, sloppy);
            mesh.vertices = source.vertices;
            mesh.DropUnusedVertices();
        }
        const std::size_t reached = model.TriangleCount();
        if (reached <= budget) break;
        share *= static_cast<double>(budget) / static_cast<double>(reached);
    }
    std::erase_if(model.meshes, [](const Mesh& mesh) { return mesh.indices.empty(); });
    return model;
}

void Weld(Mesh& mesh) {
    const std::vector<std::uint32_t> first = FirstAtSamePosition(mesh.vertices);
    for (std::uint32_t& index : mesh.indices) index = first[index];
    mesh.DropUnusedVertices();
}

}  // namespace Modeller
