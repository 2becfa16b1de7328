#include <array>
#include <numeric>

#include "engine/render/gltf/reading.h"

namespace Engine::Gltf {
namespace {

constexpr std::array ReadAttributes{"POSITION", "NORMAL", "TEXCOORD_0", "COLOR_0"};

Vec3 Mirrored(Vec4 vector) { return {vector.x, vector.y, -vector.z}; }

// Through a table, because a large model has a million of these to convert.
Color32 Encoded(Vec4 linear) {
    constexpr int Steps = 4095;
    static const auto table = [] {
        std::array<std::uint8_t, Steps + 1> bytes{};
        for (int i = 0; i <= Steps; ++i)
            bytes[i] = Color32::From(FromLinear(Vec4{static_cast<float>(i) / Steps})).r;
        return bytes;
    }();
    const glm::ivec3 step{glm::clamp(Vec3{linear}, 0.0f, 1.0f) * float{Steps} + 0.5f};
    return {table[step.x], table[step.y], table[step.z], Color32::From({.a = linear.w}).a};
}

/// In double, since the area of a triangle with corners far apart overflows a float.
Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c) {
    const glm::dvec3 area =
        glm::cross(glm::dvec3{b} - glm::dvec3{a}, glm::dvec3{c} - glm::dvec3{a});
    return glm::dot(area, area) > 0 ? Vec3{glm::normalize(area)} : Axis::Up;
}

std::vector<Vec4> ReadAttribute(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                                const std::string& name) {
    const auto found = primitive.attributes.find(name);
    return found != primitive.attributes.end() ? ReadVectors(file, found->second)
                                               : std::vector<Vec4>{};
}

/// Three corners a triangle, whatever the primitive's mode, wound for the mirrored space.
std::vector<std::uint32_t> ReadTriangles(const tinygltf::Model& file,
                                         const tinygltf::Primitive& primitive,
                                         std::size_t vertexCount) {
    std::vector<std::uint32_t> order(primitive.indices == -1 ? vertexCount : 0);
    std::iota(order.begin(), order.end(), 0);
    if (primitive.indices != -1) order = ReadIndices(file, primitive.indices);
    if (!order.empty() && std::ranges::max(order) >= vertexCount)
        throw std::runtime_error{"an index names no vertex"};

    const bool strip = primitive.mode == TINYGLTF_MODE_TRIANGLE_STRIP;
    const bool fan = primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN;
    std::vector<std::uint32_t> corners;
    corners.reserve(order.size());
    for (std::size_t i = 0; i + 2 < order.size(); i += strip || fan ? 1 : 3) {
        const std::size_t swap = strip ? i % 2 : 0;
        corners.push_back(order[fan ? 0 : i]);
        corners.push_back(order[i + 2 - swap]);
        corners.push_back(order[i + 1 + swap]);
    }
    return corners;
}

void AppendPrimitive(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                     MeshData& data) {
    const std::vector<Vec4> positions = ReadAttribute(file, primitive, "POSITION");
    const std::vector<Vec4> normals = ReadAttribute(file, primitive, "NORMAL");
    const std::vector<Vec4> uvs = ReadAttribute(file, primitive, "TEXCOORD_0");
    const std::vector<Vec4> colors = ReadAttribute(file, primitive, "COLOR_0");
    for (const std::size_t length : {normals.size(), uvs.size(), colors.size()}) {
        if (length != 0 && length != positions.size())
            throw std::runtime_error{"a primitive's attributes differ in length"};
    }
    const std::vector<std::uint32_t> corners = ReadTriangles(file, primitive, positions.size());
    data.parts.push_back({static_cast<std::uint32_t>(data.indices.size()),
                          static_cast<std::uint32_t>(corners.size())});

    const auto first = static_cast<std::uint32_t>(data.positions.size());
    if (!uvs.empty()) data.uvs.resize(first, Vec2{0});
    const auto addVertex = [&](std::size_t vertex, Vec3 normal) {
        data.positions.push_back(Mirrored(positions[vertex]));
        data.normals.push_back(normal);
        data.colors.push_back(colors.empty() ? Color32{} : Encoded(colors[vertex]));
        if (!uvs.empty()) data.uvs.emplace_back(uvs[vertex].x, 1 - uvs[vertex].y);
    };
    if (!normals.empty()) {
        for (std::size_t i = 0; i < positions.size(); ++i) addVertex(i, Mirrored(normals[i]));
        for (const std::uint32_t corner : corners) data.indices.push_back(first + corner);
        return;
    }
    // Without normals a primitive is shaded flat, so its triangles share no vertices.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto corner = [&](std::size_t n) {
            return Mirrored(positions[corners[i - i % 3 + n]]);
        };
        addVertex(corners[i], FaceNormal(corner(0), corner(1), corner(2)));
        data.indices.push_back(first + static_cast<std::uint32_t>(i));
    }
}

}  // namespace

void CheckSize(const tinygltf::Model& file) {
    std::size_t elements = 0;
    const auto add = [&](int accessor) {
        // Each count is capped first, so that the sum cannot wrap.
        elements += std::min(Entry(file.accessors, accessor, "accessor").count, MostElements + 1);
        if (elements > MostElements) throw std::runtime_error{"it is too large to read"};
    };
    for (const tinygltf::Mesh& mesh : file.meshes) {
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            if (primitive.mode < TINYGLTF_MODE_TRIANGLES) continue;
            for (const char* name : ReadAttributes) {
                if (const auto found = primitive.attributes.find(name);
                    found != primitive.attributes.end())
                    add(found->second);
            }
            if (primitive.indices != -1) add(primitive.indices);
        }
    }
}

Model::Node ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& mesh,
                     const std::vector<std::shared_ptr<Material>>& materials) {
    Model::Node node;
    MeshData data;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        if (primitive.mode < TINYGLTF_MODE_TRIANGLES) continue;
        AppendPrimitive(file, primitive, data);
        node.materials.push_back(
            primitive.material == -1
                ? materials.back()
                : materials[&Entry(file.materials, primitive.material, "material") -
                            file.materials.data()]);
    }
    if (!data.uvs.empty()) data.uvs.resize(data.positions.size(), Vec2{0});
    if (!data.indices.empty()) node.mesh = std::make_shared<const Mesh>(std::move(data));
    return node;
}

}  // namespace Engine::Gltf
