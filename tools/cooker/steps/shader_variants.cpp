/*
 * Reads the stripping rules from YAML into the game's own configuration type, asks it about each
 * shader variant that the engine lists, and writes the names of those that it keeps, one a line.
 * The helpers each turn one piece of YAML into its part of the configuration.
 */
#include <sstream>

#include <fmt/core.h>

#include "cooker/core/yaml.h"
#include "cooker/steps/steps.h"
#include "engine/render/shader_variant.h"
#include "game/devel/shader_stripping_config.h"

namespace Cooker {
namespace {

std::vector<std::string> Words(const Yaml& list) {
    std::vector<std::string> words;
    for (const Yaml& item : list.Items()) words.push_back(item.Text());
    return words;
}

/// Written as the renderer names it: the shader, then its keywords, with spaces between.
Game::ShaderVariantRecord Variant(const Yaml& item) {
    // Reading by words takes any run of spaces as one gap: "Lit FOG SHADOWS" gives the shader Lit
    // with the keywords FOG and SHADOWS.
    std::istringstream words{item.Text()};
    Game::ShaderVariantRecord variant;
    words >> variant.ShaderName;
    for (std::string keyword; words >> keyword;) variant.Keywords.push_back(keyword);
    return variant;
}

// Every setting is optional: one that is absent leaves the configuration's own default in place.
Game::ShaderStrippingConfig ReadConfig(const Yaml& yaml) {
    yaml.Allow({"shaderStrippingEnabled", "shaderVariantCollections", "shaders",
                "removeWithKeywords", "includeWithKeywords", "shaderNames"});
    Game::ShaderStrippingConfig config;
    if (const Yaml* enabled = yaml.Find("shaderStrippingEnabled")) {
        // Choice gives the position of the text in the list, so "true" has to stay second for the
        // comparison with 1 to hold.
        config.shaderStrippingEnabled = enabled->Choice({"false", "true"}) == 1;
    }
    if (const Yaml* collections = yaml.Find("shaderVariantCollections")) {
        for (const Yaml& collection : collections->Items()) {
            Game::ShaderVariantCollection& variants =
                config.shaderVariantCollections.emplace_back();
            for (const Yaml& item : collection.Items()) variants.push_back(Variant(item));
        }
    }
    if (const Yaml* shaders = yaml.Find("shaders")) config.shaders = Words(*shaders);
    if (const Yaml* remove = yaml.Find("removeWithKeywords")) {
        config.removeWithKeywords = Words(*remove);
    }
    if (const Yaml* include = yaml.Find("includeWithKeywords")) {
        config.includeWithKeywords = Words(*include);
    }
    // Unlike the lists above, this setting is taken as one piece of text and is not split here.
    if (const Yaml* names = yaml.Find("shaderNames")) config.shaderNames = names->scalar;
    return config;
}

}  // namespace

void AddShaderVariants(Kitchen& kitchen) {
    const Path file = kitchen.Source() / "shader_stripping.yaml";
    // Without the file there is no job, so no list is written. That differs from an empty list,
    // which the job writes when the rules keep nothing.
    if (!exists(file)) return;
    kitchen.Add("shader_variants", [=, &kitchen] {
        const Game::ShaderStrippingConfig config = ReadConfig(Yaml::Load(file));
        std::string kept;
        for (const Engine::ShaderVariant variant : Engine::ShaderVariant::All()) {
            if (config.Keeps(Game::ShaderVariantRecord::Of(variant))) kept += variant.Name() + '\n';
        }
        // The name comes from the engine's constant, so that it is not spelled out a second time
        // here.
        kitchen.Write(fmt::format("resources/{}.txt", Engine::KeptVariants::Resource), kept);
    });
}

}  // namespace Cooker
