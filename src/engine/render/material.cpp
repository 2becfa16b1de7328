/*
 * Builds shared materials and derives the shader variant from a material's current settings.
 */
#include "engine/render/material.h"

namespace Engine {
namespace {

// The factories ask this once, at creation. Changing the colour's alpha afterwards leaves
// `alphaMode` as it was, so a fade from 1 to 0.5 must set the mode too.
AlphaMode ModeFor(Color color) { return color.a < 1 ? AlphaMode::Blend : AlphaMode::Opaque; }

}  // namespace

std::shared_ptr<Material> Material::Lit(Color color, float roughness, float metallic) {
    return std::make_shared<Material>(Material{
        .color = color, .metallic = metallic, .roughness = roughness, .alphaMode = ModeFor(color)});
}

std::shared_ptr<Material> Material::Unlit(Color color, std::shared_ptr<const Texture> map) {
    return std::make_shared<Material>(Material{.shader = Shader::Unlit,
                                               .color = color,
                                               .baseMap = std::move(map),
                                               .alphaMode = ModeFor(color)});
}

ShaderVariant Material::Variant() const {
    ShaderVariant variant{shader};
    if (baseMap) variant.keywords |= Keyword::BaseMap;
    if (alphaMode == AlphaMode::Clip) variant.keywords |= Keyword::AlphaClip;
    // Surface detail counts for lit materials only; an unlit one keeps its setting but gets no
    // keyword for it. Blending adds no keyword either.
    if (shader == Shader::Lit && surface == Surface::Grain) variant.keywords |= Keyword::Grain;
    if (shader == Shader::Lit && surface == Surface::Ripples) variant.keywords |= Keyword::Ripples;
    return variant;
}

}  // namespace Engine
