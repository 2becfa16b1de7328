/*
 * Loads a glTF file through tinygltf, with callbacks that keep pictures encoded and report paths
 * leading out of the model's folder as missing. A ".gltf" extension selects the text reader and
 * any other the binary one. A file that parses is still refused if it requires an extension that
 * is not in the list here.
 */
#include <array>

#include "engine/render/gltf/reading.h"

namespace Engine::Gltf {
namespace {

constexpr std::array UnderstoodExtensions{"KHR_materials_unlit", "KHR_materials_emissive_strength",
                                          "KHR_mesh_quantization"};

// The bytes of a picture in a buffer view have not been checked yet, so they are read later.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
    // These bytes last only for the call, so they are copied.
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

bool ExistsInFolder(const std::string& path, void* folder) {
    // With the folder /a/b, the path /a/b/../c.bin normalises to /a/c.bin, which is ../c.bin
    // relative to the folder and so is refused. The result is empty when no relative path exists.
    const auto relative = std::filesystem::path{path}.lexically_normal().lexically_relative(
        *static_cast<const std::filesystem::path*>(folder));
    std::error_code ignored;
    return !relative.empty() && *relative.begin() != ".." &&
           std::filesystem::is_regular_file(path, ignored);
}

std::string Unexpanded(const std::string& path, void*) { return path; }

}  // namespace

tinygltf::Model Parse(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) throw std::runtime_error{"there is no such file"};
    // A bare file name has an empty parent path, so the path is made absolute before its folder is
    // taken.
    const std::filesystem::path whole = std::filesystem::absolute(file).lexically_normal();
    std::filesystem::path folder = whole.parent_path();

    tinygltf::TinyGLTF reader;
    reader.SetImageLoader(KeepEncoded, nullptr);
    reader.SetFsCallbacks({ExistsInFolder, Unexpanded, tinygltf::ReadWholeFile, nullptr, &folder});

    tinygltf::Model model;
    std::string error, warning;
    const bool parsed = file.extension() == ".gltf"
                            ? reader.LoadASCIIFromFile(&model, &error, &warning, whole)
                            : reader.LoadBinaryFromFile(&model, &error, &warning, whole);
    // Only the first line of the error is kept, or all of it when it has no line break.
    if (!parsed) throw std::runtime_error{"not valid glTF: " + error.substr(0, error.find('\n'))};

    for (const std::string& extension : model.extensionsRequired) {
        if (std::ranges::find(UnderstoodExtensions, extension) == UnderstoodExtensions.end())
            throw std::runtime_error{"it needs the extension " + extension};
    }
    return model;
}

}  // namespace Engine::Gltf
