/*
 * Works the older developer panel inside a small hall scene that is registered and loaded for each
 * test. The fixture first lets the application's own start scene load, then switches to the hall
 * and places the visitor's head before the panel. One test shows and hides the panel with hand
 * poses played from a script; the other invokes the buttons' click handlers directly and checks
 * both the setting behind a button and the text shown for it.
 */
#include "engine/system/files.h"
#include "engine/system/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/app.h"
#include "game/core/debug_panel.h"
#include "game/core/scene_loader.h"
#include "game/devel/app_logger.h"
#include "game/devel/devel_menu_old.h"
#include "game/flags/laser_pointer_flag_collider.h"
#include "game/tutorial/gallery_room_tutorial_activator.h"
#include "scenes/devel/devel_menu_old.h"
#include "support/visit.h"
#include "test_hall.h"

namespace Testing {
namespace {

using namespace Engine;

/// The test hall with the older developer panel 1.5 m ahead of the start, at head height.
class DevelMenuOldVisit : public ::testing::Test {
protected:
    DevelMenuOldVisit() {
        // The first scene has to finish loading before the loader is used below, and the hall must
        // be in the catalogue before it is loaded by name.
        visit.Play(R"(until "SceneLoaded")");
        Use<Catalogue>().AddLightScene("devel_old_hall", [](Object& root) {
            BuildTestHall(root);
            Object& panel = root.AddChild("Old Devel Menu");
            panel.SetPosition({0, 1.5f, 1.5f});
            Scenes::BuildDevelMenuOld(panel, "https://example.org/orvanta");
        });
        Game::SceneLoader::Instance()->LoadScene("devel_old_hall");
        visit.Play("until \"SceneLoaded devel_old_hall\"\ninput hands\nhead 0 1.5 0 0 0\nwait 0.5");
    }

    static Game::DevelMenuOld& Menu() { return *Find<Game::DevelMenuOld>(); }
    static void Click(const std::string& name) {
        for (Button* button : FindAll<Button>()) {
            // Returns after the first button of that name, so the failure below is reached when
            // none matches. FAIL leaves this helper but not the test that called it.
            if (button->GetObject().Name() == name) return button->onClick.Invoke();
        }
        FAIL() << "no button " << name;
    }
    static std::string Text(const Ref<Label>& label) { return std::string{label->Text()}; }

    Visit visit;
};

TEST_F(DevelMenuOldVisit, BothHandsInScissorsFlipItOnlyWithinTwoMetres) {
    EXPECT_FALSE(Menu().Active());
    visit.Play("pose left Scissors\nwait 0.5\npose right Scissors\nwait 0.5");
    EXPECT_TRUE(Menu().Active());
    // Opening and closing one hand is enough to flip the panel again, since the right hand still
    // holds its pose.
    visit.Play("pose left open\nwait 0.5\npose left Scissors\nwait 0.5");
    EXPECT_FALSE(Menu().Active());

    // From z = -1 the panel at z = 1.5 is 2.5 m away. It was hidden before this, so a flip would
    // show up as active.
    visit.Play("head 0 1.5 -1 0 0\npose left open\nwait 0.5\npose left Scissors\nwait 0.5");
    EXPECT_FALSE(Menu().Active());
}

TEST_F(DevelMenuOldVisit, ButtonsSwitchWhatTheyNameAndSayIt) {
    visit.Play("pose left Scissors\npose right Scissors\nwait 0.5");
    ASSERT_TRUE(Menu().Active());
    EXPECT_EQ(Text(Menu().versionText), "v" + Game::App::Instance()->version);

    // Taken before the click, so the test holds whichever way the panel starts; the second click
    // puts it back.
    const bool fps = Game::DebugPanel::Enabled();
    Click("Fps");
    EXPECT_NE(Game::DebugPanel::Enabled(), fps);
    EXPECT_EQ(Text(Menu().fpsText), fps ? "FPS: OFF" : "FPS: ON");
    Click("Fps");
    Click("Flag Colliders");
    EXPECT_TRUE(Game::LaserPointerFlagCollider::DrawDebugMesh);
    EXPECT_EQ(Text(Menu().flagCollidersText), "Flag colliders: ON");
    Click("Flag Colliders");

    // Stored as 1 first, so that reading 0 afterwards, whether from a cleared or a missing key,
    // can come from the reset alone.
    Use<Preferences>().SetInt(Game::GalleryRoomTutorialActivator::FirstTutorialPlayedKey, 1);
    Click("Reset Tutorial");
    EXPECT_EQ(
        Use<Preferences>().GetInt(Game::GalleryRoomTutorialActivator::FirstTutorialPlayedKey, 0),
        0);

    EXPECT_EQ(Text(Menu().loggingText), "Spustit logování");
    Click("App Logging");
    ASSERT_NE(Find<Game::AppLogger>(), nullptr);
    // Copied now, because the logger is gone by the time the file is read.
    const std::string file = Find<Game::AppLogger>()->logFilePath;
    EXPECT_EQ(Text(Menu().loggingText), "Zastavit logování");
    visit.Play("wait 0.1");
    Log::Info("Logged by the visit");
    Click("App Logging");
    visit.Play("wait 0.1");
    EXPECT_EQ(Find<Game::AppLogger>(), nullptr);
    EXPECT_EQ(Text(Menu().loggingText), "Spustit logování");
    // A file that cannot be read counts as empty text and fails the match.
    EXPECT_THAT(ReadFile(file).value_or(""), ::testing::HasSubstr("[Log] Logged by the visit\n"));
}

}  // namespace
}  // namespace Testing
