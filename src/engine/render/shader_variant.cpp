/*
 * Gives each shader variant a name and a number, and replaces variants that a build did not keep.
 * The names link the build's list to the code, while the numbers serve as bits in the two masks of
 * `KeptVariants`.
 */
#include "engine/render/shader_variant.h"

#include <array>
#include <sstream>

#include "engine/system/log.h"

namespace Engine {
namespace {

// In the order of the `Keyword` bits: entry 2 belongs to the value 4.
constexpr std::array KeywordTexts{"BASE_MAP", "ALPHA_CLIP", "GRAIN", "RIPPLES"};

}  // namespace

std::string_view ShaderVariant::ShaderName() const {
    return shader == Shader::Lit ? "Orvanta/Lit" : "Orvanta/Unlit";
}

std::vector<std::string> ShaderVariant::KeywordNames() const {
    std::vector<std::string> names;
    for (std::size_t bit = 0; bit < KeywordTexts.size(); ++bit) {
        if (keywords >> bit & 1) names.emplace_back(KeywordTexts[bit]);
    }
    return names;
}

std::string ShaderVariant::Name() const {
    std::string name{ShaderName()};
    for (const std::string& keyword : KeywordNames()) name += ' ' + keyword;
    return name;
}

unsigned ShaderVariant::Index() const {
    // Lit takes 0 to 15 and Unlit 16 to 31, so Unlit with ALPHA_CLIP is 18. Every index fits a
    // 32-bit mask as long as `keywords` stays below 16.
    return static_cast<unsigned>(shader) * Keyword::Combinations + keywords;
}

std::vector<ShaderVariant> ShaderVariant::All() {
    constexpr unsigned Surfaces = Keyword::Grain | Keyword::Ripples;
    std::vector<ShaderVariant> all;
    for (unsigned keywords = 0; keywords < Keyword::Combinations; ++keywords) {
        // Grain and ripples exclude each other, which leaves Lit 12 variants; Unlit has neither
        // and gets 4.
        if ((keywords & Surfaces) != Surfaces) all.push_back({Shader::Lit, keywords});
        if ((keywords & Surfaces) == 0) all.push_back({Shader::Unlit, keywords});
    }
    return all;
}

KeptVariants::KeptVariants(std::string_view list) : kept(0) {
    const std::vector<ShaderVariant> all = ShaderVariant::All();
    std::istringstream lines{std::string{list}};
    for (std::string line; std::getline(lines, line);) {
        for (const ShaderVariant variant : all) {
            // The whole line must match, with keywords in bit order. Other lines are ignored.
            if (variant.Name() == line) kept |= 1u << variant.Index();
        }
    }
}

ShaderVariant KeptVariants::Resolve(ShaderVariant wanted) {
    const unsigned bit = 1u << wanted.Index();
    // A bare shader passes even when the list lacks it, so the fallback below can always be used.
    if (wanted.keywords == 0 || (kept & bit) != 0) return wanted;
    if ((reported & bit) == 0) Log::Error("Shader variant not found: {}", wanted.Name());
    reported |= bit;
    return {wanted.shader};
}

}  // namespace Engine
