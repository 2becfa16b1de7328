#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The shaders that a material can choose from.
enum class Shader {
    Lit,   ///< Metal and roughness under sun, sky, shadow and haze.
    Unlit  ///< Exactly its colour.
};

/// Switches that are compiled into a shader. `Grain` and `Ripples` belong to `Lit` alone.
namespace Keyword {
inline constexpr unsigned BaseMap = 1;    ///< "BASE_MAP"
inline constexpr unsigned AlphaClip = 2;  ///< "ALPHA_CLIP"
inline constexpr unsigned Grain = 4;      ///< "GRAIN"
inline constexpr unsigned Ripples = 8;    ///< "RIPPLES"
inline constexpr unsigned Combinations = 16;
}  // namespace Keyword

/// A shader with some of its keywords on.
struct ShaderVariant {
    Shader shader = Shader::Lit;
    unsigned keywords = 0;

    /// "Orvanta/Lit" or "Orvanta/Unlit".
    std::string_view ShaderName() const;
    std::vector<std::string> KeywordNames() const;
    /// The shader's name and then its keywords, with spaces between: "Orvanta/Lit BASE_MAP GRAIN".
    std::string Name() const;

    /// A number of its own, below `IndexLimit`.
    unsigned Index() const;
    static constexpr unsigned IndexLimit = 2 * Keyword::Combinations;

    /// Every variant that a material can ask for.
    static std::vector<ShaderVariant> All();

    bool operator==(const ShaderVariant&) const = default;
};

/// The variants that a build kept.
class KeptVariants {
public:
    /// The text resource that lists them, one `ShaderVariant::Name` a line.
    static constexpr std::string_view Resource = "shader_variants";

    /// Keeps everything.
    KeptVariants() = default;
    explicit KeptVariants(std::string_view list);

    /// The variant itself if it was kept. Otherwise logs, once, that it was not found and gives its
    /// shader without keywords, which no build leaves out.
    ShaderVariant Resolve(ShaderVariant wanted);

private:
    unsigned kept = ~0u;
    unsigned reported = 0;
};

}  // namespace Engine
