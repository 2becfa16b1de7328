/*
 * Measures the effect of the two render scales on a real picture, and the rules by which dynamic
 * resolution moves the viewport scale. For the first, Contrast draws bars of a given width and
 * tells whether they can still be told apart. For the second, made-up frame times are passed
 * straight to the resolution, so nothing has to be rendered slowly.
 */
#include "game/core/render_controller.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Game::RenderController;

class RenderScales : public WorldTest {
protected:
    static constexpr int Side = 64;

    RenderScales() {
        Use<Screen>().size = {Side, Side};
        auto& camera = Spawn<Camera>();
        // A plain black background gives the white bars the widest possible spread of brightness.
        camera.clearMode = ClearMode::SolidColor;
        camera.backgroundColor = Colors::Black;
    }

    /// The spread of brightness along the middle row (or column) of white bars `width` pixels wide
    /// and as far apart, standing across it. Detail finer than a drawn pixel leaves none.
    int Contrast(bool acrossRows, int width) {
        Object& root = CreateObject("Bars");
        root.AddComponent<Canvas>(Canvas::Space::Screen);
        // Each turn advances by a bar and an equal gap, so a width of 4 gives 8 bars on the 64
        // pixels. The width must be above 0, or the loop would never advance.
        for (int at = 0; at < Side; at += 2 * width) {
            const Vec2 size = acrossRows ? Vec2(Side, width) : Vec2(width, Side);
            RectOf(root.AddChild("Bar"))
                .Place(Anchor::BottomLeft, acrossRows ? Vec2(0, at) : Vec2(at, 0), size)
                .GetObject()
                .AddComponent<Image>();
        }
        const Picture picture = Use<Renderer>().Screenshot();
        // The bars have to be gone before the next call draws its own, or the two patterns would
        // mix.
        Destroy(root);
        Step();
        int darkest = 255, lightest = 0;
        // Only the middle half is sampled, pixels 16 to 47, which keeps the picture's edges out of
        // the measure.
        for (int i = Side / 4; i < 3 * Side / 4; ++i) {
            // White and black have equal channels, so green alone serves as the brightness.
            const int value = acrossRows ? picture.At(Side / 2, i).g : picture.At(i, Side / 2).g;
            darkest = std::min(darkest, value);
            lightest = std::max(lightest, value);
        }
        return lightest - darkest;
    }

    RenderController& controller = Spawn<RenderController>();
};

TEST_F(RenderScales, HalfAScaleDrawsHalfTheRowsAndHalfTheColumns) {
    struct Case {
        float renderScale, viewportScale;
        int finestBars;  ///< The narrowest bars, in pixels of the picture, that still show.
    };
    // The scales multiply: 0.5 and 0.5 leave a quarter of the pixels each way, so a bar must be 4
    // wide to fill a drawn one.
    const Case cases[] = {{1, 1, 1}, {0.5f, 1, 2}, {1, 0.5f, 2}, {0.5f, 0.5f, 4}};
    for (const auto [renderScale, viewportScale, finestBars] : cases) {
        SCOPED_TRACE(testing::Message() << renderScale << " " << viewportScale);
        controller.SetPlornRenderScale(renderScale);
        controller.SetRenderViewportScale(viewportScale);
        // Rows and columns are measured apart, so a scale applied to only one of them would show.
        for (const bool acrossRows : {false, true}) {
            EXPECT_GT(Contrast(acrossRows, finestBars), 100) << acrossRows;
            // At full scale nothing finer can be drawn, and half of 1 would be a width of 0.
            if (finestBars > 1) {
                EXPECT_LT(Contrast(acrossRows, finestBars / 2), 40) << acrossRows;
            }
        }
    }
}

TEST_F(RenderScales, DynamicResolutionHoldsTheViewportBetweenItsBounds) {
    constexpr float Budget = 1.0f / 72;
    Resolution& resolution = Use<Renderer>().resolution;
    const auto frames = [&](float frameTime, int count) {
        // Calls the adaptation directly, as if `count` frames of that length had gone by.
        for (int i = 0; i < count; ++i) resolution.Adapt(frameTime, Budget);
        return controller.RenderViewportScale();
    };
    controller.SetXrtMinDynamicResolutionScale(0.5f);
    controller.SetXrtMaxDynamicResolutionScale(0.9f);
    // The scale stays at 1, above the upper bound of 0.9, so the bounds do not count either until
    // the feature is on.
    EXPECT_EQ(frames(2 * Budget, 10), 1) << "off, it leaves the viewport alone";

    controller.SetXrtDynamicResolutionEnabled(true);
    const float shrinking = frames(2 * Budget, 5);
    EXPECT_LT(shrinking, 0.9f);
    EXPECT_GT(shrinking, 0.5f) << "it steps down";
    // A hundred slow frames are more than enough to reach the lower bound, and the scale stays
    // there.
    EXPECT_EQ(frames(2 * Budget, 100), 0.5f);
    EXPECT_EQ(frames(0.9f * Budget, 500), 0.5f) << "a frame near its budget changes nothing";
    // From 0.5 to 0.7 in 100 frames is about 0.002 a frame, far slower than it shrank.
    EXPECT_NEAR(frames(Budget / 2, 100), 0.7f, 0.01f) << "it grows back slowly";
    EXPECT_EQ(frames(Budget / 2, 1000), 0.9f);

    // The lower bound is now above the upper one, 0.95 against 0.9, and a single frame must settle
    // on 0.9.
    controller.SetXrtMinDynamicResolutionScale(0.95f);
    EXPECT_EQ(frames(2 * Budget, 1), 0.9f) << "the upper bound wins";
}

}  // namespace
}  // namespace Testing
