/*
 * Follows a label flag as it opens and closes: the height of its line, the width of its panel, its
 * text, its scene button and its colours. Flags are opened through the manager or by a click on
 * the title, and time is then stepped so that the animations can be measured partway and at rest.
 * Closing runs in order: the text fades first, and only then does the panel narrow or the line
 * sink back. When the page shows the details instead, a click writes a record and the panel stays
 * shut.
 */
#include "viewer/flags/label_flag.h"

#include "viewer/flags/flag_palette.h"

#include "flag_rig.h"
#include "game/core/app.h"
#include "viewer/scene_data.h"

namespace Viewer::Testing {
namespace {

/// Label flags over the scene's data: a plain flag and a scene flag with the same text.
class LabelFlagTest : public FlagRig {
protected:
    LabelFlagTest() {
        Spawn<Game::App>().SetLocale("en");
        // Both texts are the same on purpose, so that any difference in height between the two
        // flags comes from the scene button.
        content.Write("resources/scenes/en/plant.json", R"({"flags": [
            {"id": "pump", "label": "Pump", "text": "It drives the water round the loop."},
            {"id": "hall", "label": "Hall", "text": "It drives the water round the loop.",
             "scene": "turbine_hall"}]})");
        Spawn<SceneData>().Init("plant");
    }

    static FlagLabelPanel& Panel(const FlagPoint& point) {
        return *FlagOf(point).labelFlag->flagLabelPanel;
    }
    static FlagLabelPanelText& Text(const FlagPoint& point) {
        return *Panel(point).flagLabelPanelText;
    }
    static float LineHeight(const FlagPoint& point) {
        return Engine::RectOf(*FlagOf(point).labelFlag->flagLine).Height();
    }
};

TEST_F(LabelFlagTest, AnOpenFlagThatPointsUpRisesUntilItsTextLeavesLineBelowIt) {
    const FlagPoint& up = AddPoint("pump", {0, 0, 10}, FlagDirection::TopLeft);
    // Shares the id, and so the text, with the flag above. Both are therefore activated by
    // pointer, as an id would find only one of them.
    const FlagPoint& down = AddPoint("pump", {0, -1, 10}, FlagDirection::BottomRight);
    FlagsManager& manager = MakeManager();
    manager.ActivateFlag(&FlagOf(up), false);
    Step();
    // With 60 units of line below the 40 of the title, the text and 20 units want more.
    const float rise = Text(up).Height() + FlagLabelPanel::LineBelowText - 60;
    ASSERT_GT(rise, 0);
    // With the step after the activation this makes seven frames, hence the power of 7 below. Each
    // frame leaves 1 - 3 * FixedFrameTime of the gap.
    Step(6);
    // Three times the gap a second, a frame at a time: a quarter of it in 0.1 s.
    const float closed = 1 - std::pow(1 - 3 * Engine::World::FixedFrameTime, 7.0f);
    EXPECT_NEAR(LineHeight(up), 100 + rise * closed, 0.1f);
    Wait(5);
    EXPECT_NEAR(LineHeight(up), 100 + rise, 0.01f);
    // The panel rides at the top of the line, so its lower edge is the line's height less the 40
    // of the title.
    EXPECT_FLOAT_EQ(Engine::RectOf(Panel(up)).AnchoredPosition().y, 100 + rise - 40);

    // The line must hold its height while the text is still visible, or the text would lose the
    // room it needs.
    manager.DeactivateActiveFlag();
    Wait(0.1f);
    EXPECT_NEAR(LineHeight(up), 100 + rise, 0.01f) << "the text is still fading";
    Wait(5);
    EXPECT_FLOAT_EQ(LineHeight(up), 100);

    manager.ActivateFlag(&FlagOf(down), false);
    Wait(2);
    EXPECT_TRUE(Text(down).GetObject().ActiveSelf());
    // Below a flag that points down the text has room already, so the line keeps its 100 units.
    EXPECT_FLOAT_EQ(LineHeight(down), 100);
    EXPECT_FLOAT_EQ(Engine::RectOf(Panel(down)).AnchoredPosition().y, 40 - 100);
}

TEST_F(LabelFlagTest, OnlyAFlagThatLeadsToASceneHasTheButtonThatOpensIt) {
    const FlagPoint& plain = AddPoint("pump", {0, 0, 10});
    const FlagPoint& scene = AddPoint("hall", {2, 0, 10});
    FlagsManager& manager = MakeManager();
    manager.ActivateFlag(&FlagOf(plain), false);
    Wait(1);
    // Measured while the flag is open and settled; activating the other flag below closes this
    // one.
    const float plainHeight = Text(plain).Height();
    manager.ActivateFlag(&FlagOf(scene), false);
    Wait(1);
    EXPECT_FLOAT_EQ(Text(scene).Height(), plainHeight + FlagLabelPanelText::ButtonRow);
    EXPECT_FALSE(Text(plain).openSceneButton->GetObject().ActiveSelf());
    EXPECT_TRUE(Text(scene).openSceneButton->GetObject().ActiveSelf());
    EXPECT_EQ(Panel(scene).Color(), FlagPalette::Scene);
    EXPECT_EQ(Panel(plain).Color(), FlagPalette::Plain);
    EXPECT_EQ(FlagOf(scene).labelFlag->flagLine->Color(), FlagPalette::Scene);
}

TEST_F(LabelFlagTest, TheTitleOpensTheFlagAndItsTextClosesIt) {
    const FlagPoint& point = AddPoint("pump", {0, 0, 10});
    FlagsManager& manager = MakeManager();
    FlagLabelPanel& panel = Panel(point);
    // Calls the click area directly, so no pointer has to be placed over the title.
    panel.clickArea->GetComponent<FlagClickArea>()->OnFlagClick();
    EXPECT_EQ(manager.ActiveFlag(), &FlagOf(point));
    EXPECT_TRUE(panel.Opened());
    // The title's area is off while the flag is open, which leaves the text's area to take the
    // click that closes it. It must come back on with the close.
    EXPECT_FALSE(panel.clickArea->ActiveSelf());
    Wait(1);
    EXPECT_FLOAT_EQ(Engine::RectOf(panel).Width(), panel.openedWidth);

    Text(point).GetObject().GetComponent<FlagClickArea>()->OnFlagClick();
    EXPECT_EQ(manager.ActiveFlag(), nullptr);
    EXPECT_FALSE(panel.Opened());
    EXPECT_TRUE(panel.clickArea->ActiveSelf());
    // Just past the text's own animation: the text is gone, yet the panel is still more than half
    // its opened width.
    Wait(FlagLabelPanelText::CloseAnimationDuration + 0.05f);
    EXPECT_FALSE(Text(point).GetObject().ActiveSelf());
    EXPECT_GT(Engine::RectOf(panel).Width(), 0.5f * panel.openedWidth) << "it narrows after";
    Wait(1);
    EXPECT_LT(Engine::RectOf(panel).Width(), 100);
}

TEST_F(LabelFlagTest, WhenThePageShowsTheDetailsTheFlagHandsThemOverEachTimeAndStaysClosed) {
    // Set before the manager is made, so the flags live under this setting from their first frame.
    // The rig's destructor clears it.
    AppEnvironment::DisableDesktopFlagDetail = true;
    const FlagPoint& point = AddPoint("hall", {0, 0, 10});
    FlagsManager& manager = MakeManager();
    FlagLabelPanel& panel = Panel(point);
    ::testing::internal::CaptureStdout();
    panel.clickArea->GetComponent<FlagClickArea>()->OnFlagClick();
    Wait(1);
    // The flag is already the active one by now, and the click must still write a second,
    // identical record.
    panel.clickArea->GetComponent<FlagClickArea>()->OnFlagClick();
    const std::string records = ::testing::internal::GetCapturedStdout();
    const std::string record =
        R"({"record":"OpenFlagDetail","data":{"title":"Hall","text":"It drives the water round )"
        R"(the loop.","sceneId":"turbine_hall","links":[]}})"
        "\n";
    EXPECT_EQ(records, record + record);
    EXPECT_EQ(manager.ActiveFlag(), &FlagOf(point));
    EXPECT_FALSE(panel.Opened());
    // The title has to stay clickable, or the details could not be asked for again.
    EXPECT_TRUE(panel.clickArea->ActiveSelf());
    EXPECT_FALSE(Text(point).GetObject().ActiveSelf());
}

}  // namespace
}  // namespace Viewer::Testing
