/*
 * Builds one engine mesh from a glTF mesh, with a part and a material for each primitive of
 * triangles. ReadMesh goes through the primitives twice: ReadTriangles checks them and reads their
 * corners, which gives the exact sizes to reserve, and AppendPrimitive then converts the
 * attributes into the shared lists. The z axis is mirrored on the way, so positions, normals and
 * winding have to change together. CheckSize adds up what the file's meshes would make these
 * functions read, and throws when that is too much.
 */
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
    // The clamp keeps the index inside the table, and 0.5 makes the truncation round: 0.25 becomes
    // 1024.25 and picks entry 1024.
    const glm::ivec3 step{glm::clamp(Vec3{linear}, 0.0f, 1.0f) * float{Steps} + 0.5f};
    return {table[step.x], table[step.y], table[step.z], Color32::From({.a = linear.w}).a};
}

/// In double, since the area of a triangle with corners far apart overflows a float.
Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c) {
    const glm::dvec3 area =
        glm::cross(glm::dvec3{b} - glm::dvec3{a}, glm::dvec3{c} - glm::dvec3{a});
    // A triangle without area has no direction, and normalizing zero would give NaN.
    return glm::dot(area, area) > 0 ? Vec3{glm::normalize(area)} : Axis::Up;
}

std::vector<Vec4> ReadAttribute(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                                const char* name) {
    const auto found = primitive.attributes.find(name);
    return found != primitive.attributes.end() ? ReadVectors(file, found->second)
                                               : std::vector<Vec4>{};
}

/// The elements of an attribute, without reading them; 0 when the primitive lacks it.
std::size_t AttributeLength(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                            const char* name) {
    const auto found = primitive.attributes.find(name);
    return found != primitive.attributes.end()
               ? Entry(file.accessors, found->second, "accessor").count
               : 0;
}

/// Three corners a triangle, whatever the primitive's mode, wound for the mirrored space.
std::vector<std::uint32_t> ReadCorners(const tinygltf::Model& file,
                                       const tinygltf::Primitive& primitive,
                                       std::size_t vertexCount) {
    std::vector<std::uint32_t> order(primitive.indices == -1 ? vertexCount : 0);
    std::iota(order.begin(), order.end(), 0);
    if (primitive.indices != -1) order = ReadIndices(file, primitive.indices);
    // Later code indexes the attributes by corner without testing again.
    if (!order.empty() && std::ranges::max(order) >= vertexCount)
        throw std::runtime_error{"an index names no vertex"};

    const bool strip = primitive.mode == TINYGLTF_MODE_TRIANGLE_STRIP;
    const bool fan = primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN;
    std::vector<std::uint32_t> corners;
    corners.reserve(order.size());
    // Leftover indices that make no whole triangle are dropped: a list of 5 gives one.
    for (std::size_t i = 0; i + 2 < order.size(); i += strip || fan ? 1 : 3) {
        // Mirroring z turns a triangle over, so the last two corners trade places: 0 1 2 becomes 0
        // 2 1. In a strip every second triangle already runs the other way and keeps its order, so
        // 0 1 2 3 gives 0 2 1 and 1 2 3.
        const std::size_t swap = strip ? i % 2 : 0;
        corners.push_back(order[fan ? 0 : i]);
        corners.push_back(order[i + 2 - swap]);
        corners.push_back(order[i + 1 + swap]);
    }
    return corners;
}

/// A primitive of triangles, checked, with its corners read.
struct Triangles {
    const tinygltf::Primitive* primitive;
    std::vector<std::uint32_t> corners;
    /// Without normals a primitive is shaded flat, so its triangles share no vertices.
    bool flat;

    std::size_t VertexCount(std::size_t positions) const {
        return flat ? corners.size() : positions;
    }
};

Triangles ReadTriangles(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    const std::size_t positions = AttributeLength(file, primitive, "POSITION");
    // These must match the positions, since one index serves them all. A length of 0 passes, and
    // AppendPrimitive makes up for it.
    for (const char* name : {"NORMAL", "TEXCOORD_0", "COLOR_0"}) {
        if (const std::size_t length = AttributeLength(file, primitive, name);
            length != 0 && length != positions)
            throw std::runtime_error{"a primitive's attributes differ in length"};
    }
    return {&primitive, ReadCorners(file, primitive, positions),
            AttributeLength(file, primitive, "NORMAL") == 0};
}

/// One attribute at a time is read and converted, so that of a large model only one is held as
/// read at once; a flat primitive takes each corner's vertex.
void AppendPrimitive(const tinygltf::Model& file, const Triangles& triangles, MeshData& data) {
    const tinygltf::Primitive& primitive = *triangles.primitive;
    const std::vector<std::uint32_t>& corners = triangles.corners;
    // The part starts where the indices now end, so it must be noted before any are added.
    data.parts.push_back({static_cast<std::uint32_t>(data.indices.size()),
                          static_cast<std::uint32_t>(corners.size())});
    // Indices in the file count from the primitive's own first vertex; first moves them into the
    // shared lists.
    const std::size_t first = data.positions.size();
    const auto append = [&]<typename T>(std::vector<T>& list, const char* name, auto convert) {
        const std::vector<Vec4> read = ReadAttribute(file, primitive, name);
        const std::size_t count = triangles.VertexCount(read.size());
        for (std::size_t i = 0; i < count; ++i)
            list.push_back(convert(read[triangles.flat ? corners[i] : i]));
    };

    append(data.positions, "POSITION", Mirrored);
    const std::size_t added = data.positions.size() - first;
    if (triangles.flat) {
        for (std::size_t i = 0; i < added; ++i) {
            // i - i % 3 is the triangle's first corner, so vertices 3, 4 and 5 all get the normal
            // of that triangle.
            const Vec3* corner = &data.positions[first + i - i % 3];
            data.normals.push_back(FaceNormal(corner[0], corner[1], corner[2]));
        }
    } else {
        append(data.normals, "NORMAL", Mirrored);
    }
    if (AttributeLength(file, primitive, "COLOR_0") != 0) {
        append(data.colors, "COLOR_0", Encoded);
    } else {
        // Colours stay as long as the positions, so the next primitive's begin at the right
        // vertex.
        data.colors.resize(first + added, Color32{});
    }
    if (AttributeLength(file, primitive, "TEXCOORD_0") != 0) {
        // Earlier primitives may have had no UVs. If the first 4 vertices lack them, 4 zeros go in
        // before this primitive's own.
        data.uvs.resize(first, Vec2{0});
        // glTF puts v = 0 at the top of the picture; the flip puts it at the bottom.
        append(data.uvs, "TEXCOORD_0", [](Vec4 uv) { return Vec2{uv.x, 1 - uv.y}; });
    }
    // Flat vertices were laid down in corner order, so corner i is simply vertex first + i.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        data.indices.push_back(
            static_cast<std::uint32_t>(first + (triangles.flat ? i : corners[i])));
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
            // Points and lines have lower mode numbers and are skipped here just as in ReadMesh.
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
    std::vector<Triangles> primitives;
    std::size_t vertexCount = 0, indexCount = 0;
    bool textured = false;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        if (primitive.mode < TINYGLTF_MODE_TRIANGLES) continue;
        const Triangles& triangles = primitives.emplace_back(ReadTriangles(file, primitive));
        vertexCount += triangles.VertexCount(AttributeLength(file, primitive, "POSITION"));
        indexCount += triangles.corners.size();
        textured = textured || AttributeLength(file, primitive, "TEXCOORD_0") != 0;
        // Pushed once for each primitive kept, so materials and parts run in step. Subtracting the
        // start of the file's list turns the entry back into its index.
        node.materials.push_back(
            primitive.material == -1
                ? materials.back()
                : materials[&Entry(file.materials, primitive.material, "material") -
                            file.materials.data()]);
    }
    // Reserved once, since growing them would hold up to twice a large model's vertices.
    MeshData data;
    data.positions.reserve(vertexCount);
    data.normals.reserve(vertexCount);
    data.colors.reserve(vertexCount);
    if (textured) data.uvs.reserve(vertexCount);
    data.indices.reserve(indexCount);
    for (const Triangles& triangles : primitives) AppendPrimitive(file, triangles, data);

    // Covers primitives without UVs that came after the last one with them.
    if (!data.uvs.empty()) data.uvs.resize(data.positions.size(), Vec2{0});
    // A mesh without triangles leaves node.mesh as it was made, though materials may be listed.
    if (!data.indices.empty()) node.mesh = std::make_shared<const Mesh>(std::move(data));
    return node;
}

}  // namespace Engine::Gltf
