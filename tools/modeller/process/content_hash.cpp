/*
 * Reduces a model to 64 bits by feeding its meshes and nodes through FNV-1a, after a method name
 * and the triangle and draw budgets, so that a budget counts as much as the model does. Counts go
 * in before lists, so that items cannot slide from one list into the next. The order of meshes,
 * vertices and nodes matters as well.
 */
#include <bit>
#include <string_view>

#include "modeller/process/copies.h"

namespace Modeller {
namespace {

/// Raise whenever the copies or the pictures come out differently from the same model.
constexpr std::string_view Method = "copies 1, pictures 1";

/// FNV-1a over 64 bits: fixed by its definition, unlike std::hash.
class Hasher {
public:
    // The length goes first, or "ab" then "c" would hash like "a" then "bc".
    void Add(std::string_view bytes) {
        Add(bytes.size());
        for (const char byte : bytes) Byte(static_cast<std::uint8_t>(byte));
    }
    void Add(std::uint64_t value) {
        // Low byte first by shifting, so the machine's byte order plays no part.
        for (int shift = 0; shift < 64; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
    }
    // Minus zero is zero.
    void Add(float value) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(value + 0.0f)}); }
    void Add(Vec3 value) {
        for (int i = 0; i < 3; ++i) Add(value[i]);
    }
    void Add(Vec4 value) {
        for (int i = 0; i < 4; ++i) Add(value[i]);
    }
    std::uint64_t Value() const { return state; }

private:
    std::uint64_t state = 14695981039346656037ULL;

    void Byte(std::uint8_t byte) { state = (state ^ byte) * 1099511628211ULL; }
};

}  // namespace

std::uint64_t ContentHash(const Model& model) {
    Hasher hasher;
    hasher.Add(Method);
    for (const std::size_t budget :
         {FullSizeTriangles, RoomTriangles, TableTriangles, TableDraws, CollisionTriangles})
        hasher.Add(std::uint64_t{budget});

    hasher.Add(std::uint64_t{model.meshes.size()});
    for (const Mesh& mesh : model.meshes) {
        hasher.Add(mesh.node);
        // The lowest bit is the solid mark: roles 2 with solid colour give 5.
        hasher.Add(std::uint64_t{mesh.roles} << 1 | (mesh.solidColor ? 1 : 0));
        hasher.Add(std::uint64_t{mesh.vertices.size()});
        for (const Vertex& vertex : mesh.vertices) {
            hasher.Add(vertex.position);
            hasher.Add(vertex.normal);
            hasher.Add(vertex.color);
            hasher.Add(std::uint64_t{static_cast<std::uint8_t>(vertex.shading)});
        }
        hasher.Add(std::uint64_t{mesh.indices.size()});
        for (const std::uint32_t index : mesh.indices) hasher.Add(std::uint64_t{index});
    }
    hasher.Add(std::uint64_t{model.nodes.size()});
    for (const Node& node : model.nodes) {
        hasher.Add(node.name);
        hasher.Add(node.parent);
        hasher.Add(node.pose.position);
        // A quaternion and its negation turn alike but are fed in as different numbers.
        hasher.Add(Vec4{node.pose.rotation.x, node.pose.rotation.y, node.pose.rotation.z,
                        node.pose.rotation.w});
        hasher.Add(std::uint64_t{node.moving ? 1U : 0U});
    }
    return hasher.Value();
}

}  // namespace Modeller
