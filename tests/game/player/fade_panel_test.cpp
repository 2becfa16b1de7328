/*
 * Drives a cover over the view through timed fades and checks it on the panel alone, in rendered
 * pixels and through whole scene loads. The fixture builds the panel faded out, and the tests let
 * simulated time pass, so an expected alpha follows from the seconds elapsed. The load tests
 * extend the same fixture with a loader and record the alpha frame by frame, then count how long
 * the view darkened, stayed dark and cleared.
 */
#include "game/player/fade_panel.h"

#include "engine/assets/catalogue.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/view_cover.h"
#include "game/core/scene_loader.h"
#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Game::FadePanel;

/// A fade panel as "Main" has it: a cover under a canvas group on a child.
FadePanel& MakeFadePanel() {
    auto& panel = CreateObject("Fade").AddComponent<FadePanel>();
    // The canvas group sits on this child, so what a finished fade out switches off is the cover
    // and not the panel's own object.
    Object& cover = panel.GetObject().AddChild("Cover");
    cover.AddComponent<ViewCover>();
    panel.canvasGroup = cover.AddComponent<CanvasGroup>();
    panel.SetFadedOut();
    return panel;
}

class Fades : public WorldTest {
protected:
    float Alpha() const { return panel.canvasGroup->alpha; }
    bool Shown() const { return panel.canvasGroup->GetObject().ActiveSelf(); }

    // Built as a member initializer, so the panel exists before the constructor body of a derived
    // fixture uses it.
    FadePanel& panel = MakeFadePanel();
};

TEST_F(Fades, AFadeStartsFromItsOwnEndAndAFinishedFadeOutHides) {
    panel.FadeIn();
    Wait(0.1f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
    panel.FadeOut();
    // The fade out starts at 1 within the call, not at the alpha of about 0.5 that the interrupted
    // fade in had reached.
    EXPECT_EQ(Alpha(), 1);
    // Half of the 0.3 s fade out, so the alpha should be 1 - 0.15 / 0.3 = 0.5.
    Wait(0.15f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
    EXPECT_TRUE(panel.Fading());
    Wait(0.2f);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(panel.Fading());

    // Fading in from the hidden state has to switch the cover's object on again as well as raise
    // its alpha.
    panel.FadeIn();
    Wait(0.3f);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_TRUE(Shown());
}

TEST_F(Fades, CoveringAtOnceStopsARunningFade) {
    panel.FadeOut();
    Wait(0.1f);
    panel.SetFadedIn();
    // Longer than a whole fade out, so one still running would have reached 0 and hidden the cover
    // by now.
    Wait(0.5f);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(panel.Fading());
}

TEST_F(Fades, TheInstanceIsSearchedForAgainAfterAMiss) {
    EXPECT_EQ(FadePanel::Instance(), &panel);
    Destroy(panel.GetObject());
    Step();
    // The miss must not be remembered, or the panel made next would not be found. From here on the
    // fixture's own reference names a destroyed panel and must not be used.
    EXPECT_EQ(FadePanel::Instance(), nullptr);
    const FadePanel& later = MakeFadePanel();
    EXPECT_EQ(FadePanel::Instance(), &later);
}

TEST_F(Fades, TheCoverDarkensTheWholeViewByItsAlpha) {
    Use<Screen>().size = {64, 48};
    auto& camera = Spawn<Camera>();
    camera.clearMode = ClearMode::SolidColor;
    camera.backgroundColor = Colors::White;
    // Returns the lightest green value of a fresh screenshot, after checking that the darkest
    // pixel is within 1 of it. One channel is enough to measure darkening, because the view behind
    // the cover is white.
    const auto brightest = [] {
        const Picture picture = Use<Renderer>().Screenshot();
        int darkest = 255, lightest = 0;
        for (const Color32 pixel : picture.pixels) {
            darkest = std::min<int>(darkest, pixel.g);
            lightest = std::max<int>(lightest, pixel.g);
        }
        EXPECT_LE(lightest - darkest, 1) << "the cover is even";
        return lightest;
    };

    EXPECT_EQ(brightest(), 255);
    panel.FadeIn();
    Wait(0.1f);
    // The panel's actual alpha is used instead of an assumed 0.5, so rounding to whole frames does
    // not matter. At 0.5 the view would be 255 * 0.5, about 127.
    EXPECT_NEAR(brightest(), 255 * (1 - Alpha()), 3);
    Wait(0.15f);
    EXPECT_EQ(brightest(), 0);
}

/// The loader's steps that reach the fade, on a scene that loads in the next frames.
class FadedLoads : public Fades {
protected:
    FadedLoads() {
        Use<Catalogue>().AddLightScene("room", [](Object&) {});
        // The fixture goes on using its references to both objects after a load, so they must
        // survive the change of scene.
        KeepAcrossScenes(panel.GetObject());
        KeepAcrossScenes(loader.GetObject());
    }

    /// The panel's alpha each frame from the request until it has been still for a second.
    std::vector<float> Load(const std::string& request) {
        loader.LoadScene(request);
        std::vector<float> alphas{Alpha()};
        for (int still = 0; still < 72; ++still) {
            Step();
            // A busy frame sets the count to 0 and the loop's increment makes it 1, so exactly 71
            // quiet frames follow the last busy one. Cutting 71 entries below therefore keeps the
            // final alpha once.
            if (Alpha() != alphas.back() || panel.Fading() || loader.Loading()) still = 0;
            alphas.push_back(Alpha());
        }
        // The still second less its first frame.
        alphas.resize(alphas.size() - 71);
        return alphas;
    }

    Game::SceneLoader& loader = Spawn<Game::SceneLoader>();
};

TEST_F(FadedLoads, TheViewDarkensBeforeTheLoadAndClearsAfterIt) {
    struct Case {
        std::string request;
        bool fadesIn, fadesOut;
    };
    // A request is a scene name, optionally followed by a colon and options parted by semicolons.
    // An option counts as set when it stands alone or with "=true".
    const Case cases[] = {{"room", true, true},
                          {"room:skipFadeIn", false, true},
                          {"room:skipFadeOut=true", true, false},
                          {"room:skipFadeIn;skipFadeOut", false, false},
                          {"missing", true, true}};
    for (const auto& [request, fadesIn, fadesOut] : cases) {
        SCOPED_TRACE(request);
        // A case that skips the fade out leaves the cover up, so each case begins by clearing it.
        panel.SetFadedOut();
        const std::vector<float> alphas = Load(request);
        // The first fully dark frame splits the recording: the fade in lies before it, the fade
        // out after it.
        const auto first = std::ranges::find(alphas, 1.0f);
        ASSERT_NE(first, alphas.end()) << "the new scene's first moments are always dark";
        // Alphas of exactly 0 and 1 are left out, so a skipped fade, which jumps, counts no
        // frames. A full one counts about 0.2 * 72 = 14.4 frames here and 0.3 * 72 = 21.6 on the
        // way out.
        const auto rising = std::ranges::count_if(
            alphas.begin(), first, [](float alpha) { return alpha > 0 && alpha < 1; });
        const auto falling = std::ranges::count_if(
            first, alphas.end(), [](float alpha) { return alpha > 0 && alpha < 1; });
        // The fade in takes 0.2 s of frames, and the fade out 0.3 s.
        EXPECT_NEAR(static_cast<float>(rising), fadesIn ? 0.2f * 72 : 0, 1.5f);
        EXPECT_NEAR(static_cast<float>(falling), fadesOut ? 0.3f * 72 : 0, 1.5f);
        EXPECT_EQ(alphas.back(), fadesOut ? 0 : 1);
        EXPECT_EQ(Shown(), !fadesOut);
        // Dark while the new rig waits, 0.1 s, before the view may clear.
        const auto covering = std::count(first, alphas.end(), 1.0f);
        // With a fade out at least 7 dark frames are needed, as 0.1 * 72 - 1 = 6.2. Without one
        // the view stays dark and the recording has its still tail cut off, so one frame is
        // enough.
        EXPECT_GE(covering, fadesOut ? 0.1f * 72 - 1 : 1);
    }
    // The failed load darkened and cleared the view like a good one, so the log is where it shows.
    EXPECT_THAT(log.problems, testing::Contains("Scene [missing] loading failed"));
}

}  // namespace
}  // namespace Testing
