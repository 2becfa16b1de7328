#include "game/devel/shader_stripping_config.h"

#include <algorithm>
#include <sstream>

namespace Game {
namespace {

constexpr std::string_view Blanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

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
    std::istringstream lines{shaderNames};
    for (std::string line; std::getline(lines, line);) {
        const std::string_view pattern = Trimmed(line);
        if (!pattern.empty() && Matches(pattern, shaderName)) return true;
    }
    return false;
}

bool ShaderStrippingConfig::Keeps(const ShaderVariantRecord& variant) const {
    if (!shaderStrippingEnabled) return true;
    if (HasAny(variant.Keywords, removeWithKeywords)) return false;
    if (variant.Keywords.empty()) return true;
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
