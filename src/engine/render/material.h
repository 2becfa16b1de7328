#pragma once

#include "engine/render/shader_variant.h"
#include "engine/render/texture.h"

namespace Engine {

enum class AlphaMode {
    Opaque,
    Clip,  ///< Pixels below `alphaCutoff` are left out.
    Blend  ///< Drawn after the opaque things, from far to near; casts no shadow.
};

/// Detail that a lit material adds to its geometry.
enum class Surface {
    Plain,
    Grain,   ///< The mottling of ground, rock and concrete.
    Ripples  ///< Moving water that mirrors the sky.
};

/// How a surface looks. Renderers share materials, so change a `Copy` to change only one of them.
struct Material {
    std::string name;
    Shader shader = Shader::Lit;
    Color color = Colors::White;
    std::shared_ptr<const Texture> baseMap;
    Vec2 baseMapScale{1};
    Vec2 baseMapOffset{0};
    float metallic = 0;
    float roughness = 0.6f;
    Color emission = Colors::Black;
    float emissionStrength = 1;
    Surface surface = Surface::Plain;
    AlphaMode alphaMode = AlphaMode::Opaque;
    float alphaCutoff = 0.5f;
    bool doubleSided = false;
    bool castsShadows = true;

    /// Both blend when the colour's alpha is below 1.
    static std::shared_ptr<Material> Lit(Color color, float roughness = 0.6f, float metallic = 0);
    static std::shared_ptr<Material> Unlit(Color color, std::shared_ptr<const Texture> map = {});

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    /// Its shader, with the keywords that its settings call for.
    ShaderVariant Variant() const;
};

}  // namespace Engine
