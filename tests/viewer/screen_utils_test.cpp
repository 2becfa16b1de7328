/*
 * Sets the size and density of the engine's screen, then checks what ScreenUtils makes of them in
 * pixels and inches and whether AppEnvironment takes the display for a small one. Two static
 * fields, the forced density and the canvas pixel ratio, override or scale the result, so the
 * fixture resets them after each test.
 */
#include "viewer/screen_utils.h"

#include "engine/input/screen.h"
#include "support/world_test.h"
#include "viewer/app_environment.h"

namespace Viewer {
namespace {

class ScreenUtilsTest : public Testing::WorldTest {
protected:
    ~ScreenUtilsTest() override {
        ScreenUtils::ForcedDpi = 0;
        AppEnvironment::CanvasPixelRatio = 1;
    }

    static void SetScreen(int width, int height, float dpi) {
        auto& screen = Engine::Use<Engine::Screen>();
        screen.size = {width, height};
        screen.dpi = dpi;
    }
};

TEST_F(ScreenUtilsTest, ForcedDensityWinsThenTheScreensThenNinetySix) {
    // A density of zero or below counts as not given, so -5 falls through to the screen's 120, and
    // to 96 when the screen reports 0.
    const struct {
        float forced;
        float reported;
        float dpi;
    } cases[] = {{0, 0, 96},     {-5, 0, 96},     {0, 120, 120},
                 {-5, 120, 120}, {200, 120, 200}, {200, 0, 200}};
    for (const auto& [forced, reported, dpi] : cases) {
        ScreenUtils::ForcedDpi = forced;
        SetScreen(1920, 1080, reported);
        EXPECT_EQ(ScreenUtils::Dpi(), dpi) << forced << " " << reported;
    }
}

TEST_F(ScreenUtilsTest, AFullHdMonitorIsNoSmallScreen) {
    SetScreen(1920, 1080, 96);
    EXPECT_EQ(ScreenUtils::WidthPixels(), 1920);
    EXPECT_EQ(ScreenUtils::HeightPixels(), 1080);
    // The root of 1920² + 1080² is about 2202.9, and the fraction is cut off, not rounded.
    EXPECT_EQ(ScreenUtils::DiagonalPixels(), 2202);
    EXPECT_NEAR(ScreenUtils::DiagonalInches(), 22.94f, 0.01f);
    EXPECT_NEAR(ScreenUtils::WidthInches(), 20, 1e-5f);
    EXPECT_FALSE(AppEnvironment::IsMobileDisplay());
}

TEST_F(ScreenUtilsTest, ATabletIsASmallScreen) {
    // 1280 x 800 at 160 dpi: a diagonal of 9.4 inches.
    SetScreen(1280, 800, 160);
    EXPECT_TRUE(AppEnvironment::IsMobileDisplay());
    // The same pixels at 96 dpi make a diagonal of about 15.7 inches, so the forced density alone
    // turns the answer around.
    ScreenUtils::ForcedDpi = 96;
    EXPECT_FALSE(AppEnvironment::IsMobileDisplay());
}

TEST_F(ScreenUtilsTest, PixelSizesAreInPagePixels) {
    SetScreen(1921, 1081, 96);
    const struct {
        float ratio;
        int width;
        int height;
    } cases[] = {
        {1, 1921, 1081}, {2, 960, 540}, {0, 1921, 1081}, {-2, 1921, 1081}, {0.5f, 3842, 2162}};
    for (const auto& [ratio, width, height] : cases) {
        AppEnvironment::CanvasPixelRatio = ratio;
        EXPECT_EQ(ScreenUtils::WidthPixels(), width) << ratio;
        EXPECT_EQ(ScreenUtils::HeightPixels(), height) << ratio;
    }
    // The ratio itself is kept as it was set.
    EXPECT_EQ(AppEnvironment::CanvasPixelRatio, 0.5f);
}

TEST_F(ScreenUtilsTest, InchesAndPixelsConvertAtTheDensity) {
    ScreenUtils::ForcedDpi = 100;
    EXPECT_EQ(ScreenUtils::PixelsToInches(250), 2.5f);
    EXPECT_EQ(ScreenUtils::InchesToPixels(1.239f), 123);
    // Cut towards zero: -123.9 gives -123, where rounding down would give -124.
    EXPECT_EQ(ScreenUtils::InchesToPixels(-1.239f), -123);
}

}  // namespace
}  // namespace Viewer
