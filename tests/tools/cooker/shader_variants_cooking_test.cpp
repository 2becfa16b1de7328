/*
 * Cooks lists of shader variants from small configurations, and feeds one list to the engine to
 * see what happens to variants that were stripped. Cook writes the configuration, runs a kitchen
 * with just this step and returns the log with the text of the kept list. The first test carries
 * that text on into KeptVariants and a detector in the world, which writes the missing ones to a
 * file.
 */
#include <sstream>

#include "cooker/steps/steps.h"
#include "engine/render/shader_variant.h"
#include "engine/system/files.h"
#include "game/devel/missing_shader_variants_detector.h"
#include "support/world_test.h"

namespace Testing {
namespace {

using ::testing::HasSubstr;

class ShaderVariantsCookingTest : public WorldTest {
protected:
    struct Result {
        bool succeeded = false;
        std::string log;
        std::string kept;
    };
    // A list that was not written comes back as an empty string, so tests check `succeeded` to
    // tell a failed cook from an empty list.
    Result Cook(std::string_view config) const {
        source.Write("shader_stripping.yaml", config);
        std::ostringstream log;
        Cooker::Kitchen kitchen{{.source = source.Path(), .out = out.Path(), .cache = cache.Path()},
                                log};
        Cooker::AddShaderVariants(kitchen);
        const bool succeeded = kitchen.Run();
        return {succeeded, log.str(),
                Engine::ReadFile(out.Path() / "resources/shader_variants.txt").value_or("")};
    }

    TemporaryFolder source, out, cache;
};

TEST_F(ShaderVariantsCookingTest,
       AStrippedVariantFallsBackToItsShaderAndReachesTheLogOfMissingOnes) {
    // Lit keeps its bare form, the four combinations with ALPHA_CLIP and the one listed in the
    // collection, while the pattern keeps all four of Unlit's: ten in all. Lit with BASE_MAP alone
    // is dropped, as no rule asks for it. The order is checked too, with both shaders of one set
    // of keywords side by side.
    const Result cooked = Cook(R"(
shaderVariantCollections:
  - [Orvanta/Lit BASE_MAP GRAIN]
removeWithKeywords: [RIPPLES]
includeWithKeywords: [ALPHA_CLIP]
shaderNames: |
  *Unlit
)");
    ASSERT_TRUE(cooked.succeeded) << cooked.log;
    EXPECT_EQ(cooked.kept,
              "Orvanta/Lit\nOrvanta/Unlit\nOrvanta/Unlit BASE_MAP\nOrvanta/Lit ALPHA_CLIP\n"
              "Orvanta/Unlit ALPHA_CLIP\nOrvanta/Lit BASE_MAP ALPHA_CLIP\n"
              "Orvanta/Unlit BASE_MAP ALPHA_CLIP\nOrvanta/Lit BASE_MAP GRAIN\n"
              "Orvanta/Lit ALPHA_CLIP GRAIN\nOrvanta/Lit BASE_MAP ALPHA_CLIP GRAIN\n");

    // The detector has to exist before the first Resolve, or it would miss what that reports.
    auto& detector = Spawn<Game::MissingShaderVariantsDetector>();
    Engine::KeptVariants kept{cooked.kept};
    const Engine::ShaderVariant ripples{Engine::Shader::Lit, Engine::Keyword::Ripples};
    EXPECT_EQ(kept.Resolve(ripples), Engine::ShaderVariant{Engine::Shader::Lit});
    // Lit with BASE_MAP and GRAIN is kept, but that does not serve a request for GRAIN alone,
    // which falls back to the bare shader.
    const Engine::ShaderVariant grain{Engine::Shader::Lit, Engine::Keyword::Grain};
    EXPECT_EQ(kept.Resolve(grain), Engine::ShaderVariant{Engine::Shader::Lit});
    // The file is read only after the detector has been destroyed and the world has stepped once.
    // It lists the variants in the order they were asked for.
    Engine::Destroy(detector.GetObject());
    Step();
    EXPECT_EQ(Engine::ReadFile(data.Path() / "missing_shader_variants_0.txt"),
              "Shader variant not found: Orvanta/Lit RIPPLES\n"
              "Shader variant not found: Orvanta/Lit GRAIN\n");
}

// The switch wins over the other rules: GRAIN is named for removal, yet its variants stay in the
// list.
TEST_F(ShaderVariantsCookingTest, SwitchedOffKeepsEveryVariant) {
    const Result cooked = Cook("shaderStrippingEnabled: false\nremoveWithKeywords: [GRAIN]\n");
    ASSERT_TRUE(cooked.succeeded) << cooked.log;
    std::string all;
    for (const Engine::ShaderVariant variant : Engine::ShaderVariant::All()) {
        all += variant.Name() + '\n';
    }
    EXPECT_EQ(cooked.kept, all);
}

TEST_F(ShaderVariantsCookingTest, AMisspeltSettingFailsTheCookByItsPlace) {
    // The key lacks its final "s". It has to be refused by name, since ignoring it would quietly
    // keep variants meant to go.
    const Result cooked = Cook("shaderStrippingEnabled: true\nremoveWithKeyword: [GRAIN]\n");
    EXPECT_FALSE(cooked.succeeded);
    EXPECT_THAT(cooked.log, HasSubstr("shader_stripping.yaml"));
    EXPECT_THAT(cooked.log, HasSubstr("removeWithKeyword"));
}

}  // namespace
}  // namespace Testing
