/*
 * Checks how a subtitle file is parsed into a table of keys and texts, and how SubtitlesManager
 * shows those texts on a label. Init chooses the table by locale and scene, setting a key looks
 * its text up and switches the canvas on, and an empty key switches it off. The remaining tests
 * take text past the table with ShowSubtitleText to check the layout and the drawing.
 */
#include "viewer/subtitles/subtitles_manager.h"

#include "engine/input/screen.h"
#include "engine/render/render_test.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/app.h"
#include "viewer/screen_utils.h"

namespace Viewer {
namespace {

using Subtitles = SubtitlesManager::Subtitles;

TEST(SubtitleTable, KeepsTheFirstTextOfEachBracketedKey) {
    Subtitles table;
    // A line counts when, after its leading blanks, it starts with a bracketed key, so "#
    // [hidden]" and "before [k2]" are both passed over. Blanks and the carriage return around the
    // text are trimmed, and the last line needs no line break.
    SubtitlesManager::ParseLocalization(
        "  [k1]   Hello  \r\n"
        "# [hidden] a comment\n"
        "\n"
        "[open never closes\n"
        "before [k2] text first\n"
        "[k1] a later line of k1\n"
        "[k3]Ahoj, světe",
        table);
    EXPECT_EQ(table, (Subtitles{{"k1", "Hello"}, {"k3", "Ahoj, světe"}}));
    // Parsing adds to the table it is given and does not clear it, so a caller who wants a fresh
    // table must pass an empty one.
    SubtitlesManager::ParseLocalization("[k1] again\n[k4] more", table);
    EXPECT_EQ(table.at("k1"), "Hello") << "what a table holds stays";
    EXPECT_EQ(table.at("k4"), "more");
}

/// A manager as a viewer scene has it: its canvas on the screen, off, and the label on it, in
/// white over a black view.
class SubtitlesManagerTest : public Testing::RenderTest {
protected:
    SubtitlesManagerTest() { Spawn<Game::App>().SetLocale("CS"); }
    ~SubtitlesManagerTest() override { ScreenUtils::ForcedDpi = 0; }

    // Nothing in here switches the canvas off. The manager is expected to have done that itself by
    // the time it is returned.
    SubtitlesManager& MakeManager() {
        Engine::Object& object = Engine::CreateObject("Subtitles", [](Engine::Object& built) {
            Engine::Object& canvas = built.AddChild("Canvas");
            auto& manager = built.AddComponent<SubtitlesManager>();
            manager.canvas = canvas.AddComponent<Engine::Canvas>(Engine::Canvas::Space::Screen);
            manager.subtitleText = canvas.AddChild("Text").AddComponent<Engine::Label>();
            manager.subtitleText->SetColor(Engine::Colors::White);
        });
        return *object.GetComponent<SubtitlesManager>();
    }

    static bool Shown(const SubtitlesManager& manager) {
        return manager.canvas->GetObject().ActiveSelf();
    }
    static const std::string& Line(const SubtitlesManager& manager) {
        return manager.subtitleText->Text();
    }
    static float PanelWidth(const SubtitlesManager& manager) {
        return Engine::RectOf(*manager.subtitleText).Width();
    }
};

TEST_F(SubtitlesManagerTest, ReadsTheTableOfTheLocaleAsTheApplicationNamesIt) {
    content.Write("resources/subtitles/CS/turbine.txt", "[hub] Náboj drží listy.\n");
    // A decoy: the locale's case is kept for this folder, while scene data is read from the
    // lower-case one.
    content.Write("resources/subtitles/cs/turbine.txt", "[hub] the wrong folder\n");
    SubtitlesManager& manager = MakeManager();
    EXPECT_EQ(SubtitlesManager::Instance(), &manager);
    EXPECT_FALSE(Shown(manager));
    manager.ShowSubtitle("hub");
    EXPECT_EQ(Line(manager), "[hub]") << "no table before Init";

    // The small-screen variant reads turbine.txt, the table of the scene without its suffix.
    manager.Init("turbine_mobile");
    manager.SetLocalizationKeyState("hub");
    EXPECT_TRUE(Shown(manager));
    EXPECT_EQ(Line(manager), "Náboj drží listy.");
    manager.SetLocalizationKeyState("blade");
    EXPECT_EQ(Line(manager), "[blade]") << "a key that the table lacks";
    manager.SetLocalizationKeyState("");
    EXPECT_FALSE(Shown(manager));
    EXPECT_EQ(manager.CurrentLocalizationKey(), "");

    // A scene without a table is no problem to log, but the table of the scene before must go, so
    // "hub" falls back to its bracketed key.
    manager.Init("no_such_scene");
    manager.SetLocalizationKeyState("hub");
    EXPECT_EQ(Line(manager), "[hub]");
    EXPECT_THAT(log.problems, ::testing::IsEmpty());
}

TEST_F(SubtitlesManagerTest, SizesThePanelAndTheFontForTheScreen) {
    SubtitlesManager& manager = MakeManager();
    // The panel is the screen's width less 40, at most 1200. The font grows from 16 to 46 as the
    // screen's shorter side goes from 3 to 12 inches, and stays within those sizes. For 720 x 1440
    // at 96 dpi that side is 7.5 inches, halfway, which gives 16 + 15 = 31; at 300 dpi a side of
    // 900 is 3 inches and gives 16.
    const struct {
        glm::ivec2 screen;
        float dpi;
        float panelWidth;
        float fontSize;
    } cases[] = {
        {{1000, 600}, 96, 960, 16 + (600.0f / 96 - 3) / 9 * 30},
        {{1239, 2000}, 96, 1199, 46},
        {{1240, 2000}, 96, 1200, 46},
        {{1300, 2000}, 96, 1200, 46},
        {{720, 1440}, 96, 680, 31},
        {{900, 1440}, 300, 860, 16},
    };
    manager.Init("scene");
    manager.ShowSubtitleText("Hello");
    for (const auto& c : cases) {
        Engine::Use<Engine::Screen>().size = c.screen;
        ScreenUtils::ForcedDpi = c.dpi;
        // Neither Init nor the text is repeated, so a step has to be enough for the panel to
        // follow a changed screen.
        Step();
        EXPECT_EQ(PanelWidth(manager), c.panelWidth) << c.screen.x;
        EXPECT_FLOAT_EQ(manager.subtitleText->FontSize(), c.fontSize) << c.screen.x;
    }
}

TEST_F(SubtitlesManagerTest, TextThatIsNotValidOrLeavesATagOpenStillDraws) {
    Engine::Use<Engine::Screen>().size = {320, 180};
    SubtitlesManager& manager = MakeManager();
    // The bytes ff and fe never occur in valid UTF-8, and neither tag is closed.
    manager.ShowSubtitleText("<b>Řez\xff\xfe <color=#ffffff>bez konce");
    Step();
    const Engine::Picture picture = Screenshot({320, 180});
    int lit = 0;
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) lit += Lit(picture.At(x, y));
    }
    // A low bar that tells text from an empty view without depending on the exact glyphs.
    EXPECT_GT(lit, 50);
}

}  // namespace
}  // namespace Viewer
