#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/devel/shader_variant_record.h"

namespace Game {

/// Variants that a build must keep together.
using ShaderVariantCollection = std::vector<ShaderVariantRecord>;

/// Which shader variants the cooked content keeps. The cooker reads it from the author's file and
/// hands the renderer the list of those kept; asking for another one draws with its shader's
/// variant without keywords, which is always kept.
struct ShaderStrippingConfig {
    bool shaderStrippingEnabled = true;
    std::vector<ShaderVariantCollection> shaderVariantCollections;
    std::vector<std::string> shaders;  ///< Shader names whose variants are all kept.
    std::vector<std::string> removeWithKeywords;
    std::vector<std::string> includeWithKeywords;
    /// Shader names, one a line, whose variants are all kept; "*" at the start or the end of a name
    /// stands for any text.
    std::string shaderNames;

    /// With stripping switched off, every variant. Otherwise a variant with a keyword to remove is
    /// left out, whatever else names it; one without keywords stays; and so does one that a
    /// collection holds, one with a keyword to include, and one whose shader is listed in `shaders`
    /// or matched by `shaderNames`. Everything else is left out.
    bool Keeps(const ShaderVariantRecord& variant) const;

    /// Whether `shaderName` is matched by a line of `shaderNames`.
    bool NamesShader(std::string_view shaderName) const;
};

}  // namespace Game
