/*
 * Writes a model as binary glTF and reads one back. Writer builds the tinygltf model from the root
 * down: each node gets its meshes as unnamed child nodes, then its named children. Roles, the
 * moving mark and the solid mark travel as extras, the shading class as the material's name.
 * ReadGlb takes geometry and materials from the engine's decoder and the extras from a second
 * parse of the same file, and pairs the two by position, which holds only while Walk visits nodes
 * in the decoder's order.
 */
#include "modeller/process/glb.h"

#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/gltf/reading.h"
#include "engine/render/texture.h"

// glTF is right-handed: at this boundary z changes sign, and with it each triangle's winding and
// the sense of each turn.
namespace Modeller {
namespace {

/// Extras keys for the roles, in the order of their bits.
constexpr std::array RoleKeys{"walkable", "surroundings", "detail", "no_collision", "table_only"};
constexpr const char* MovingKey = "moving";
constexpr const char* SolidKey = "solid_color";
// Indexed by the value of Shading, in writing and in reading, so the order must follow that
// enumeration.
constexpr std::array ShadingNames{"matte", "paint", "metal", "glow", "glass"};

Vec3 Flipped(Vec3 v) { return {v.x, v.y, -v.z}; }

void SetPose(tinygltf::Node& node, const Pose& pose) {
    const Vec3 p = Flipped(pose.position);
    node.translation = {p.x, p.y, p.z};
    const Quat r = glm::normalize(pose.rotation);
    // A mirror in z keeps turns about z and reverses those about x and y: a quarter turn that
    // carried +z to +x must now carry -z to +x, which is the opposite turn about y.
    node.rotation = {-r.x, -r.y, r.z, r.w};
}

class Writer {
public:
    explicit Writer(const Model& model) : model(model) {
        file.asset.version = "2.0";
        file.asset.generator = "orvanta-model";
        file.buffers.emplace_back();
        // tinygltf writes an empty object as null, which no reader takes: a name keeps it.
        file.scenes.emplace_back().name = "model";
        file.defaultScene = 0;
    }

    // Moves the file out, so it can be called only on a Writer that is given up. Nodes with a
    // known parent are left to AddNode, which reaches them from that parent.
    tinygltf::Model Write() && {
        for (const int part : Parts("", Pose{})) file.scenes[0].nodes.push_back(part);
        for (const Node& node : model.nodes) {
            if (!Known(node.parent)) file.scenes[0].nodes.push_back(AddNode(node, Pose{}));
        }
        // A file without geometry may have no buffer, for an empty one is not valid.
        if (file.buffers[0].data.empty()) file.buffers.clear();
        return std::move(file);
    }

private:
    /// A name that is empty or names no node stands for the root.
    bool Known(const std::string& node) const { return !node.empty() && model.Find(node); }

    // Poses are in the model's space but glTF wants them relative to the parent: with no turns, a
    // parent at x = 2 and a child at x = 5 give 3. Returns the node's index in the file.
    int AddNode(const Node& node, const Pose& parentPose) {
        const Pose local = parentPose.Inverse() * node.pose;
        const auto index = file.nodes.size();
        tinygltf::Node written;
        written.name = node.name;
        SetPose(written, local);
        if (node.moving) {
            written.extras =
                tinygltf::Value{tinygltf::Value::Object{{MovingKey, tinygltf::Value{true}}}};
        }
        // The node goes in before its children and is reached by index afterwards, since the calls
        // below can grow the vector and would leave a reference dangling.
        file.nodes.push_back(std::move(written));
        std::vector<int> children = Parts(node.name, node.pose);
        for (const Node& child : model.nodes) {
            if (child.parent == node.name) children.push_back(AddNode(child, node.pose));
        }
        file.nodes[index].children = std::move(children);
        return static_cast<int>(index);
    }

    /// Unnamed nodes for the meshes that a node carries, one for each set of roles. The vertices
    /// are in the model's space, so each undoes its parent's pose.
    std::vector<int> Parts(const std::string& node, const Pose& parentPose) {
        // An ordered map, so the parts come out in the same order on every run.
        std::map<std::pair<Roles, bool>, std::vector<const Mesh*>> groups;
        for (const Mesh& mesh : model.meshes) {
            const bool carried = Known(node) ? mesh.node == node : !Known(mesh.node);
            if (carried && !mesh.indices.empty())
                groups[{mesh.roles, mesh.solidColor}].push_back(&mesh);
        }
        std::vector<int> parts;
        const Pose undo = parentPose.Inverse();
        for (const auto& [key, meshes] : groups) {
            tinygltf::Node part;
            part.mesh = AddMesh(meshes);
            SetPose(part, undo);
            tinygltf::Value::Object extras;
            // Only bits that have a key are written, so a role needs an entry in RoleKeys to
            // survive the file.
            for (std::size_t bit = 0; bit < RoleKeys.size(); ++bit) {
                if ((key.first & (1u << bit)) != 0) extras[RoleKeys[bit]] = tinygltf::Value{true};
            }
            if (key.second) extras[SolidKey] = tinygltf::Value{true};
            if (!extras.empty()) part.extras = tinygltf::Value{std::move(extras)};
            parts.push_back(static_cast<int>(file.nodes.size()));
            file.nodes.push_back(std::move(part));
        }
        return parts;
    }

    int AddMesh(const std::vector<const Mesh*>& meshes) {
        tinygltf::Mesh written;
        for (const Mesh* mesh : meshes) {
            // One primitive for each shading class, as the class of a triangle's first corner.
            std::map<Shading, std::vector<std::uint32_t>> byShading;
            for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
                auto& corners = byShading[mesh->vertices[mesh->indices[t]].shading];
                corners.insert(corners.end(),
                               {mesh->indices[t], mesh->indices[t + 2], mesh->indices[t + 1]});
            }
            for (const auto& [shading, corners] : byShading)
                written.primitives.push_back(AddPrimitive(*mesh, shading, corners));
        }
        file.meshes.push_back(std::move(written));
        return static_cast<int>(file.meshes.size() - 1);
    }

    // Writes all the mesh's vertices, not only those this class uses, so the corners keep their
    // numbers. A mesh with two classes therefore stores its vertices twice.
    tinygltf::Primitive AddPrimitive(const Mesh& mesh, Shading shading,
                                     const std::vector<std::uint32_t>& corners) {
        std::vector<Vec3> positions, normals;
        std::vector<Vec4> colors;
        for (const Vertex& v : mesh.vertices) {
            positions.push_back(Flipped(v.position));
            normals.push_back(Flipped(v.normal));
            colors.push_back(v.color);
        }
        Bounds extent;
        // Taken from the flipped positions, because glTF requires the bounds of POSITION and they
        // must match the data as written.
        for (const Vec3 p : positions) extent.Include(p);
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = MaterialFor(shading);
        primitive.attributes["POSITION"] = AddAccessor(positions, TINYGLTF_TYPE_VEC3, &extent);
        primitive.attributes["NORMAL"] = AddAccessor(normals, TINYGLTF_TYPE_VEC3);
        primitive.attributes["COLOR_0"] = AddAccessor(colors, TINYGLTF_TYPE_VEC4);
        primitive.indices = AddAccessor(corners, TINYGLTF_TYPE_SCALAR);
        return primitive;
    }

    // `T` must be tightly packed and fit `type`: 32-bit indices for SCALAR, floats for the
    // vectors. Returns the accessor's index.
    template <typename T>
    int AddAccessor(const std::vector<T>& values, int type, const Bounds* extent = nullptr) {
        std::vector<unsigned char>& bytes = file.buffers[0].data;
        // glTF wants an accessor aligned to its component, 4 bytes here: 10 bytes in the buffer
        // become 12. The offset is read after this padding and before room is made for the values.
        bytes.resize((bytes.size() + 3) / 4 * 4);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = bytes.size();
        view.byteLength = values.size() * sizeof(T);
        view.target = type == TINYGLTF_TYPE_SCALAR ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER
                                                   : TINYGLTF_TARGET_ARRAY_BUFFER;
        bytes.resize(bytes.size() + view.byteLength);
        std::memcpy(bytes.data() + view.byteOffset, values.data(), view.byteLength);
        file.bufferViews.push_back(view);

        tinygltf::Accessor accessor;
        accessor.bufferView = static_cast<int>(file.bufferViews.size() - 1);
        accessor.componentType = type == TINYGLTF_TYPE_SCALAR ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT
                                                              : TINYGLTF_COMPONENT_TYPE_FLOAT;
        accessor.count = values.size();
        accessor.type = type;
        if (extent) {
            accessor.minValues = {extent->min.x, extent->min.y, extent->min.z};
            accessor.maxValues = {extent->max.x, extent->max.y, extent->max.z};
        }
        file.accessors.push_back(accessor);
        return static_cast<int>(file.accessors.size() - 1);
    }

    // One material for each shading class in the whole file, made on first use and then found in
    // `materials`.
    int MaterialFor(Shading shading) {
        if (const auto found = materials.find(shading); found != materials.end())
            return found->second;
        tinygltf::Material material;
        material.name = ShadingNames[static_cast<std::size_t>(shading)];
        auto& pbr = material.pbrMetallicRoughness;
        // glTF takes a missing metallic factor as 1, so it is cleared first and raised again for
        // metal.
        pbr.metallicFactor = 0;
        switch (shading) {
        case Shading::Matte: pbr.roughnessFactor = 0.9; break;
        case Shading::Paint: pbr.roughnessFactor = 0.5; break;
        case Shading::Metal:
            pbr.metallicFactor = 1;
            pbr.roughnessFactor = 0.35;
            break;
        case Shading::Glow:
            material.extensions["KHR_materials_unlit"] = tinygltf::Value{tinygltf::Value::Object{}};
            if (std::ranges::find(file.extensionsUsed, "KHR_materials_unlit") ==
                file.extensionsUsed.end())
                file.extensionsUsed.emplace_back("KHR_materials_unlit");
            break;
        case Shading::Glass:
            pbr.roughnessFactor = 0.1;
            // Without BLEND a reader ignores the alpha of the vertex colours.
            material.alphaMode = "BLEND";
            break;
        }
        file.materials.push_back(std::move(material));
        return materials[shading] = static_cast<int>(file.materials.size() - 1);
    }

    const Model& model;
    tinygltf::Model file;
    std::map<Shading, int> materials;
};

// Anything but a plain true counts as false: a missing key, extras that are no object, or a number
// 1.
bool Flag(const tinygltf::Value& extras, const char* key) {
    return extras.IsObject() && extras.Has(key) && extras.Get(key).IsBool() &&
           extras.Get(key).Get<bool>();
}

// A name that Writer uses decides at once. Other materials are judged by their properties, in this
// order: an unlit blended one is Glow, and one with metallic 0.5 and roughness 0.7 is Paint, as
// metal starts above 0.5 and matte at 0.8.
Shading ShadingOf(const Engine::Material& material) {
    for (std::size_t i = 0; i < ShadingNames.size(); ++i) {
        if (material.name == ShadingNames[i]) return static_cast<Shading>(i);
    }
    constexpr float MetalAbove = 0.5f, MatteFrom = 0.8f;
    if (material.shader == Engine::Shader::Unlit) return Shading::Glow;
    if (material.alphaMode == Engine::AlphaMode::Blend) return Shading::Glass;
    if (material.metallic > MetalAbove) return Shading::Metal;
    return material.roughness >= MatteFrom ? Shading::Matte : Shading::Paint;
}

Vec4 Linear(Engine::Color32 color) {
    return Engine::Color::FromBytes(color.r, color.g, color.b, color.a).Linear();
}

/// The texel at a point of the picture, tiled or held at its edge as the texture asks.
Vec4 TexelAt(const Engine::Texture& texture, Vec2 uv) {
    const auto size = texture.Size();
    const auto pick = [&](float coordinate, int length) {
        if (length <= 0) return 0;
        // A repeating coordinate of -0.25 becomes 0.75, texel 3 of 4. A clamped 1 would land one
        // past the end, which the minimum below prevents.
        const float wrapped =
            texture.repeats ? coordinate - std::floor(coordinate) : Engine::Clamp01(coordinate);
        return std::min(static_cast<int>(wrapped * static_cast<float>(length)), length - 1);
    };
    return Linear(texture.PixelAt(pick(uv.x, size.x), pick(uv.y, size.y)));
}

/// The node indices of the file in the order in which the engine reads them.
void Walk(const tinygltf::Model& file, int index, std::vector<int>& order) {
    // Parents come before their children, which ReadGlb needs when it takes over a parent's owner
    // and roles.
    order.push_back(index);
    for (const int child : file.nodes[static_cast<std::size_t>(index)].children)
        Walk(file, child, order);
}

}  // namespace

void WriteGlb(const Model& model, const std::filesystem::path& file) {
    tinygltf::Model written = Writer{model}.Write();
    // tinygltf reports success even where it cannot open the file, so the stream is ours.
    std::ofstream out{file, std::ios::binary};
    tinygltf::TinyGLTF writer;
    // The flush brings out errors that buffering could hide until the stream closes, such as a
    // full disk.
    if (!out || !writer.WriteGltfSceneToStream(&written, out, false, true) || !out.flush())
        throw std::runtime_error{"cannot write " + file.string()};
}

// Throws std::runtime_error with the path in front for a file that cannot be decoded or parsed.
// Each part of a mesh that has indices becomes a Mesh of its own, with its vertices moved into the
// model's space.
Model ReadGlb(const std::filesystem::path& path) {
    std::shared_ptr<Engine::Model> read;
    tinygltf::Model file;
    try {
        read = Engine::Model::Decode(path);
        file = Engine::Gltf::Parse(path);
    } catch (const std::exception& e) {
        throw std::runtime_error{path.string() + ": " + e.what()};
    }
    std::vector<int> order;
    // A file that names no default scene has -1 here and gives its first.
    for (const int root :
         file.scenes[static_cast<std::size_t>(std::max(file.defaultScene, 0))].nodes)
        Walk(file, root, order);

    Model model;
    const std::vector<Mat4> matrices = read->NodeMatrices();
    std::vector<std::string> owners(read->nodes.size());
    std::vector<Roles> roles(read->nodes.size(), 0);
    std::vector<bool> solid(read->nodes.size(), false);
    for (std::size_t i = 0; i < read->nodes.size(); ++i) {
        const Engine::Model::Node& node = read->nodes[i];
        const tinygltf::Value& extras = file.nodes[static_cast<std::size_t>(order[i])].extras;
        const auto parent = static_cast<std::size_t>(node.parent);
        const bool root = node.parent == Engine::Model::NoParent;
        // A node takes over its parent's owner, roles and solid mark, so the unnamed parts that
        // Writer makes get back the name of the node that carries them. The moving mark is not
        // inherited.
        owners[i] = root ? "" : owners[parent];
        roles[i] = root ? 0 : roles[parent];
        solid[i] = (!root && solid[parent]) || Flag(extras, SolidKey);
        for (std::size_t bit = 0; bit < RoleKeys.size(); ++bit) {
            if (Flag(extras, RoleKeys[bit])) roles[i] |= 1u << bit;
        }
        const Mat4& matrix = matrices[i];
        if (!node.name.empty()) {
            std::string name = node.name;
            // Names must be unique, since meshes and children refer to nodes by name: a second
            // "arm" becomes "arm_2".
            for (int n = 2; model.Find(name); ++n) name = node.name + "_" + std::to_string(n);
            glm::mat3 axes{matrix};
            // A unit quaternion holds neither scale nor mirroring, so both are taken out of the
            // axes. The vertices still get them, through the full matrix.
            for (int a = 0; a < 3; ++a) axes[a] = Engine::Normalized(axes[a]);
            if (glm::determinant(axes) < 0) axes[0] = -axes[0];
            model.nodes.push_back({name,
                                   owners[i],
                                   {Vec3{matrix[3]}, glm::normalize(glm::quat_cast(axes))},
                                   Flag(extras, MovingKey)});
            // Only now, for the node just added needed its ancestor's name as parent.
            owners[i] = name;
        }
        if (!node.mesh) continue;
        const Engine::MeshData& data = node.mesh->Data();
        // The inverse transpose keeps normals square to their faces when the scale is uneven.
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3{matrix});
        const bool mirrored = glm::determinant(glm::mat3{matrix}) < 0;
        for (std::size_t p = 0; p < data.parts.size(); ++p) {
            const Engine::Material& material = *node.materials[p];
            const Shading shading = ShadingOf(material);
            Mesh mesh;
            mesh.node = owners[i];
            mesh.roles = roles[i];
            mesh.solidColor = solid[i];
            std::map<std::uint32_t, std::uint32_t> local;
            const auto& part = data.parts[p];
            for (std::uint32_t k = part.firstIndex; k < part.firstIndex + part.indexCount; ++k) {
                const std::uint32_t source = data.indices[k];
                // The size before adding is the index the new vertex will get, so source indices
                // 7, 9, 7 become 0, 1, 0 and only vertices in use are copied.
                const auto [found, added] = local.try_emplace(source, mesh.vertices.size());
                if (added) {
                    // Material, vertex and texture colours multiply as linear values, so each is
                    // converted first.
                    Vec4 color = material.color.Linear();
                    if (!data.colors.empty()) color *= Linear(data.colors[source]);
                    if (material.baseMap && !data.uvs.empty())
                        color *= TexelAt(*material.baseMap, data.uvs[source]);
                    mesh.vertices.push_back(
                        {Engine::MultiplyPoint(matrix, data.positions[source]),
                         Engine::Normalized(normalMatrix * data.normals[source]), color, shading});
                }
                mesh.indices.push_back(found->second);
            }
            if (mirrored) {
                // A mirroring matrix reverses the winding, so swapping two corners restores it.
                for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
                    std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
            }
            if (!mesh.indices.empty()) model.meshes.push_back(std::move(mesh));
        }
    }
    return model;
}

}  // namespace Modeller
