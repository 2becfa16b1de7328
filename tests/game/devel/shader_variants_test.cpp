/*
 * Checks three aids for shader variants: the record's text form, the rules by which the stripping
 * config keeps or drops a variant, and the log line that `ShaderVariantInfo` writes for an
 * object's material. The config tests work on plain values, while the last one needs a world and a
 * frame. With stripping switched off the config keeps a variant whatever its keywords; otherwise a
 * removal keyword beats an included keyword or a matching name.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "game/devel/shader_stripping_config.h"
#include "game/devel/shader_variant_info.h"
#include "game/devel/shader_variant_record.h"
#include "support/world_test.h"

namespace Game {
namespace {

ShaderVariantRecord Lit(std::vector<std::string> keywords) {
    return {"Orvanta/Lit", std::move(keywords)};
}

TEST(ShaderVariantRecord, ReadsAsItsShaderAndKeywords) {
    EXPECT_EQ(Lit({"BASE_MAP", "GRAIN"}).ToString(), "Orvanta/Lit | BASE_MAP GRAIN");
    EXPECT_EQ(Lit({}).ToString(), "Orvanta/Lit | <no keywords>");
    EXPECT_EQ(
        ShaderVariantRecord::Of({Engine::Shader::Unlit, Engine::Keyword::AlphaClip}).ToString(),
        "Orvanta/Unlit | ALPHA_CLIP");
}

TEST(ShaderStrippingConfig, KeepsWhatItNamesAndRemovalWins) {
    ShaderStrippingConfig config;
    config.shaderVariantCollections = {{Lit({"GRAIN", "BASE_MAP"})}};
    config.includeWithKeywords = {"RIPPLES"};
    config.removeWithKeywords = {"ALPHA_CLIP"};
    // One name a line; the blanks, the carriage return and the empty line must not become part of
    // a name or match anything.
    config.shaderNames = "  *Unlit\r\n\nOther*\n";
    struct Case {
        ShaderVariantRecord variant;
        bool kept;
    };
    for (const auto& [variant, kept] : {
             Case{Lit({}), true},                                 // the fallback always stays
             Case{Lit({"BASE_MAP", "GRAIN"}), true},              // collected, in any order
             Case{Lit({"BASE_MAP"}), false},                      // named by nothing
             Case{Lit({"RIPPLES", "BASE_MAP"}), true},            // a keyword to include
             Case{Lit({"RIPPLES", "ALPHA_CLIP"}), false},         // removal beats inclusion
             Case{{"Orvanta/Unlit", {"BASE_MAP"}}, true},         // "*" at the start
             Case{{"Orvanta/Unlit", {"ALPHA_CLIP"}}, false},      // removal beats the name
             Case{{"Other/Glass", {"BASE_MAP"}}, true},           // "*" at the end
             Case{{"Orvanta/Unlit/Extra", {"BASE_MAP"}}, false},  // a name is whole otherwise
         }) {
        EXPECT_EQ(config.Keeps(variant), kept) << variant.ToString();
    }
    // Lit with BASE_MAP alone was dropped above; naming the whole shader now keeps it.
    config.shaders = {"Orvanta/Lit"};
    EXPECT_TRUE(config.Keeps(Lit({"BASE_MAP"})));
    config.shaderStrippingEnabled = false;
    EXPECT_TRUE(config.Keeps(Lit({"ALPHA_CLIP"})));
}

TEST(ShaderStrippingConfig, StarsAtBothEndsOrAloneButNotInTheMiddle) {
    ShaderStrippingConfig config;
    // A star at both ends finds the text anywhere: `ta/` lies within Orvanta/Lit and Orvanta/Unlit
    // alike.
    config.shaderNames = "*ta/*";
    EXPECT_TRUE(config.NamesShader("Orvanta/Lit"));
    EXPECT_TRUE(config.NamesShader("Orvanta/Unlit"));
    config.shaderNames = "*";
    EXPECT_TRUE(config.NamesShader("anything"));
    // Between other characters the star is an ordinary one, so this matches only the same text
    // with a star in it.
    config.shaderNames = "Orvanta*Lit";
    EXPECT_FALSE(config.NamesShader("Orvanta/Lit"));
    EXPECT_TRUE(config.NamesShader("Orvanta*Lit"));
}

class ShaderVariantInfoTest : public Testing::WorldTest {};

TEST_F(ShaderVariantInfoTest, LogsTheFirstMaterialAtTheFirstFrame) {
    Engine::Object& lamp = Engine::CreateObject("Lamp");
    auto glass = Engine::Material::Unlit(Engine::Colors::White);
    glass->alphaMode = Engine::AlphaMode::Clip;
    Engine::AddMesh(lamp, nullptr, glass);
    lamp.AddComponent<ShaderVariantInfo>();
    // This object and the next must log nothing: one has no renderer, the other was given no
    // material.
    Engine::CreateObject("Bare").AddComponent<ShaderVariantInfo>();
    auto& empty = Engine::CreateObject("Empty");
    Engine::AddMesh(empty, nullptr, nullptr);
    empty.AddComponent<ShaderVariantInfo>();
    // Drops what the setup logged, so that the lines come from the first frame alone.
    log.lines.clear();
    Step();
    EXPECT_THAT(log.lines, ::testing::ElementsAre(
                               "Object: Lamp, Shader: Orvanta/Unlit, Keywords: ALPHA_CLIP"));
}

}  // namespace
}  // namespace Game
