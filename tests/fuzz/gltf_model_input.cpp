// Reads a binary glTF model from arbitrary bytes and checks what must hold of any outcome.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/model.h"
#include "fuzz/promise.h"

namespace {

namespace fs = std::filesystem;
using Engine::Model;
using Fuzz::Require;

/// A folder of its own for the file, so that the names that a model gives its buffers and
/// pictures can find nothing but the model itself.
class Folder {
public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "glb-XXXXXX").string();
        Require(mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
        path = pattern;
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    fs::path path;
};

void AppendWord(std::string& bytes, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift & 0xFF);
}

void AppendChunk(std::string& file, std::string_view kind, std::string content, char padding) {
    content.resize((content.size() + 3) / 4 * 4, padding);
    AppendWord(file, static_cast<std::uint32_t>(content.size()));
    file += kind;
    file += content;
}

/// Bytes that do not start as a binary glTF file are its JSON text up to the first zero byte and
/// its binary chunk after it, packed with sound chunk lengths, so that the fuzzer reaches the
/// model's own fields without having to keep the container's lengths right.
std::string AsBinaryGltf(std::string_view bytes) {
    constexpr std::string_view Magic = "glTF";
    if (bytes.starts_with(Magic)) return std::string(bytes);
    constexpr std::uint32_t Version = 2;
    constexpr std::size_t HeaderBytes = 12;
    const std::size_t zero = bytes.find('\0');
    std::string chunks;
    AppendChunk(chunks, "JSON", std::string(bytes.substr(0, zero)), ' ');
    if (zero != std::string_view::npos)
        AppendChunk(chunks, {"BIN\0", 4}, std::string(bytes.substr(zero + 1)), '\0');
    std::string file(Magic);
    AppendWord(file, Version);
    AppendWord(file, static_cast<std::uint32_t>(HeaderBytes + chunks.size()));
    return file + chunks;
}

bool Finite(auto vector) {
    for (int i = 0; i < vector.length(); ++i) {
        if (!std::isfinite(vector[i])) return false;
    }
    return true;
}

bool AllFinite(const auto& vectors) {
    return std::ranges::all_of(vectors, [](auto vector) { return Finite(vector); });
}

void CheckMesh(const Model::Node& node) {
    const Engine::MeshData& data = node.mesh->Data();
    const std::size_t vertices = data.positions.size();
    Require(data.normals.size() == vertices && data.colors.size() == vertices &&
                (data.uvs.empty() || data.uvs.size() == vertices),
            "a mesh's vertex lists agree in length");
    Require(AllFinite(data.positions) && AllFinite(data.normals) && AllFinite(data.uvs),
            "a mesh's vertices are numbers");
    Require(node.materials.size() == data.parts.size(), "each part of a mesh has a material");
    for (const auto& material : node.materials) Require(material != nullptr, "a material is there");
}

void CheckModel(const Model& model) {
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const Model::Node& node = model.nodes[i];
        Require(node.parent == Model::NoParent ||
                    (node.parent >= 0 && static_cast<std::size_t>(node.parent) < i),
                "a node's parent comes before it");
        Require(Finite(node.position) && Finite(node.scale) && Finite(node.rotation),
                "a node's placement is numbers");
        Require(std::abs(glm::length(node.rotation) - 1) < 1e-3f, "a node's rotation is a turn");
        if (node.mesh) CheckMesh(node);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folder folder;
    const fs::path file = folder.path / "model.glb";
    std::ofstream(file, std::ios::binary) << AsBinaryGltf(Fuzz::AsText(data, size));

    std::shared_ptr<Model> model;
    try {
        model = Model::Decode(file);
    } catch (const std::exception& error) {
        Require(*error.what() != '\0', "a failure names itself");
        return 0;
    }
    Require(model != nullptr, "a model read whole is there");
    CheckModel(*model);
    return 0;
}
