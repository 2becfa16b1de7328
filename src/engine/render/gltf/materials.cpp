/*
 * Turns the file's materials into engine materials. ReadMaterials fills in the core properties,
 * decodes textures as they are first needed, and lets ReadAdditions apply extensions and extras
 * last. Factors arrive in linear light and go through FromLinear, since the engine keeps its
 * colours sRGB-encoded.
 */
#include <map>

#include "engine/render/gltf/reading.h"

namespace Engine::Gltf {
namespace {

Color FromFactor(const std::vector<double>& factor, Color otherwise) {
    if (factor.size() < 3) return otherwise;
    // Three numbers, as in an emissive factor, get an alpha of 1.
    return FromLinear({factor[0], factor[1], factor[2], factor.size() > 3 ? factor[3] : 1});
}

std::shared_ptr<const Texture> ReadTexture(const tinygltf::Model& file, int index) {
    const tinygltf::Texture& source = Entry(file.textures, index, "texture");
    const tinygltf::Image& image = Entry(file.images, source.source, "image");
    auto texture = std::make_shared<Texture>(DecodePicture(
        image.bufferView >= 0 ? ViewBytes(file, image.bufferView) : std::span{image.image}));
    // Only wrapS decides: without a sampler the texture repeats, and a mirrored repeat counts as
    // repeating.
    texture->repeats =
        source.sampler == -1 || Entry(file.samplers, source.sampler, "sampler").wrapS !=
                                    TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    return texture;
}

/// A member of a JSON object, or an empty value.
tinygltf::Value Member(const tinygltf::Value& object, const std::string& key) {
    return object.Has(key) ? object.Get(key) : tinygltf::Value{};
}

void ReadAdditions(const tinygltf::Material& source, Material& material) {
    if (source.extensions.contains("KHR_materials_unlit")) material.shader = Shader::Unlit;
    if (const auto found = source.extensions.find("KHR_materials_emissive_strength");
        found != source.extensions.end()) {
        // A strength that is missing or not a number leaves the material's own default.
        if (const auto strength = Member(found->second, "emissiveStrength"); strength.IsNumber())
            material.emissionStrength = static_cast<float>(strength.GetNumberAsDouble());
    }
    const tinygltf::Value surface = Member(source.extras, "surface");
    // Other words leave the surface as it was.
    if (surface.Get<std::string>() == "grain") material.surface = Surface::Grain;
    if (surface.Get<std::string>() == "ripples") material.surface = Surface::Ripples;
    if (const auto casts = Member(source.extras, "castsShadows"); casts.IsBool())
        material.castsShadows = casts.Get<bool>();
}

}  // namespace

Color FromLinear(Vec4 light) {
    const auto encode = [](float c) {
        // The sRGB curve: 0.002 lies on the straight part and gives 0.026, while 0.5 gives about
        // 0.735. Alpha is coverage, not light, and passes unchanged.
        return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
    };
    return {encode(light.x), encode(light.y), encode(light.z), light.w};
}

std::vector<std::shared_ptr<Material>> ReadMaterials(const tinygltf::Model& file) {
    std::map<int, std::shared_ptr<const Texture>> textures;
    std::vector<std::shared_ptr<Material>> materials;
    for (const tinygltf::Material& source : file.materials) {
        const tinygltf::PbrMetallicRoughness& pbr = source.pbrMetallicRoughness;
        Material& material = *materials.emplace_back(std::make_shared<Material>());
        material.name = source.name;
        material.color = FromFactor(pbr.baseColorFactor, Colors::White);
        material.metallic = Clamp01(static_cast<float>(pbr.metallicFactor));
        material.roughness = Clamp01(static_cast<float>(pbr.roughnessFactor));
        // Without its map, a mapped glow would light the whole surface.
        if (source.emissiveTexture.index == -1)
            material.emission = FromFactor(source.emissiveFactor, Colors::Black);
        material.alphaMode = source.alphaMode == "BLEND"  ? AlphaMode::Blend
                             : source.alphaMode == "MASK" ? AlphaMode::Clip
                                                          : AlphaMode::Opaque;
        material.alphaCutoff = static_cast<float>(source.alphaCutoff);
        material.doubleSided = source.doubleSided;
        if (const int index = pbr.baseColorTexture.index; index != -1) {
            // Keyed by texture index, so materials that name the same texture share one decoded
            // copy.
            if (!textures.contains(index)) textures[index] = ReadTexture(file, index);
            material.baseMap = textures[index];
        }
        ReadAdditions(source, material);
    }
    // One more than the file has, always last: ReadMesh takes back() for a primitive without a
    // material. Anything added after it would break that, and the others keep their places so that
    // file indices still fit.
    materials.push_back(Material::Lit(Colors::White));
    return materials;
}

}  // namespace Engine::Gltf
