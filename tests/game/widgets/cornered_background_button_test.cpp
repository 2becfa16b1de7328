/*
 * Checks how a button recolours its background under a ray and under a poking finger. Setting a
 * colour only stores it; a change of state paints it, and after the ray leaves, the highlight
 * lingers briefly before the normal colour returns. Shown works backwards from the painted colour,
 * so it is meaningful only while the button's colours differ.
 */
#include "game/widgets/cornered_background_button.h"

#include "canvas_widget_test.h"

namespace Testing {
namespace {

using Game::CorneredBackground;
using Game::CorneredBackgroundButton;

class BackgroundButtons : public CanvasWidgetTest {
protected:
    BackgroundButtons() {
        // The middle piece alone is enough for the background's colour to be read back.
        background.middle = background.GetObject().GetComponent<Image>();
        button.corneredBackground = background;
    }

    /// "normal", "highlight" or "pressed".
    std::string Shown() const {
        // "normal" is the fallback for whatever is neither the pressed nor the highlight colour.
        const Color color = background.Color();
        if (color == button.PressedColor()) return "pressed";
        return color == button.HighlightColor() ? "highlight" : "normal";
    }

    CorneredBackground& background = Add<CorneredBackground>({0, 0}, {200, 100});
    CorneredBackgroundButton& button =
        background.GetObject().AddComponent<CorneredBackgroundButton>();
};

TEST_F(BackgroundButtons, ARayHighlightsAndPressesAndTheColourLingersOnLeaving) {
    background.SetColor(Colors::Blue);
    button.SetNormalColor(Colors::Magenta);
    EXPECT_EQ(background.Color(), Colors::Blue) << "setting a colour does not repaint";

    Point({0, 0});
    EXPECT_EQ(Shown(), "highlight");
    Point({0, 0}, true);
    EXPECT_EQ(Shown(), "pressed");
    Point({0, 0});
    EXPECT_EQ(Shown(), "highlight");
    // The background reaches 100 units to either side, so 150 is off it.
    Point({150, 0});
    EXPECT_EQ(Shown(), "highlight");
    Wait(0.07f);
    EXPECT_EQ(background.Color(), Colors::Magenta);
}

TEST_F(BackgroundButtons, SwitchingOffCancelsTheLingeringColourAndRepaintsAtOnce) {
    Point({0, 0});
    Point({150, 0});
    EXPECT_EQ(Shown(), "highlight");
    button.SetEnabled(false);
    EXPECT_EQ(Shown(), "normal");
    button.SetHighlightColor(Colors::White);
    button.SetNormalColor(Colors::Red);
    Wait(0.1f);
    // White is the normal colour painted on switching off; a late repaint would have brought the
    // new red. Shown is no help here, because the highlight is now white too.
    EXPECT_EQ(background.Color(), Colors::White) << "no repaint came later";
}

TEST_F(BackgroundButtons, AFingerPressesButNeverHighlights) {
    // The set sorts its words, so the expected order is alphabetical and says nothing about time.
    std::set<std::string> seen;
    Poke({0, 0}, [&] { seen.insert(Shown()); });
    EXPECT_THAT(seen, testing::ElementsAre("normal", "pressed"));
}

}  // namespace
}  // namespace Testing
