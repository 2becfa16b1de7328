/*
 * Turns a glTF file into a flat list of nodes in which a parent comes before its children.
 * `Decode` parses the file, and the reader's constructor then checks its size and builds one
 * template node for each mesh. `Read` walks down from the roots of a single scene, copies the
 * template that a node names and mirrors the node's placement along z. Whatever does not fit
 * throws, so a half-read model is not returned.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/render/gltf/reading.h"

namespace Engine {
namespace {

/// The scene runtime walks its hierarchy by recursion.
constexpr int DeepestNode = 256;

void SplitMatrix(const std::vector<double>& numbers, Model::Node& node) {
    glm::mat3 axes;
    // The matrix is stored by columns: numbers 0 to 2, 4 to 6 and 8 to 10 are the scaled axes, and
    // 12 to 14 the translation.
    for (int i = 0; i < 3; ++i) {
        axes[i] = {numbers[4 * i], numbers[4 * i + 1], numbers[4 * i + 2]};
        node.scale[i] = glm::length(axes[i]);
    }
    // No rotation has a negative determinant, so a mirroring goes into one scale: mirrored axes of
    // length 2 give (-2, 2, 2).
    if (glm::determinant(axes) < 0) node.scale.x = -node.scale.x;
    node.position = {numbers[12], numbers[13], numbers[14]};
    // A flattened axis cannot be divided by its length, so the rotation keeps its default.
    if (node.scale.x * node.scale.y * node.scale.z == 0) return;
    for (int i = 0; i < 3; ++i) axes[i] /= node.scale[i];
    node.rotation = glm::quat_cast(axes);
}

void ReadPlacement(const tinygltf::Node& source, Model::Node& node) {
    const auto given = [&](const std::vector<double>& numbers, std::size_t length) {
        // NaN fails this comparison too, as do infinities and doubles beyond a float's range.
        const auto fits = [](double n) { return std::abs(n) < std::numeric_limits<float>::max(); };
        if (numbers.empty()) return false;
        if (numbers.size() == length && std::ranges::all_of(numbers, fits)) return true;
        throw std::runtime_error{fmt::format("node \"{}\" has a malformed placement", source.name)};
    };
    if (given(source.matrix, 16)) SplitMatrix(source.matrix, node);
    if (const auto& t = source.translation; given(t, 3)) node.position = {t[0], t[1], t[2]};
    if (const auto& s = source.scale; given(s, 3)) node.scale = {s[0], s[1], s[2]};
    // glTF stores x, y, z, w, while this constructor takes w first.
    if (const auto& r = source.rotation; given(r, 4))
        node.rotation = Quat{glm::dquat{r[3], r[0], r[1], r[2]}};

    const Quat turn = glm::normalize(node.rotation);
    // Mirroring z reverses turns about x and y but keeps those about z.
    node.rotation = {turn.w, -turn.x, -turn.y, turn.z};
    node.position.z = -node.position.z;
}

class NodeReader {
public:
    explicit NodeReader(const tinygltf::Model& file) : file(file), seen(file.nodes.size()) {
        Gltf::CheckSize(file);
        const auto materials = Gltf::ReadMaterials(file);
        for (const tinygltf::Mesh& mesh : file.meshes)
            meshes.push_back(Gltf::ReadMesh(file, mesh, materials));
    }

    void Read(int index, int parent, int depth, std::vector<Model::Node>& nodes) {
        const tinygltf::Node& source = Gltf::Entry(file.nodes, index, "node");
        // A node seen twice means a cycle or a second parent. `Entry` has already checked the
        // index that `seen` is read with.
        if (seen[index] || depth > DeepestNode)
            throw std::runtime_error{"its nodes do not form a tree of a sensible depth"};
        seen[index] = true;

        const auto self = static_cast<int>(nodes.size());
        Model::Node& node = nodes.emplace_back(
            source.mesh == -1 ? Model::Node{} : Gltf::Entry(meshes, source.mesh, "mesh"));
        node.name = source.name;
        node.parent = parent;
        ReadPlacement(source, node);
        // The recursion appends to `nodes` and may move its storage, so `node` must not be used
        // from here on. Children get the index `self` instead.
        for (const int child : source.children) Read(child, self, depth + 1, nodes);
    }

private:
    const tinygltf::Model& file;
    std::vector<bool> seen;
    std::vector<Model::Node> meshes;
};

}  // namespace

std::shared_ptr<Model> Model::Decode(const std::filesystem::path& path) {
    const tinygltf::Model file = Gltf::Parse(path);
    NodeReader reader{file};
    auto model = std::make_shared<Model>();
    // tinygltf gives -1 when the file names no default scene, and the first one is then used.
    for (const int root : Gltf::Entry(file.scenes, std::max(file.defaultScene, 0), "scene").nodes)
        reader.Read(root, NoParent, 0, model->nodes);
    return model;
}

}  // namespace Engine
