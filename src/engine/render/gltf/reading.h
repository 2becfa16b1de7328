#pragma once

#include <stdexcept>

#include <fmt/format.h>
#include <tiny_gltf.h>

#include "engine/render/model.h"

/// The steps of reading a glTF file. Each throws on anything that does not fit.
namespace Engine::Gltf {

/// The entry that an index in the file names.
template <typename T>
const T& Entry(const std::vector<T>& list, int index, std::string_view what) {
    if (index < 0 || index >= std::ssize(list))
        throw std::runtime_error{fmt::format("there is no {} {}", what, index)};
    return list[static_cast<std::size_t>(index)];
}

/// Bounds what a model can make us allocate, whatever counts it gives and however few bytes stand
/// behind them: the elements of all the accessors that its triangles read, together. About four
/// times as many as the largest exhibit has.
constexpr std::size_t MostElements = std::size_t{1} << 23;

/// Throws when the triangles of the file's meshes read more than `MostElements`.
void CheckSize(const tinygltf::Model& file);

/// glTF gives its colours in linear light.
Color FromLinear(Vec4 light);

/// Parses the file. Its pictures stay encoded, and it may name only files at or below its folder.
tinygltf::Model Parse(const std::filesystem::path& file);

std::span<const std::uint8_t> ViewBytes(const tinygltf::Model& file, int view);

/// An accessor's elements. Parts that it lacks read as 0, and a missing fourth as 1.
std::vector<Vec4> ReadVectors(const tinygltf::Model& file, int accessor);
std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessor);

/// The file's materials, and after them the one for primitives that name none.
std::vector<std::shared_ptr<Material>> ReadMaterials(const tinygltf::Model& file);

/// A node that has only the mesh and its materials. Points and lines are left out.
Model::Node ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& mesh,
                     const std::vector<std::shared_ptr<Material>>& materials);

}  // namespace Engine::Gltf
