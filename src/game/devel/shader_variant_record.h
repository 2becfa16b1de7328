#pragma once

#include <string>
#include <vector>

#include "engine/render/shader_variant.h"

namespace Game {

/// A shader by name with some of its keywords.
struct ShaderVariantRecord {
    std::string ShaderName;
    std::vector<std::string> Keywords;

    static ShaderVariantRecord Of(const Engine::ShaderVariant& variant) {
        return {std::string{variant.ShaderName()}, variant.KeywordNames()};
    }

    /// "Orvanta/Lit | BASE_MAP GRAIN", or "Orvanta/Lit | <no keywords>".
    std::string ToString() const;
};

}  // namespace Game
