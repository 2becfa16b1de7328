/*
 * Checks how the detector gathers logged errors about missing shader variants and writes them to
 * numbered text files. The fixture logs such errors and reads the files back, so the detector is
 * driven through the engine's log and not called directly. The tests cover three moments of
 * writing: the ten-second tick, the hundredth waiting message and the detector's own end.
 */
#include "game/devel/missing_shader_variants_detector.h"

#include <filesystem>
#include <fstream>

#include "engine/system/files.h"
#include "support/world_test.h"

namespace Game {
namespace {

class MissingShaderVariantsDetectorTest : public Testing::WorldTest {
protected:
    std::optional<std::string> File(int number) {
        return Engine::ReadFile(data.Path() /
                                fmt::format("missing_shader_variants_{}.txt", number));
    }
    static void Report(int i) { Engine::Log::Error("Shader variant not found: Lit {}", i); }
};

TEST(MissingShaderVariantMessage, NeedsAllThreeWordsInAnyCase) {
    struct Case {
        const char* message;
        bool matches;
    };
    for (const auto& [message, matches] : {
             Case{"Shader variant not found: Orvanta/Lit GRAIN", true},
             Case{"SHADER Orvanta/Lit: VARIANT NOT FOUND", true},
             Case{"not found, that variant of the shader", true},
             Case{"Shader variant missing", false},
             Case{"Shader not found", false},
             Case{"Variant not found", false},
             Case{"Shader variant notfound", false},
         }) {
        EXPECT_EQ(MissingShaderVariantsDetector::IsShaderVariantMissingErrorMessage(message),
                  matches)
            << message;
    }
}

TEST_F(MissingShaderVariantsDetectorTest, WritesEachDistinctMessageOnceAtTheTenSecondTick) {
    Spawn<MissingShaderVariantsDetector>();
    Report(1);
    Engine::Log::Warning("Boiler pressure low");
    Report(2);
    Report(1);
    Wait(9.9f);
    EXPECT_FALSE(File(0));
    // 9.9 and 0.2 seconds make 10.1, just past the tick; the repeat of Lit 1 and the warning leave
    // no line.
    Wait(0.2f);
    EXPECT_EQ(File(0), "Shader variant not found: Lit 1\nShader variant not found: Lit 2\n");

    // A quiet tick uses up no number; the next file holds only what is new.
    Wait(10.1f);
    Report(2);
    Report(3);
    // Lit 2 went into file 0, so only Lit 3 is new here: what was written stays known across
    // files.
    Wait(10.1f);
    EXPECT_EQ(File(1), "Shader variant not found: Lit 3\n");
    EXPECT_FALSE(File(2));
}

TEST_F(MissingShaderVariantsDetectorTest, AHundredWaitingAreWrittenAtOnce) {
    auto& detector = Spawn<MissingShaderVariantsDetector>();
    for (int i = 0; i < 99; ++i) Report(i);
    EXPECT_FALSE(File(0));
    // Messages 0 to 98 make 99, which still wait; this one is the hundredth and is written with no
    // time passing.
    Report(99);
    ASSERT_TRUE(File(0));
    EXPECT_EQ(std::ranges::count(*File(0), '\n'), 100);
    EXPECT_TRUE(detector.recordsToOutput.empty());
    EXPECT_EQ(detector.fileCounter, 1);
}

TEST_F(MissingShaderVariantsDetectorTest, WritesWhatWaitsWhenItEnds) {
    // An old file under number 0 is replaced, not added to, since a new detector counts from 0
    // again.
    std::ofstream{data.Path() / "missing_shader_variants_0.txt"} << "from the last run\n";
    auto& detector = Spawn<MissingShaderVariantsDetector>();
    Report(1);
    Engine::Destroy(detector.GetObject());
    Step();
    EXPECT_EQ(File(0), "Shader variant not found: Lit 1\n");
}

}  // namespace
}  // namespace Game
