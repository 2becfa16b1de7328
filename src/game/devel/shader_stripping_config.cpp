/*
 * Decides for one shader variant at a time whether it is kept, by a chain of tests that ends at
 * the first one to settle it. Keywords and listed shader names must match whole; only the lines of
 * `shaderNames` may hold wildcards, and they are split again on each query that reaches them.
 */
#include "game/devel/shader_stripping_config.h"

#include <algorithm>

#include "engine/system/text.h"

namespace Game {
namespace {

bool Matches(std::string_view pattern, std::string_view name) {
    const bool anyStart = pattern.starts_with('*');
    if (anyStart) pattern.remove_prefix(1);
    const bool anyEnd = pattern.ends_with('*');
    if (anyEnd) pattern.remove_suffix(1);
    if (anyStart && anyEnd) return name.find(pattern) != std::string_view::npos;
    if (anyStart) return name.ends_with(pattern);
    if (anyEnd) return name.starts_with(pattern);
    return name == pattern;
}

bool HasAny(const std::vector<std::string>& keywords, const std::vector<std::string>& wanted) {
    return std::ranges::any_of(keywords, [&](const std::string& keyword) {
        return std::ranges::find(wanted, keyword) != wanted.end();
    });
}

}  // namespace

bool ShaderStrippingConfig::NamesShader(std::string_view shaderName) const {
    return std::ranges::any_of(Engine::Split(shaderNames, '\n'), [&](std::string_view line) {
        const std::string_view pattern = Engine::Trim(line);
        return !pattern.empty() && Matches(pattern, shaderName);
    });
}

bool ShaderStrippingConfig::Keeps(const ShaderVariantRecord& variant) const {
    if (!shaderStrippingEnabled) return true;
    if (HasAny(variant.Keywords, removeWithKeywords)) return false;
    if (variant.Keywords.empty()) return true;
    // Keywords match in any order but as a complete set: "A B" equals "B A", not "A".
    const auto same = [&](const ShaderVariantRecord& listed) {
        return listed.ShaderName == variant.ShaderName &&
               std::ranges::is_permutation(listed.Keywords, variant.Keywords);
    };
    const bool collected = std::ranges::any_of(shaderVariantCollections,
                                               [&](const ShaderVariantCollection& collection) {
                                                   return std::ranges::any_of(collection, same);
                                               });
    return collected || HasAny(variant.Keywords, includeWithKeywords) ||
           std::ranges::find(shaders, variant.ShaderName) != shaders.end() ||
           NamesShader(variant.ShaderName);
}

}  // namespace Game
