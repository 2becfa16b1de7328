#pragma once

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/picture.h"

namespace Testing {

/// A small glTF model in its own files, to be spoilt before it is written.
///
/// A group "Group" holds "Right", a red square of 0.6 m at x = +0.6 whose colour is in its
/// vertices, and "Left", the same square at x = -0.6 showing a picture that is green above and
/// blue below. Both are unlit and seen from the front, along glTF's -z.
struct GltfSample {
    nlohmann::json json;
    std::string buffer;
    Engine::Picture squares{
        {2, 2}, {{0, 0, 255, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}, {0, 255, 0, 255}}};

    GltfSample() {
        const float corners[]{-0.3f, -0.3f, 0, 0.3f, -0.3f, 0, 0.3f, 0.3f, 0, -0.3f, 0.3f, 0};
        const float colors[]{1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1};
        const float uvs[]{0, 1, 1, 1, 1, 0, 0, 0};
        const std::uint16_t indices[]{0, 1, 2, 0, 2, 3};
        for (const auto& [data, size] :
             {std::pair<const void*, std::size_t>{corners, sizeof corners},
              {colors, sizeof colors},
              {uvs, sizeof uvs},
              {indices, sizeof indices}}) {
            buffer.append(static_cast<const char*>(data), size);
        }
        json = nlohmann::json::parse(R"({
  "asset": {"version": "2.0"},
  "extensionsUsed": ["KHR_materials_unlit"],
  "buffers": [{"uri": "model.bin", "byteLength": 156}],
  "bufferViews": [
    {"buffer": 0, "byteOffset": 0, "byteLength": 48},
    {"buffer": 0, "byteOffset": 48, "byteLength": 64},
    {"buffer": 0, "byteOffset": 112, "byteLength": 32},
    {"buffer": 0, "byteOffset": 144, "byteLength": 12}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3",
     "min": [-0.3, -0.3, 0], "max": [0.3, 0.3, 0]},
    {"bufferView": 1, "componentType": 5126, "count": 4, "type": "VEC4"},
    {"bufferView": 2, "componentType": 5126, "count": 4, "type": "VEC2"},
    {"bufferView": 3, "componentType": 5123, "count": 6, "type": "SCALAR"}],
  "images": [{"uri": "squares.png"}],
  "samplers": [{"wrapS": 33071, "wrapT": 33071}],
  "textures": [{"source": 0, "sampler": 0}],
  "materials": [
    {"extensions": {"KHR_materials_unlit": {}}},
    {"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}},
     "extensions": {"KHR_materials_unlit": {}}}],
  "meshes": [
    {"primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 1}, "indices": 3, "material": 0}]},
    {"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 2}, "indices": 3, "material": 1}]}],
  "nodes": [
    {"name": "Group", "children": [1, 2]},
    {"name": "Right", "mesh": 0, "translation": [0.6, 0, 0]},
    {"name": "Left", "mesh": 1, "translation": [-0.6, 0, 0]}],
  "scenes": [{"nodes": [0]}],
  "scene": 0
})");
    }

    /// Writes model.gltf and its two companions into `folder`, and gives the model's path.
    std::filesystem::path Write(const std::filesystem::path& folder) const {
        create_directories(folder);
        WriteBytes(folder / "model.gltf", json.dump());
        WriteBytes(folder / "model.bin", buffer);
        Engine::WritePng(squares, folder / "squares.png");
        return folder / "model.gltf";
    }

    /// Writes model.glb, which holds the buffer, beside the picture, and gives its path.
    std::filesystem::path WriteBinary(const std::filesystem::path& folder) const {
        create_directories(folder);
        nlohmann::json inner = json;
        inner["buffers"][0].erase("uri");
        std::string text = inner.dump();
        text.resize((text.size() + 3) / 4 * 4, ' ');
        std::string data = buffer;
        data.resize((data.size() + 3) / 4 * 4, '\0');
        std::string file;
        const auto word = [&](std::uint32_t value) {
            file.append(reinterpret_cast<const char*>(&value), sizeof value);
        };
        file += "glTF";
        word(2);
        word(static_cast<std::uint32_t>(12 + 8 + text.size() + 8 + data.size()));
        word(static_cast<std::uint32_t>(text.size()));
        file += "JSON" + text;
        word(static_cast<std::uint32_t>(data.size()));
        file += std::string{"BIN", 4} + data;
        WriteBytes(folder / "model.glb", file);
        Engine::WritePng(squares, folder / "squares.png");
        return folder / "model.glb";
    }

    static void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
        std::ofstream{file, std::ios::binary}.write(bytes.data(), std::ssize(bytes));
    }
};

}  // namespace Testing
