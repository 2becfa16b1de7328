/*
 * Follows a tutorial video from the menu's request through loading, playing and fading in to its
 * end, including clips that come too late or not at all. The fixture encodes small real files into
 * the content directory; the panel asks the shared VideoLoader for one and gets it in a later
 * frame, so tests step between asking and looking. Where nothing may be visible, the log lines
 * show how far a request went.
 */
#include "game/tutorial/tutorial_ui.h"

#include "engine/video/video_clip.h"
#include "engine/video/video_player.h"
#include "game/menus/scene_menu_test.h"
#include "support/media_files.h"

namespace Testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The file names without their extension are the clip names that Playing returns.
constexpr const char* HandsFile = "videos/video_en_tutorial_hands.mp4";
constexpr const char* ControllersFile = "videos/video_en_tutorial_controllers.mp4";

class TutorialPanels : public SceneMenuTest {
protected:
    TutorialPanels() {
        // The hands clip lasts half a second, so its end is soon reached; the controllers clip
        // lasts three seconds and so outlasts the whole fade.
        Encode("-f lavfi -i color=s=32x18:r=10:d=0.5", content.Path() / HandsFile);
        Encode("-f lavfi -i color=s=32x18:r=10:d=3", content.Path() / ControllersFile);
        Wait(0.15f);
    }

    // Gives the empty string both when there is no clip and when the clip is not playing.
    std::string Playing() const {
        const VideoPlayer& video = *panel.videoPlayer;
        return video.Clip() && video.IsPlaying() ? video.Clip()->name : "";
    }
    float Alpha() const { return panel.videoImage->GetColor().a; }
    bool Unavailable() const { return panel.unavailableText->GetObject().ActiveSelf(); }

    // Members are initialised in this order and before the constructor's body, so the menu exists
    // when `panel` is bound to its part, and both exist before the files are written.
    SceneMenu& menu = MakeLevel({"Outside"}, {{"Outside", "Yard"}});
    TutorialUI& panel = *menu.tutorialUI;
};

TEST_F(TutorialPanels, PlaysTheVideoOfWhatTheUserHolds) {
    for (const auto& [mode, clip] : {std::pair{InputMode::Hands, "video_en_tutorial_hands"},
                                     {InputMode::Controllers, "video_en_tutorial_controllers"}}) {
        // The mode is stepped in before the menu opens, so the request is made with it already in
        // force.
        user.mode = mode;
        Step();
        menu.OpenAndPlayTutorial();
        Step(3);
        EXPECT_EQ(Playing(), clip);
        menu.Close();
    }
}

// Loaded before, the clip is played at once, so its fade can be timed from the request.
TEST_F(TutorialPanels, ThePictureFadesInFromATenthOfASecondToOnePointSix) {
    VideoLoader::Instance()->LoadVideo(VideoLoader::VideoType::TutorialControllers, nullptr);
    Step(3);
    menu.OpenAndPlayTutorial();
    Wait(0.08f);
    EXPECT_EQ(Alpha(), 0);
    // About 0.88 s after the request an even fade stands at (0.88 - 0.1) / 1.5 = 0.52, in the
    // middle of the accepted band. The next wait leads to 1.63 s, just past the end.
    Wait(0.8f);
    EXPECT_GT(Alpha(), 0.3f);
    EXPECT_LT(Alpha(), 0.7f);
    Wait(0.75f);
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(TutorialPanels, AClipThatComesAfterThePanelClosedIsNotPlayed) {
    menu.OpenAndPlayTutorial();
    menu.Close();
    Step(3);
    // Closing does not stop the load: the handler is still called, and it is the handler that
    // declines to play.
    EXPECT_THAT(log.lines, Contains("Video loaded handler called: video_en_tutorial_controllers"));
    EXPECT_THAT(log.lines, Not(Contains(HasSubstr("Playing tutorial video"))));
    EXPECT_EQ(panel.videoPlayer->Clip(), nullptr);
}

// Asked for and destroyed within one frame, the panel is gone when the clip comes.
TEST_F(TutorialPanels, AClipThatComesAfterThePanelIsGoneCallsNothing) {
    // Doing both in one Update leaves no frame in between for the clip to arrive. The component
    // then disables itself, so it does not run again with its menu destroyed.
    struct AskAndLeave final : Engine::Component {
        Ref<SceneMenu> menu;
        void Update() override {
            menu->OpenAndPlayTutorial();
            Destroy(menu->GetObject());
            SetEnabled(false);
        }
    };
    Spawn<AskAndLeave>().menu = menu;
    Step(3);
    EXPECT_THAT(log.lines, Contains("Loading video for locale: en"));
    EXPECT_THAT(log.lines, Not(Contains(HasSubstr("Video loaded handler called"))));
    EXPECT_TRUE(log.problems.empty());
    // The load itself runs to its end although nobody is left to receive the clip.
    EXPECT_FALSE(VideoLoader::Instance()->Loading());
}

// Said in words, and the skip button still leads on.
TEST_F(TutorialPanels, AMissingVideoIsSaidInWordsAndCanBeSkipped) {
    std::filesystem::remove(content.Path() / ControllersFile);
    menu.OpenAndPlayTutorial();
    Step(3);
    log.problems.clear();
    EXPECT_TRUE(Unavailable());
    EXPECT_TRUE(Shown(menu.closeTutorialButton));
    menu.ExitTutorialButtonClicked();
    EXPECT_FALSE(menu.Opened());

    // The next try finds it again, and the words are gone.
    Encode("-f lavfi -i color=s=32x18:r=10:d=3", content.Path() / ControllersFile);
    // The same request as before must reach the restored file, so a failed load may not be
    // remembered as final.
    menu.OpenAndPlayTutorial();
    Step(3);
    EXPECT_FALSE(Unavailable());
    EXPECT_EQ(Playing(), "video_en_tutorial_controllers");
}

// A menu opened only for the video closes at its end; one the visitor opened goes back to its
// locations.
TEST_F(TutorialPanels, TheEndOfTheVideoEndsTheTutorial) {
    user.mode = InputMode::Hands;
    Step();
    menu.OpenAndPlayTutorial();
    // Covers the loading as well as the half second of the hands clip.
    Wait(0.8f);
    EXPECT_FALSE(menu.Opened());

    menu.Open();
    // The same clip, but entered from a menu that was already open, which is what decides where
    // its end leads.
    menu.TutorialButtonClicked();
    Wait(0.8f);
    EXPECT_TRUE(menu.Opened());
    EXPECT_FALSE(panel.GetObject().ActiveSelf());
    EXPECT_TRUE(Shown(menu.menuUIGameObject));
}

// Only the track in the locale's language is heard; one that matches no track leaves all silent.
TEST_F(TutorialPanels, RoutesTheAudioTrackOfTheLocalesLanguageAlone) {
    const auto file = content.Path() / "videos/two_languages.mp4";
    // Input 0 is the picture, inputs 1 and 2 are tones of 0.4 and 0.8 s. The different lengths are
    // how the test recognises which track is heard.
    Encode("-f lavfi -i color=s=32x18:r=10:d=1" + Tone("1", 0.4f) + Tone("1", 0.8f) +
               " -map 0 -map 1 -map 2 -metadata:s:a:0 language=eng -metadata:s:a:1 language=ces",
           file);
    const auto clip = VideoClip::Decode(file);
    VideoPlayer& video = *panel.videoPlayer;
    menu.Open();
    panel.GetObject().SetActive(true);
    // The tag must match exactly: "cs" and "ces" both stand for Czech, yet "cs" finds no track
    // here, and a missing sound counts as length 0.
    for (const auto& [locale, heard] : {std::pair{"ces", 0.8f}, {"eng", 0.4f}, {"cs", 0.0f}}) {
        video.SetClip(clip);
        panel.SetLocalizedAudioTrack(*clip, locale);
        video.Play();
        Step();
        const auto& sound = panel.audioSource->clip;
        EXPECT_NEAR(sound ? sound->Length() : 0, heard, 0.05f) << locale;
        video.Stop();
    }
    EXPECT_THAT(log.lines, Contains("Audio track 0 language: eng"));
    EXPECT_THAT(log.lines, Contains("Audio track 1 language: ces"));
}

}  // namespace
}  // namespace Testing
